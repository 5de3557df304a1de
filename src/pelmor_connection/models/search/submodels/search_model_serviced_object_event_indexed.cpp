/*
 * Expands the app record macro for SearchModelServicedObjectEventIndexed, declared in the matching
 * header file.
 */
#include "pelmor_connection/models/search/submodels/search_model_serviced_object_event_indexed.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(SearchModelServicedObjectEventIndexed)

}  // namespace pelmor_connection
