/*
 * Expands the app record macro for SearchModelDocument, declared in search_model_document.h.
 */
#include "pelmor_connection/models/search/submodels/search_model_document.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(SearchModelDocument)

}  // namespace pelmor_connection
