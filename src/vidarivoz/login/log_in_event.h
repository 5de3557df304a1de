#pragma once
// The events of LogInBloc.

#include <optional>
#include <string>
#include <variant>

namespace vidarivoz {

// Clears the tokens and goes back to API v0 and the base host version.
struct LogOut {
  bool operator==(const LogOut&) const = default;
  std::string toString() const;
};

// Accepted; does nothing.
struct UserLogOut {
  bool operator==(const UserLogOut&) const = default;
  std::string toString() const;
};

// Sent by the holder itself once its state is restored.
struct AfterHydrate {
  bool operator==(const AfterHydrate&) const = default;
  std::string toString() const;
};

struct SetUser {
  std::string user;
  bool operator==(const SetUser&) const = default;
  std::string toString() const;
};

// Secret: the text form shows the token redacted.
struct SetRefreshToken {
  std::optional<std::string> refreshToken;
  bool operator==(const SetRefreshToken&) const = default;
  std::string toString() const;
};

// The answer of the company-pick holder's start-up check.
struct VerifyFirmFinished {
  bool isFirmValid;
  bool isTokenOK;
  bool operator==(const VerifyFirmFinished&) const = default;
  std::string toString() const;
};

// Accepted; does nothing.
struct LogIn {
  bool operator==(const LogIn&) const = default;
  std::string toString() const;
};

using LogInEvent =
    std::variant<LogOut, UserLogOut, AfterHydrate, SetUser, SetRefreshToken, VerifyFirmFinished, LogIn>;

}  // namespace vidarivoz
