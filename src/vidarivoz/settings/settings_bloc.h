#pragma once
// The user settings. At construction the endpoint override of the running flavour goes to the API
// client through the base-path setter.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/state_holder.h"
#include "vidarivoz/app_config_flavor/app_config_flavor.h"
#include "vidarivoz/settings/settings_event.h"
#include "vidarivoz/settings/settings_state.h"

namespace vidarivoz {

// Gives the API client an endpoint address that overrides its built-in one; the client cuts it to its
// v0 and v1 base paths.
using ApiBasePathSetter = std::function<void(const std::string& address)>;

class SettingsBloc : public foundation::Bloc<SettingsEvent, SettingsState> {
 public:
  static constexpr std::string_view storageKey = "SettingsBloc";

  // Restores the stored settings, then hands the override of the running flavour to setApiBasePath
  // (which may be empty while there is no client).
  SettingsBloc(std::shared_ptr<foundation::StateStore> store, ApiBasePathSetter setApiBasePath);

  // Hands the override of the running flavour to the client; nothing without one.
  void updateApiClientBasePath();

  // The override a flavour uses: local and integration share the local one.
  static const std::optional<std::string>& apiOverrideFor(const SettingsState& state, AppConfigFlavor flavor);

  // "en", "de" or "pl"; for defaultLanguage the first two characters of the system's locale name.
  static std::string getLocaleFromLanguage(Languages language);
  static std::string getLocaleFromLanguage(Languages language, std::string_view systemLocaleName);

 protected:
  // Failures (an unreadable stored record among them) go to the crash reporter.
  void onError(const std::exception& error) override;

 private:
  ApiBasePathSetter _setApiBasePath;
};

}  // namespace vidarivoz
