/*
 * Gives each LogInBloc event its text form through foundation::caseText under the type name
 * "LogInEvent". The refresh token is redacted, and the two flags of VerifyFirmFinished are written
 * as the words true or false.
 */
#include "vidarivoz/login/log_in_event.h"

#include "foundation/redaction.h"
#include "foundation/state_holder.h"

namespace vidarivoz {

namespace {
constexpr std::string_view logInEventType = "LogInEvent";
std::string logInFlagText(bool value) { return value ? "true" : "false"; }
}  // namespace

std::string LogOut::toString() const { return foundation::caseText(logInEventType, "logOut"); }
std::string UserLogOut::toString() const { return foundation::caseText(logInEventType, "userLogOut"); }
std::string AfterHydrate::toString() const { return foundation::caseText(logInEventType, "afterHydrate"); }

std::string SetUser::toString() const {
  return foundation::caseText(logInEventType, "setUser", {{"user", user}});
}

std::string SetRefreshToken::toString() const {
  // A missing token is written as the word null rather than redacted, so a log still tells an
  // absent token from a present one.
  return foundation::caseText(
      logInEventType, "setRefreshToken",
      {{"refreshToken", refreshToken ? foundation::redact(*refreshToken) : std::string("null")}});
}

std::string VerifyFirmFinished::toString() const {
  return foundation::caseText(
      logInEventType, "verifyFirmFinished",
      {{"isFirmValid", logInFlagText(isFirmValid)}, {"isTokenOK", logInFlagText(isTokenOK)}});
}

// LogIn alone does not go through caseText; its text is the fixed "LogIn()".
std::string LogIn::toString() const { return "LogIn()"; }

}  // namespace vidarivoz
