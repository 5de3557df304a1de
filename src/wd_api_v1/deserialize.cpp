/*
 * Forwards the v1 registry lookup and both decoding entry points to TypeSwitch, which does all of
 * the work.
 */
#include "wd_api_v1/deserialize.h"

namespace wd_api_v1 {

const TypeRegistry& typeRegistry() { return TypeSwitch::registry(); }

std::any deserialize(const std::string& text, std::string targetType) {
  return TypeSwitch::decodeText(text, std::move(targetType));
}

std::any _deserialize(const foundation::Json& value, const std::string& targetType) {
  return TypeSwitch::decodeJson(value, targetType);
}

}  // namespace wd_api_v1
