#pragma once
// v1 search hits to app search records. Type, state and kind texts that the app does not know give null.

#include <vector>

#include "pelmor_connection/models/search/model/search_model.h"
#include "wd_api_v1/model/search_model_search_results.h"

namespace pelmor_connection {

namespace ExtendedSearchModelResultV1 {
// The value is null when the entry has none.
SearchModel toAppModel(const wd_api_v1::SearchModelSearchResults& source);
}  // namespace ExtendedSearchModelResultV1

namespace ExtendedSearchModelValueV1 {
// Each part the source has is converted; the others stay null.
SearchModelValue toAppModel(const wd_api_v1::SearchModelValue& source);
}  // namespace ExtendedSearchModelValueV1

namespace ExtendedSearchModelAddressV1 {
SearchModelAddress toAppModel(const wd_api_v1::SearchAddressModel& source);
std::vector<SearchModelAddressPostAddress> getAppPostAddressesList(
    const wd_api_v1::SearchAddressModel& source);
}  // namespace ExtendedSearchModelAddressV1

namespace ExtendedSearchModelAddressPostAddressV1 {
SearchModelAddressPostAddress toAppModel(const wd_api_v1::SearchAddressModelPostAddresses& source);
}  // namespace ExtendedSearchModelAddressPostAddressV1

namespace ExtendedSearchModelDocumentV1 {
// The subject becomes the regard; postAddressLine1 is null without a post address.
SearchModelDocument toAppModel(const wd_api_v1::SearchDocumentModel& source);
}  // namespace ExtendedSearchModelDocumentV1

namespace ExtendedSearchModelProjectV1 {
// The state comes from the project type; addressName is the post address's key.
SearchModelProject toAppModel(const wd_api_v1::SearchProjectModel& source);
}  // namespace ExtendedSearchModelProjectV1

namespace ExtendedSearchModelServicedObjectV1 {
SearchModelServicedObject toAppModel(const wd_api_v1::SearchServicedObjectModel& source);
std::vector<SearchModelServicedObjectEventIndexed> getAppEventsList(
    const wd_api_v1::SearchServicedObjectModel& source);
}  // namespace ExtendedSearchModelServicedObjectV1

namespace ExtendedSearchModelServicedObjectEventV1 {
// An entry without an appointment still gives an event, with null fields.
SearchModelServicedObjectEventIndexed toAppModel(
    const wd_api_v1::SearchServicedObjectModelAppointments& source);
}  // namespace ExtendedSearchModelServicedObjectEventV1

namespace ExtendedSearchModelServicedObjectDeliveryAddressV1 {
SearchModelServicedObjectServiceAddress toAppModel(
    const wd_api_v1::SearchServicedObjectModelDeliveryAddress& source);
}  // namespace ExtendedSearchModelServicedObjectDeliveryAddressV1

}  // namespace pelmor_connection
