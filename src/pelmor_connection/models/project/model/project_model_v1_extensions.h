#pragma once
// v1 projects to app projects.

#include <vector>

#include "pelmor_connection/models/project/model/project_model.h"
#include "wd_api_v1/model/project_model.h"

namespace pelmor_connection {

namespace ExtendedApiV1Model {
// The state comes from the v1 project type (nothing without one); the customer and delivery addresses are
// always given, with null fields where v1 has none; isAvailableForTimeTrackingLogging is not carried over.
ProjectModel toAppModel(const wd_api_v1::ProjectModel& source);
// One entry per additional address, in order, each with the server's index.
std::vector<AdditionalAddressModelIndexed> getAppAdditionalAddressesList(
    const wd_api_v1::ProjectModel& source);
}  // namespace ExtendedApiV1Model

}  // namespace pelmor_connection
