/*
 * Defines LogInState's start value and its copy-with-changes; the record operations and the reader
 * come from the app-record macros.
 */
#include "vidarivoz/login/log_in_state.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace vidarivoz {

WD_APP_RECORD_DEFINE(LogInState)
WD_APP_RECORD_DEFINE_READER(LogInState)

LogInState LogInState::initial() {
  return LogInState({.isProcessing = false, .license = std::string(), .user = std::string()});
}

LogInState LogInState::copyWith(Changes changes) const {
  // Every field starts from the current value before its Given is applied; refreshToken's Given
  // holds an optional, so a change can also set the token to none.
  Fields fields = _fields;
  changes.isProcessing.applyTo(fields.isProcessing);
  changes.license.applyTo(fields.license);
  changes.user.applyTo(fields.user);
  changes.refreshToken.applyTo(fields.refreshToken);
  return LogInState(std::move(fields));
}

}  // namespace vidarivoz
