/*
 * Each setting has its own struct with one field, value equality and a text form. SettingsEvent is
 * the variant of all five, and SettingsBloc registers a handler for each case.
 */
#pragma once
// The events of SettingsBloc, one case per setting. Nothing in the program sends them yet.

#include <optional>
#include <string>
#include <variant>

#include "vidarivoz/settings/languages.h"
#include "vidarivoz/settings/theme_mode.h"

namespace vidarivoz {

struct SetTheme {
  ThemeMode themeMode;
  bool operator==(const SetTheme&) const = default;
  std::string toString() const;
};

struct SetLocale {
  Languages language;
  bool operator==(const SetLocale&) const = default;
  std::string toString() const;
};

struct SetKeepLogIn {
  bool keepLogIn;
  bool operator==(const SetKeepLogIn&) const = default;
  std::string toString() const;
};

struct SetReportCrash {
  bool reportCrash;
  bool operator==(const SetReportCrash&) const = default;
  std::string toString() const;
};

struct ApiOverride {
  // An empty value is still a valid event, and its text shows "null".
  std::optional<std::string> apiOverride;
  bool operator==(const ApiOverride&) const = default;
  std::string toString() const;
};

using SettingsEvent = std::variant<SetTheme, SetLocale, SetKeepLogIn, SetReportCrash, ApiOverride>;

}  // namespace vidarivoz
