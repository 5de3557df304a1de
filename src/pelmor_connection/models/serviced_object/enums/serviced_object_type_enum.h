#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/model_fields.h"

namespace pelmor_connection {

// The record type of a serviced object.
enum class ServicedObjectsType { object, objectTemplate, contract, contractTemplate };

constexpr auto enumTable(ServicedObjectsType) {
  using E = ServicedObjectsType;
  return foundation::model::EnumTable<E, 4>{"ServicedObjectsType",
                                            {{{E::object, "object"},
                                              {E::objectTemplate, "objectTemplate"},
                                              {E::contract, "contract"},
                                              {E::contractTemplate, "contractTemplate"}}}};
}

// Texts of serviced-object types. The names are read and written; the spaced forms of the templates
// ("object template", "contract template") are read only. Lookups are exact and case-sensitive.
class ServiceRecordTypeConverter {
 public:
  ServiceRecordTypeConverter() = delete;

  // The type the text names; nothing for any other text and for nothing.
  static std::optional<ServicedObjectsType> getServicedObjectsType(std::optional<std::string_view> text);
  static std::string getString(ServicedObjectsType type);
  static std::optional<std::string> getString(std::optional<ServicedObjectsType> type);
};

}  // namespace pelmor_connection
