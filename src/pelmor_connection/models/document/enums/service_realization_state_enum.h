#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

// Names (also the v1 texts) and v0 numbers (0 to 3, in declaration order) of service realization states.
class ServiceRealizationStateConverter {
 public:
  ServiceRealizationStateConverter() = delete;

  static std::optional<ServiceRealizationState> getServiceRealizationStateFromString(
      std::optional<std::string_view> text);
  static std::optional<ServiceRealizationState> getServiceRealizationStateFromInt(
      std::optional<int64_t> number);
};

}  // namespace pelmor_connection
