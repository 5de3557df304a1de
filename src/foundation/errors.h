#pragma once
// The two roots of every failure: recoverable exceptions and programming errors.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace foundation {

// Recoverable failure (the other side may be wrong, the network down, the data malformed).
class Exception : public std::exception {
 public:
  explicit Exception(std::string message = {}, std::optional<std::string> stackTrace = std::nullopt);
  const char* what() const noexcept override;
  const std::string& message() const { return _message; }
  // Where the failure was noticed; absent when nothing was recorded.
  const std::optional<std::string>& stackTrace() const { return _stackTrace; }
  // The text form; what() returns the same text.
  virtual std::string toString() const;

 protected:
  // Call after a change that alters toString().
  void textChanged() { _text.clear(); }

 private:
  std::string _message;
  std::optional<std::string> _stackTrace;
  mutable std::string _text;
};

class FormatException : public Exception {
 public:
  explicit FormatException(std::string message, std::optional<std::string> source = std::nullopt);
  const std::optional<std::string>& source() const { return _source; }
  std::string toString() const override;

 private:
  std::optional<std::string> _source;
};

// Programming error: a fault in the calling code, never caused by outside data.
class ProgrammingError : public std::logic_error {
 public:
  explicit ProgrammingError(const std::string& text) : std::logic_error(text) {}
};

class ArgumentError : public ProgrammingError {
 public:
  explicit ArgumentError(const std::string& message) : ProgrammingError("Invalid argument(s): " + message) {}
};

class TypeError : public ProgrammingError {
 public:
  explicit TypeError(const std::string& message) : ProgrammingError("TypeError: " + message) {}
};

class RangeError : public ProgrammingError {
 public:
  explicit RangeError(const std::string& message) : ProgrammingError("RangeError: " + message) {}
};

class StateError : public ProgrammingError {
 public:
  explicit StateError(const std::string& message) : ProgrammingError("Bad state: " + message) {}
};

// A required value was missing where the code relied on its presence.
class MissingValueError : public ProgrammingError {
 public:
  explicit MissingValueError(const std::string& what = "Null check operator used on a null value")
      : ProgrammingError(what) {}
};

class UnimplementedError : public ProgrammingError {
 public:
  explicit UnimplementedError(const std::string& message = {})
      : ProgrammingError(message.empty() ? "UnimplementedError" : "UnimplementedError: " + message) {}
};

// The text form of any exception: toString() for ours, what() for the rest.
std::string describe(const std::exception& e);

}  // namespace foundation
