/*
 * Restores the stored settings, passes the running flavour's endpoint override to the API client,
 * registers do-nothing handlers for every event and maps a language choice to a locale code.
 * Errors are handled by the base class first and then sent to the crash reporter.
 */
#include "vidarivoz/settings/settings_bloc.h"

#include <QLocale>

#include <nlohmann/json.hpp>

#include "vidarivoz/crash_reporter/crash_reporter.h"

namespace vidarivoz {

SettingsBloc::SettingsBloc(std::shared_ptr<foundation::StateStore> store, ApiBasePathSetter setApiBasePath)
    : Bloc(SettingsState::initial()), _setApiBasePath(std::move(setApiBasePath)) {
  // Hydration must come before updateApiClientBasePath: the initial state has no overrides, so
  // calling it first would give the client nothing.
  hydrate(
      std::move(store), std::string(storageKey), [](const SettingsState& state) { return state.toJson(); },
      &SettingsState::fromJson);
  updateApiClientBasePath();
  // The settings are not changed from within the program yet; the events are accepted and do nothing.
  on<SetTheme>([](SetTheme) {});
  on<SetLocale>([](SetLocale) {});
  on<SetKeepLogIn>([](SetKeepLogIn) {});
  on<SetReportCrash>([](SetReportCrash) {});
  on<ApiOverride>([](ApiOverride) {});
}

void SettingsBloc::updateApiClientBasePath() {
  const auto& address = apiOverrideFor(state(), appConfigFlavor);
  if (address && _setApiBasePath) _setApiBasePath(*address);
}

const std::optional<std::string>& SettingsBloc::apiOverrideFor(const SettingsState& state,
                                                               AppConfigFlavor flavor) {
  // The dev case breaks out to the shared return, so dev and any value outside the listed ones use
  // the dev override.
  switch (flavor) {
    case AppConfigFlavor::prod:
      return state.prodApiOverride();
    case AppConfigFlavor::local:
    case AppConfigFlavor::integration:
      return state.localApiOverride();
    case AppConfigFlavor::tst:
      return state.tstApiOverride();
    case AppConfigFlavor::dev:
      break;
  }
  return state.devApiOverride();
}

std::string SettingsBloc::getLocaleFromLanguage(Languages language) {
  return getLocaleFromLanguage(language, QLocale::system().name().toStdString());
}

// An explicit language ignores the system name; for defaultLanguage a name such as "pl_PL" gives
// "pl".
std::string SettingsBloc::getLocaleFromLanguage(Languages language, std::string_view systemLocaleName) {
  switch (language) {
    case Languages::english:
      return "en";
    case Languages::german:
      return "de";
    case Languages::polish:
      return "pl";
    case Languages::defaultLanguage:
      break;
  }
  // A name shorter than two characters ("C") is taken whole.
  return std::string(systemLocaleName.substr(0, 2));
}

void SettingsBloc::onError(const std::exception& error) {
  Bloc::onError(error);
  CrashReporter::report(error, "SettingsBloc");
}

}  // namespace vidarivoz
