#pragma once

#include <cstdint>
#include <optional>

#include "foundation/model_fields.h"

namespace pelmor_connection {

// The kind of a queued request; stored in column "api_request" by declaration index.
enum class ApiRequest { patchWorkOrderForm, handleEmployeeAction };

constexpr auto enumTable(ApiRequest) {
  using E = ApiRequest;
  return foundation::model::EnumTable<E, 2>{
      "ApiRequest",
      {{{E::patchWorkOrderForm, "patchWorkOrderForm"}, {E::handleEmployeeAction, "handleEmployeeAction"}}}};
}

}  // namespace pelmor_connection
