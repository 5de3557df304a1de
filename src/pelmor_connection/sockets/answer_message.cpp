#include "pelmor_connection/sockets/answer_message.h"

#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/json_text.h"
#include "foundation/json_value.h"

namespace pelmor_connection {

namespace {

// Reads the events of the parser and keeps only the two values at the top level; the last value of a key
// counts, as in a parsed object.
class AnswerReader {
 public:
  using Json = foundation::Json;

  bool null() { return _scalar(); }
  bool boolean(bool) { return _scalar(); }
  bool number_integer(Json::number_integer_t value) {
    if (_at(Slot::statusCode)) _setStatus(value);
    return _scalar();
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    if (_at(Slot::statusCode) && value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      _setStatus(static_cast<int64_t>(value));
    }
    return _scalar();
  }
  bool number_float(Json::number_float_t, const Json::string_t&) { return _scalar(); }
  bool string(Json::string_t& value) {
    if (_at(Slot::response)) _message.response = std::move(value);
    return _scalar();
  }
  bool binary(Json::binary_t&) { return _scalar(); }
  bool start_object(std::size_t) {
    if (_depth == 0) _isObject = true;
    return ++_depth <= foundation::kJsonNestingLimit;
  }
  bool key(Json::string_t& name) {
    _slot = Slot::none;
    if (_depth != 1) return true;
    if (name == "response") {
      _slot = Slot::response;
      _message.response.reset();
    } else if (name == "statusCode") {
      _slot = Slot::statusCode;
      _message.statusCode.reset();
    }
    return true;
  }
  bool end_object() {
    --_depth;
    _slot = Slot::none;
    return true;
  }
  bool start_array(std::size_t) {
    _slot = Slot::none;
    if (_depth == 0) return false;  // a top value that is no object ends the read
    return ++_depth <= foundation::kJsonNestingLimit;
  }
  bool end_array() {
    --_depth;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  // The top value is an object; anything else ends the read at its first event.
  bool isObject() const { return _isObject; }
  AnswerMessage take() { return std::move(_message); }

 private:
  enum class Slot { none, response, statusCode };

  bool _at(Slot slot) const { return _depth == 1 && _slot == slot; }
  bool _scalar() {
    _slot = Slot::none;
    return _depth > 0;  // a top value that is no object ends the read
  }
  void _setStatus(int64_t value) {
    if (value >= 0 && value <= 999) _message.statusCode = static_cast<int>(value);
  }

  int _depth = 0;
  bool _isObject = false;
  Slot _slot = Slot::none;
  AnswerMessage _message;
};

}  // namespace

std::optional<AnswerMessage> decodeAnswerMessage(std::string_view payload) {
  AnswerReader reader;
  const bool complete = foundation::Json::sax_parse(payload.begin(), payload.end(), &reader);
  if (!complete || !reader.isObject()) return std::nullopt;
  return reader.take();
}

}  // namespace pelmor_connection
