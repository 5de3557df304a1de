/*
 * Defines the record operations of SettingsState, its starting values and copyWith, which builds a
 * new state from a copy of the fields.
 */
#include "vidarivoz/settings/settings_state.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace vidarivoz {

WD_APP_RECORD_DEFINE(SettingsState)
WD_APP_RECORD_DEFINE_READER(SettingsState)

SettingsState SettingsState::initial() {
  // The four overrides are not named, so they start empty.
  return SettingsState({.keepLogIn = true,
                        .themeMode = ThemeMode::system,
                        .language = Languages::defaultLanguage,
                        .reportCrash = true});
}

// Each change is applied to the copied fields, never to this state, so the original stays as it
// was.
SettingsState SettingsState::copyWith(Changes changes) const {
  Fields fields = _fields;
  changes.keepLogIn.applyTo(fields.keepLogIn);
  changes.themeMode.applyTo(fields.themeMode);
  changes.language.applyTo(fields.language);
  changes.reportCrash.applyTo(fields.reportCrash);
  changes.prodApiOverride.applyTo(fields.prodApiOverride);
  changes.localApiOverride.applyTo(fields.localApiOverride);
  changes.tstApiOverride.applyTo(fields.tstApiOverride);
  changes.devApiOverride.applyTo(fields.devApiOverride);
  return SettingsState(std::move(fields));
}

}  // namespace vidarivoz
