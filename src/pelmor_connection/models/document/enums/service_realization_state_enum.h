#pragma once

#include "foundation/model_fields.h"

namespace pelmor_connection {

// How far one assigned employee has carried out a service.
enum class ServiceRealizationState { assigned, read, finished, rejected };

constexpr auto enumTable(ServiceRealizationState) {
  using E = ServiceRealizationState;
  return foundation::model::EnumTable<E, 4>{
      "ServiceRealizationState",
      {{{E::assigned, "assigned"}, {E::read, "read"}, {E::finished, "finished"}, {E::rejected, "rejected"}}}};
}

}  // namespace pelmor_connection
