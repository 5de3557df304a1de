#pragma once
// Who is signed in. Persisted whole; the refresh token is a secret and redacted in the text form.

#include "pelmor_connection/models/app_record.h"

namespace vidarivoz {

class LogInState {
 public:
  struct Fields {
    foundation::Required<bool> isProcessing;    // a login-related operation runs
    foundation::Required<std::string> license;  // the customer's licence number
    foundation::Required<std::string> user;     // the signed-in user's employee key
    std::optional<std::string> refreshToken;    // of the last sign-in; secret

    static constexpr std::string_view className = "LogInState";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("isProcessing", &Fields::isProcessing),
                        fm::required("license", &Fields::license), fm::required("user", &Fields::user),
                        fm::optional("refreshToken", &Fields::refreshToken).redacted()};
    }
  };

  struct Changes {
    foundation::Given<bool> isProcessing;
    foundation::Given<std::string> license;
    foundation::Given<std::string> user;
    foundation::Given<std::optional<std::string>> refreshToken;
  };

  explicit LogInState(Fields fields) : _fields(std::move(fields)) {}
  // Not processing, no licence, no user, no refresh token.
  static LogInState initial();

  bool isProcessing() const { return *_fields.isProcessing; }
  const std::string& license() const { return *_fields.license; }
  const std::string& user() const { return *_fields.user; }
  const std::optional<std::string>& refreshToken() const { return _fields.refreshToken; }

  LogInState copyWith(Changes changes) const;

  WD_APP_RECORD_OPERATIONS(LogInState)
  // Throws when a required key is missing or any key has the wrong type; "refreshToken" may be missing.
  WD_APP_RECORD_READER(LogInState)

 private:
  Fields _fields;
};

}  // namespace vidarivoz
