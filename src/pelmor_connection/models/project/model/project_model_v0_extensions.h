#pragma once
// v0 projects to app projects.

#include <vector>

#include "pelmor_connection/models/project/model/project_model.h"
#include "wd_api_v0/model/project_model.h"
#include "wd_api_v0/model/project_model_additional_addresses.h"

namespace pelmor_connection {

namespace ExtendedApiV0Model {
// The state comes from the host code letter or name in recordType (nothing when neither matches); v0 has no
// delivery address, so it stays null; the numbers become reals and the "Delivered" values the realised ones.
ProjectModel toAppModel(const wd_api_v0::ProjectModel& source);
// One entry per additional address, in order, each without index.
std::vector<AdditionalAddressModelIndexed> getAppAdditionalAddressesList(
    const wd_api_v0::ProjectModel& source);
// The flat customer members; v0 has no contact name, phone or mobile phone for it.
ProjectModelPostAddress toAppProjectPostAddressModel(const wd_api_v0::ProjectModel& source);
// An additional address without index; its key comes from name.
AdditionalAddressModelIndexed toAppModel(const wd_api_v0::ProjectModelAdditionalAddresses& source);
}  // namespace ExtendedApiV0Model

}  // namespace pelmor_connection
