/*
 * Converts address types between text and enum: reading tries the host code letters before the
 * enum names, and writing always gives the name.
 */
#include "pelmor_connection/models/address/enums/address_type_enum.h"

#include <array>
#include <utility>

namespace pelmor_connection {

std::optional<AddressType> AddressTypeConverter::getAddressType(std::optional<std::string_view> text) {
  using E = AddressType;
  static constexpr std::array<std::pair<std::string_view, E>, 4> hostCodes{
      {{"K", E::customer}, {"L", E::supplier}, {"T", E::employee}, {"S", E::other}}};
  if (!text) return std::nullopt;
  for (const auto& [code, type] : hostCodes) {
    if (code == *text) return type;
  }
  // No code letter matched, so the text is tried as a name, e.g. "supplier"; "L" already returned
  // supplier above.
  return foundation::model::enumFromText<AddressType>(*text);
}

std::string AddressTypeConverter::getString(AddressType type) {
  return std::string(foundation::model::wireValue(type));
}

std::optional<std::string> AddressTypeConverter::getString(std::optional<AddressType> type) {
  if (!type) return std::nullopt;
  return getString(*type);
}

}  // namespace pelmor_connection
