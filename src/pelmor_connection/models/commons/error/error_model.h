/*
 * Holds an error as a required message and an optional code, stored in a Fields struct that the
 * constructor moves in. copyWith takes a Changes struct whose Given member marks the code to
 * replace, and it returns a new model rather than altering this one.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// The error body of a failed server call, and the message of a failure the system raises itself.
class ErrorModel {
 public:
  struct Fields {
    foundation::Required<std::string> errorMessage;
    std::optional<std::string> errorCode;

    static constexpr std::string_view className = "ErrorModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("errorMessage", &Fields::errorMessage),
                        fm::optional("errorCode", &Fields::errorCode)};
    }
  };

  struct Changes {
    foundation::Given<std::optional<std::string>> errorCode;
  };

  explicit ErrorModel(Fields fields) : _fields(std::move(fields)) {}

  // Dereferences the Required wrapper; errorCode() below may be empty.
  const std::string& errorMessage() const { return *_fields.errorMessage; }
  const std::optional<std::string>& errorCode() const { return _fields.errorCode; }

  ErrorModel copyWith(Changes changes) const;

  WD_APP_RECORD_OPERATIONS(ErrorModel)
  WD_APP_RECORD_READER(ErrorModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
