#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/date_time.h"
#include "pelmor_connection/models/waiting_request/enums/api_request_enum.h"
#include "pelmor_connection/models/waiting_request/enums/request_status_enum.h"

namespace pelmor_connection {

// One row of the waiting-requests table as the replay sees it; its members are set once from the row.
struct WaitingRequest {
  const int64_t id;
  const std::optional<foundation::DateTime> lastModifyDateTime;
  const std::optional<std::string> resourceKey;
  const ApiRequest apiRequest;
  const std::string requestModel;  // JSON text of a PatchWorkOrderFormModel or HandleEmployeeActionModel
  const RequestStatus requestStatus;
  const int64_t requestCounter;
};

// The values of the integer columns "api_request" and "request_status" (declaration index). The readers
// throw foundation::RangeError for a number that names no value.
ApiRequest apiRequestFromStored(int64_t stored);
int64_t apiRequestToStored(ApiRequest request);
RequestStatus requestStatusFromStored(int64_t stored);
int64_t requestStatusToStored(RequestStatus status);

}  // namespace pelmor_connection
