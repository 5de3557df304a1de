/*
 * Expands the app record macro for SearchModelProject, declared in search_model_project.h.
 */
#include "pelmor_connection/models/search/submodels/search_model_project.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(SearchModelProject)

}  // namespace pelmor_connection
