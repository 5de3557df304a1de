/*
 * Maps the enum columns of the waiting-requests table to and from their stored integers, which are
 * each value's declaration index. Writing goes through enumIndex. Reading goes through one shared
 * template that checks the number against the enum's value list, so a bad column value ends in a
 * RangeError instead of an out-of-range enum.
 */
#include "pelmor_connection/models/waiting_request/model/waiting_request.h"

#include <string>

#include "foundation/errors.h"

namespace pelmor_connection {

namespace {
template <foundation::model::TabledEnum E>
E waitingRequestEnumFromStored(int64_t stored) {
  constexpr auto values = foundation::model::enumValues<E>();
  // With two values, 0 and 1 pass, while -1 or 2 throw.
  if (stored < 0 || static_cast<uint64_t>(stored) >= values.size()) {
    throw foundation::RangeError(std::string(foundation::model::enumName<E>()) + ": no value stored as " +
                                 std::to_string(stored));
  }
  return values[static_cast<std::size_t>(stored)];
}
}  // namespace

ApiRequest apiRequestFromStored(int64_t stored) { return waitingRequestEnumFromStored<ApiRequest>(stored); }

int64_t apiRequestToStored(ApiRequest request) {
  return static_cast<int64_t>(foundation::model::enumIndex(request));
}

RequestStatus requestStatusFromStored(int64_t stored) {
  return waitingRequestEnumFromStored<RequestStatus>(stored);
}

int64_t requestStatusToStored(RequestStatus status) {
  return static_cast<int64_t>(foundation::model::enumIndex(status));
}

}  // namespace pelmor_connection
