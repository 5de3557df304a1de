#pragma once

#include "foundation/model_fields.h"

namespace pelmor_connection {

// Whether a queued request is still to be sent; stored in column "request_status" by declaration index.
enum class RequestStatus { waitingForSend, rejectLimitReached };

constexpr auto enumTable(RequestStatus) {
  using E = RequestStatus;
  return foundation::model::EnumTable<E, 2>{
      "RequestStatus",
      {{{E::waitingForSend, "waitingForSend"}, {E::rejectLimitReached, "rejectLimitReached"}}}};
}

}  // namespace pelmor_connection
