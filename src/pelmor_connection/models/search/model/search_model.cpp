/*
 * Expands the app record macro for SearchModel, declared in search_model.h.
 */
#include "pelmor_connection/models/search/model/search_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(SearchModel)

}  // namespace pelmor_connection
