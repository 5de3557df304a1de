/*
 * Builds the text forms of the exception types. what() caches toString() on first use, so a
 * subclass's override supplies the text, and describe() chooses toString() for these types and
 * what() for all others.
 */
#include "foundation/errors.h"

namespace foundation {

Exception::Exception(std::string message, std::optional<std::string> stackTrace)
    : _message(std::move(message)), _stackTrace(std::move(stackTrace)) {}

const char* Exception::what() const noexcept {
  // An empty cache means the text is not built yet; what() is noexcept, so a throwing toString()
  // yields the fixed fallback instead.
  if (_text.empty()) {
    try {
      _text = toString();
    } catch (...) {
      return "Exception";
    }
  }
  return _text.c_str();
}

std::string Exception::toString() const {
  return _message.empty() ? std::string("Exception") : "Exception: " + _message;
}

FormatException::FormatException(std::string message, std::optional<std::string> source)
    : Exception(std::move(message)), _source(std::move(source)) {}

std::string FormatException::toString() const {
  std::string text = "FormatException";
  if (!message().empty()) text += ": " + message();
  if (_source) text += "\n" + *_source;
  return text;
}

std::string describe(const std::exception& e) {
  if (auto* ours = dynamic_cast<const Exception*>(&e)) return ours->toString();
  return e.what();
}

}  // namespace foundation
