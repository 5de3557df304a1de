/*
 * Renders each settings event as a case text through foundation::caseText, naming the event type,
 * the case and its single field. Flags print as "true" or "false", enumerations as their
 * enumeration text, and an absent API override as "null".
 */
#include "vidarivoz/settings/settings_event.h"

#include "foundation/state_holder.h"

namespace vidarivoz {

namespace {
constexpr std::string_view eventType = "SettingsEvent";
std::string flagText(bool value) { return value ? "true" : "false"; }
}  // namespace

std::string SetTheme::toString() const {
  return foundation::caseText(eventType, "setTheme", {{"themeMode", foundation::model::enumText(themeMode)}});
}

std::string SetLocale::toString() const {
  return foundation::caseText(eventType, "setLocale", {{"language", foundation::model::enumText(language)}});
}

std::string SetKeepLogIn::toString() const {
  return foundation::caseText(eventType, "setKeepLogIn", {{"keepLogIn", flagText(keepLogIn)}});
}

std::string SetReportCrash::toString() const {
  return foundation::caseText(eventType, "setReportCrash", {{"reportCrash", flagText(reportCrash)}});
}

std::string ApiOverride::toString() const {
  return foundation::caseText(eventType, "apiOverride", {{"apiOverride", apiOverride.value_or("null")}});
}

}  // namespace vidarivoz
