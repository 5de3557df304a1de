/*
 * Maps ApiVersion values to and from their names by scanning the shared table.
 */
#include "pelmor_connection/api_client/api_version.h"

#include "foundation/errors.h"

namespace pelmor_connection {

std::string_view name(ApiVersion version) {
  for (const auto& [value, text] : apiVersionNames) {
    if (value == version) return text;
  }
  // Reached only for a value outside the table: static_cast<ApiVersion>(5) gives "not an
  // ApiVersion: 5".
  throw foundation::ArgumentError("not an ApiVersion: " + std::to_string(static_cast<int>(version)));
}

std::optional<ApiVersion> apiVersionByName(std::string_view name) {
  for (const auto& [value, text] : apiVersionNames) {
    // The match is exact and case-sensitive, so "V1" gives nothing.
    if (text == name) return value;
  }
  return std::nullopt;
}

std::string toString(ApiVersion version) { return "ApiVersion." + std::string(name(version)); }

}  // namespace pelmor_connection
