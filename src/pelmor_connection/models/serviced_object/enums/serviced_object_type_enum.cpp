/*
 * Converts between ServicedObjectsType and its text form. Parsing tries the spaced forms first,
 * then the generic enum text lookup, and writing uses the enum's wire value.
 */
#include "pelmor_connection/models/serviced_object/enums/serviced_object_type_enum.h"

#include <array>
#include <utility>

namespace pelmor_connection {

std::optional<ServicedObjectsType> ServiceRecordTypeConverter::getServicedObjectsType(
    std::optional<std::string_view> text) {
  using E = ServicedObjectsType;
  // These are exact, case-sensitive matches; for example "object template" gives objectTemplate
  // before enumFromText is tried.
  static constexpr std::array<std::pair<std::string_view, E>, 2> spacedForms{
      {{"object template", E::objectTemplate}, {"contract template", E::contractTemplate}}};
  if (!text) return std::nullopt;
  for (const auto& [spaced, type] : spacedForms) {
    if (spaced == *text) return type;
  }
  return foundation::model::enumFromText<ServicedObjectsType>(*text);
}

std::string ServiceRecordTypeConverter::getString(ServicedObjectsType type) {
  return std::string(foundation::model::wireValue(type));
}

// Passes nullopt through; otherwise it delegates to the single-value overload.
std::optional<std::string> ServiceRecordTypeConverter::getString(std::optional<ServicedObjectsType> type) {
  if (!type) return std::nullopt;
  return getString(*type);
}

}  // namespace pelmor_connection
