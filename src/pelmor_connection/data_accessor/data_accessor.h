#pragma once
// The base of the resource accessors: a local-database handler and an API handler, both without state. Each
// accessor adds one-line operations that pick the source and forward the call.

#include <string>

#include "foundation/errors.h"

namespace pelmor_connection {

// An operation that the app must not use on this platform.
class UnsupportedOperationError : public foundation::ProgrammingError {
 public:
  explicit UnsupportedOperationError(const std::string& message)
      : foundation::ProgrammingError("Unsupported operation: " + message), _message(message) {}
  const std::string& message() const { return _message; }

 private:
  std::string _message;
};

template <class LocalHandler, class ApiHandlerType>
class DataAccessor {
 public:
  // The local handlers keep no state; mutable so that const operations may use their non-const calls.
  mutable LocalHandler localDatabaseHandler;
  ApiHandlerType apiHandler;
};

}  // namespace pelmor_connection
