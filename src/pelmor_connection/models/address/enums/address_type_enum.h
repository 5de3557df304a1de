#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/model_fields.h"

namespace pelmor_connection {

// The kind of party an address is.
enum class AddressType { customer, supplier, employee, other };

constexpr auto enumTable(AddressType) {
  using E = AddressType;
  return foundation::model::EnumTable<E, 4>{"AddressType",
                                            {{{E::customer, "customer"},
                                              {E::supplier, "supplier"},
                                              {E::employee, "employee"},
                                              {E::other, "other"}}}};
}

// Texts of address types: the host's code letters ("K", "L", "T", "S", which v0 sends) and the names (which
// v1 sends and the app JSON holds). Lookups are exact and case-sensitive.
class AddressTypeConverter {
 public:
  AddressTypeConverter() = delete;

  // The type whose code letter or name equals the text; nothing for any other text and for nothing.
  static std::optional<AddressType> getAddressType(std::optional<std::string_view> text);
  static std::string getString(AddressType type);
  static std::optional<std::string> getString(std::optional<AddressType> type);
};

}  // namespace pelmor_connection
