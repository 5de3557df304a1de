/*
 * Stores header names lower-cased so lookups ignore case, and decodes the body by its content-type
 * header.
 */
#include "foundation/http_response.h"

#include "foundation/text_codec.h"

namespace foundation {

std::optional<std::string> HttpResponse::header(std::string_view name) const {
  if (auto it = headers.find(toLower(name)); it != headers.end()) return it->second;
  return std::nullopt;
}

std::string HttpResponse::body() const { return decodeBodyText(bodyBytes, header("content-type")); }

void HttpResponse::addHeader(std::string_view name, std::string_view value) {
  auto [it, inserted] = headers.try_emplace(toLower(name), value);
  // Example: adding "Accept: a" then "accept: b" leaves "accept" as "a, b".
  if (!inserted) it->second += ", " + std::string(value);
}

}  // namespace foundation
