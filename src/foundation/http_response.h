#pragma once
// An HTTP answer as it arrived, whatever its status.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

struct HttpResponse {
  int statusCode = 0;
  std::string reasonPhrase;
  // Lower-case names; repeated headers joined with ", ".
  std::map<std::string, std::string> headers;
  std::string bodyBytes;

  std::optional<std::string> header(std::string_view name) const;
  // The body decoded by the content type's charset, ISO-8859-1 when none is named.
  // Throws FormatException on a malformed content type or bytes the charset rejects.
  std::string body() const;
  // Adds a header, joining a repeated name with ", ".
  void addHeader(std::string_view name, std::string_view value);

  bool operator==(const HttpResponse&) const = default;
};

}  // namespace foundation
