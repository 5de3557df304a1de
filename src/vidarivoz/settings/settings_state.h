/*
 * Holds all settings in one Fields struct: four required values and four optional endpoint
 * overrides, one per flavour. fieldTable pairs each member with its key string and marks it
 * required or optional. Changes is the argument of copyWith and has one Given per field, so any
 * subset of settings can be replaced in a new state.
 */
#pragma once
// The user settings; persisted with every key, absent overrides as null.

#include "pelmor_connection/models/app_record.h"
#include "vidarivoz/settings/languages.h"
#include "vidarivoz/settings/theme_mode.h"

namespace vidarivoz {

class SettingsState {
 public:
  struct Fields {
    foundation::Required<bool> keepLogIn;
    foundation::Required<ThemeMode> themeMode;
    foundation::Required<Languages> language;
    foundation::Required<bool> reportCrash;
    // Base addresses of the vendor's API endpoint per flavour, with or without "/v1".
    std::optional<std::string> prodApiOverride;
    std::optional<std::string> localApiOverride;
    std::optional<std::string> tstApiOverride;
    std::optional<std::string> devApiOverride;

    static constexpr std::string_view className = "SettingsState";
    // The keys appear in member order; the four overrides are optional and may be absent, while
    // the rest are required.
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("keepLogIn", &Fields::keepLogIn),
                        fm::required("themeMode", &Fields::themeMode),
                        fm::required("language", &Fields::language),
                        fm::required("reportCrash", &Fields::reportCrash),
                        fm::optional("prodApiOverride", &Fields::prodApiOverride),
                        fm::optional("localApiOverride", &Fields::localApiOverride),
                        fm::optional("tstApiOverride", &Fields::tstApiOverride),
                        fm::optional("devApiOverride", &Fields::devApiOverride)};
    }
  };

  struct Changes {
    foundation::Given<bool> keepLogIn;
    foundation::Given<ThemeMode> themeMode;
    foundation::Given<Languages> language;
    foundation::Given<bool> reportCrash;
    // Each override change wraps an optional string, so an empty override can itself be given as a
    // change.
    foundation::Given<std::optional<std::string>> prodApiOverride;
    foundation::Given<std::optional<std::string>> localApiOverride;
    foundation::Given<std::optional<std::string>> tstApiOverride;
    foundation::Given<std::optional<std::string>> devApiOverride;
  };

  // Takes the fields as they are; nothing is checked here.
  explicit SettingsState(Fields fields) : _fields(std::move(fields)) {}
  // Login kept, theme and language of the system, crash reports allowed, no overrides.
  static SettingsState initial();

  // The four required accessors dereference their Required wrapper, so they rely on the value
  // being set; initial sets all four.
  bool keepLogIn() const { return *_fields.keepLogIn; }
  ThemeMode themeMode() const { return *_fields.themeMode; }
  Languages language() const { return *_fields.language; }
  bool reportCrash() const { return *_fields.reportCrash; }
  const std::optional<std::string>& prodApiOverride() const { return _fields.prodApiOverride; }
  const std::optional<std::string>& localApiOverride() const { return _fields.localApiOverride; }
  const std::optional<std::string>& tstApiOverride() const { return _fields.tstApiOverride; }
  const std::optional<std::string>& devApiOverride() const { return _fields.devApiOverride; }

  SettingsState copyWith(Changes changes) const;

  WD_APP_RECORD_OPERATIONS(SettingsState)
  WD_APP_RECORD_READER(SettingsState)

 private:
  Fields _fields;
};

}  // namespace vidarivoz
