#pragma once
// The program's start-up: translations, the window with its close handler, the encrypted state store,
// the service locator, the German locale, the root view, and the window's size, title and first showing.

#include <filesystem>
#include <memory>
#include <optional>

#include <QLocale>

#include "wd_desktop/injectable.h"

namespace foundation {
class EncryptedFileStore;
}

namespace wd_desktop {

class AppWindow;
class MyApp;

// The store's file in its directory.
inline constexpr const char* stateStoreFileName = "state_store.wdstate";

// Opens the encrypted state store in the directory (the application-support directory when none is
// given), made if missing; the key comes from the build setting or its environment variable. Throws when
// the directory cannot be made or the key is unusable.
std::shared_ptr<foundation::EncryptedFileStore> initHydratedStorage(
    std::optional<std::filesystem::path> directory = std::nullopt);

// The program's locale: German.
QLocale getLocale();

struct StartupOptions {
  // Where the state store lives; the application-support directory when absent.
  std::optional<std::filesystem::path> storageDirectory;
  DependencyOptions dependencies;
};

struct StartedApplication {
  std::unique_ptr<AppWindow> window;
  MyApp* app = nullptr;  // owned by the window
};

// Runs the start-up in the process's QApplication; the window is shown when it returns. A failure stops the
// start-up and passes on (foundation::StateError without a QApplication).
StartedApplication startApplication(StartupOptions options = {});

// The program: the start-up, then the event loop until the window closes or the watchdog ends it.
int runApplication(int argc, char** argv);

}  // namespace wd_desktop
