/*
 * Expands the app record macro for SearchModelAddress, declared in search_model_address.h.
 */
#include "pelmor_connection/models/search/submodels/search_model_address.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(SearchModelAddress)

}  // namespace pelmor_connection
