/*
 * Fills path templates with encoded arguments and raises the TypeError for a decoded result of the
 * wrong type.
 */
#include "foundation/rest/endpoint_support.h"

#include <algorithm>

#include "foundation/uri_encoding.h"

namespace foundation::rest {

std::string encodePathParameter(std::string_view value) {
  // Only a value that is exactly one or two dots is escaped this way; "..." or "a.." go to the
  // general encoder.
  if (value == ".") return "%2E";
  if (value == "..") return "%2E%2E";
  return foundation::encodeUriComponent(value);
}

std::string expandPath(std::string_view pathTemplate,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> arguments) {
  std::string path;
  path.reserve(pathTemplate.size());
  size_t at = 0;
  // Example: "/pets/{id}/{other}" with id "7" gives "/pets/7/{other}", because a placeholder that
  // names no argument is copied with its braces.
  while (at < pathTemplate.size()) {
    const size_t open = pathTemplate.find('{', at);
    // A "{" with no "}" after it ends the scan, and the rest of the template is copied unchanged.
    if (open == std::string_view::npos) break;
    const size_t close = pathTemplate.find('}', open + 1);
    if (close == std::string_view::npos) break;
    path.append(pathTemplate.substr(at, open - at));
    const std::string_view name = pathTemplate.substr(open + 1, close - open - 1);
    const auto* argument = std::find_if(arguments.begin(), arguments.end(),
                                        [&](const auto& entry) { return entry.first == name; });
    if (argument == arguments.end()) {
      path.append(pathTemplate.substr(open, close + 1 - open));
    } else {
      path += encodePathParameter(argument->second);
    }
    at = close + 1;
  }
  path.append(pathTemplate.substr(std::min(at, pathTemplate.size())));
  return path;
}

void throwResultTypeError(const std::any& value, std::string_view typeName) {
  // An empty any means the answer decoded to nothing.
  if (!value.has_value()) {
    throw foundation::TypeError("type 'Null' is not a subtype of type '" + std::string(typeName) +
                                "' in type cast");
  }
  throw foundation::TypeError("the decoded value is not of type '" + std::string(typeName) + "'");
}

}  // namespace foundation::rest
