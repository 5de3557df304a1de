#pragma once
// Fills the service locator with every long-lived object of the program, in the order the program needs:
// the request client (through PelmorConnection) before LogInBloc, whose constructor uses it.

#include <memory>
#include <string>

#include "wd_desktop/application/app_close.h"

namespace foundation {
class StateStore;
}

namespace wd_desktop {

struct DependencyOptions {
  // The host watchdog's interval and how it ends the program.
  AppCloseOptions appClose;
};

// The persisted holders read and write their records in the store. Throws foundation::StateError when a
// type is registered already.
void configureDependencies(std::shared_ptr<foundation::StateStore> store, DependencyOptions options = {});

// The callbacks handed to PelmorConnection: the server's product version goes to the VersionCubit of the
// locator; the licence number is that of ContractDetailsBloc's contract details, "" while there are none.
void onPelmorVersion(const std::string& version);
std::string licenseNumberOfContract();

// Fills homePagePlugins(): the dashboard cards with their refresh, and the licence number.
void installHomePagePlugins();

}  // namespace wd_desktop
