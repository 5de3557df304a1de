#pragma once
// A JSON text built into the program, decoded on its first use; the decoded value is shared, read-only, for
// the rest of the run. A text that fails to decode throws on every use and never counts as decoded.

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/json_value.h"

namespace foundation::rest {

class EmbeddedJson {
 public:
  using TextSource = const std::string& (*)();

  explicit EmbeddedJson(TextSource text) : _text(text) {}
  EmbeddedJson(const EmbeddedJson&) = delete;
  EmbeddedJson& operator=(const EmbeddedJson&) = delete;

  // The decoded value; decodes the text on the first call. Throws what parseJsonText throws.
  const Json& value();
  // Whether the text has been decoded.
  bool decoded() const { return _decoded.load(); }

 private:
  TextSource _text;
  std::mutex _mutex;
  std::optional<Json> _value;
  std::atomic<bool> _decoded{false};
};

}  // namespace foundation::rest
