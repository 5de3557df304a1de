/*
 * Reads a ServiceRealizationState either from a name through enumFromText or from a v0 number
 * through a fixed array; absent input gives nothing.
 */
#include "pelmor_connection/models/document/enums/service_realization_state_enum.h"

#include <array>

namespace pelmor_connection {

std::optional<ServiceRealizationState> ServiceRealizationStateConverter::getServiceRealizationStateFromString(
    std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  return foundation::model::enumFromText<ServiceRealizationState>(*text);
}

std::optional<ServiceRealizationState> ServiceRealizationStateConverter::getServiceRealizationStateFromInt(
    std::optional<int64_t> number) {
  using E = ServiceRealizationState;
  // Index = v0 number.
  static constexpr std::array<E, 4> byNumber{E::assigned, E::read, E::finished, E::rejected};
  // The bounds check keeps the array read in range: 2 gives finished, while -1 or 4 give nothing.
  if (!number || *number < 0 || *number >= static_cast<int64_t>(byNumber.size())) return std::nullopt;
  return byNumber[static_cast<std::size_t>(*number)];
}

}  // namespace pelmor_connection
