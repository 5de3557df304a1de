/*
 * Decodes once under the mutex; a throwing parse stores nothing, so later calls retry.
 */
#include "foundation/rest/embedded_json.h"

namespace foundation::rest {

const Json& EmbeddedJson::value() {
  const std::lock_guard lock(_mutex);
  if (!_value) {
    _value = parseJsonText(_text());
    _decoded = true;
  }
  return *_value;
}

}  // namespace foundation::rest
