#pragma once
// The program's start-up: translations, the window with its close handler, the encrypted state store,
// the service locator, the German locale, the root view, and the window's size, title and first showing.

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QLocale>

#include "foundation/errors.h"
#include "wd_desktop/injectable.h"

class QMessageBox;

namespace foundation {
class EncryptedFileStore;
class KeyStore;
struct StateStoreKeyChoice;
}  // namespace foundation

namespace wd_desktop {

class AppWindow;
class MyApp;

// The single state file of earlier versions in the store's directory; each key's file is named after it
// ("state_store-<fingerprint>.wdstate", see foundation::EncryptedFileStore::keyFile).
inline constexpr const char* stateStoreFileName = "state_store.wdstate";
// The state store's key lives in the OS key store under the program's name and this entry.
inline constexpr const char* keyStoreService = "wd_desktop";
inline constexpr const char* keyStoreEntry = "state_store_key";
// State changes within this window reach the store's file in one write.
inline constexpr std::chrono::milliseconds stateWriteDelay{50};

// A failure that ends the start-up, with the localisation key of its German reason ("{}" takes the
// detail).
class StartupError : public foundation::Exception {
 public:
  StartupError(std::string reasonKey, std::string detail);
  const std::string& reasonKey() const { return _reasonKey; }
  const std::string& detail() const { return _detail; }

 private:
  std::string _reasonKey;
  std::string _detail;
};

// The OS key store the program asks for the state store's key; none under the test runner
// (WD_TEST_RUNNER) or when WD_STATE_STORE_KEY is set, which then gives the key.
std::shared_ptr<foundation::KeyStore> defaultKeyStore();

// Opens the chosen key's encrypted state store in the directory (the application-support directory when
// none is given), made if missing. Throws StartupError when the directory cannot be made.
std::shared_ptr<foundation::EncryptedFileStore> initHydratedStorage(
    std::optional<std::filesystem::path> directory, const foundation::StateStoreKeyChoice& key,
    std::optional<std::chrono::milliseconds> writeDelay = stateWriteDelay);

// The program's locale: German.
QLocale getLocale();

struct StartupOptions {
  // Where the state store lives; the application-support directory when absent.
  std::optional<std::filesystem::path> storageDirectory;
  // The key store asked for the state store's key: defaultKeyStore() when absent; null asks none.
  std::optional<std::shared_ptr<foundation::KeyStore>> keyStore;
  // How long the start waits for the key store at most.
  std::chrono::milliseconds keyStoreWait{2000};
  // How long the window waits for the key store's answer before it is shown without content (the state
  // store then opens when the answer comes, within keyStoreWait).
  std::chrono::milliseconds keyStoreGrace{150};
  // See stateWriteDelay; absent: every state change is written at once.
  std::optional<std::chrono::milliseconds> stateWriteDelay = wd_desktop::stateWriteDelay;
  DependencyOptions dependencies;
  // Called once, from the event loop, right after the login page's first frame is on screen.
  std::function<void()> afterFirstPaint;
  // How long a later start waits for the running program to answer.
  std::chrono::milliseconds secondStartWait{5000};
};

struct StartedApplication {
  std::unique_ptr<AppWindow> window;
  MyApp* app = nullptr;  // owned by the window
  std::shared_ptr<foundation::EncryptedFileStore> store;
};

// Runs the start-up in the process's QApplication; the window is shown when it returns. A failure stops the
// start-up and passes on (foundation::StateError without a QApplication).
StartedApplication startApplication(StartupOptions options = {});

// Runs the event loop until the program ends (the window closes, the watchdog ends it, SIGTERM or SIGINT
// arrives), then writes the state changes still pending. Returns the event loop's exit code.
int runEventLoop(const StartedApplication& started);

// The message box that tells why the start failed (German), before the program exits.
std::unique_ptr<QMessageBox> startupFailureBox(const std::exception& error);

// Shows the program again for a later start: the window, no longer minimised, then every visible dialog that
// belongs to it, each raised and active. False once the window has gone or is hidden.
bool showAgain(AppWindow* window);

// The program in the process's QApplication: the start-up, then the event loop until the program ends, then
// the work left on the event loop. One program runs per data folder: a later start asks the running one to
// bring its window to the front, logs it and ends with code 0; when a live program of this machine holds the
// folder and does not answer, the later start says so (in a message box where a window can be seen) and ends
// with code 1. A failed start is logged and, where a window can be seen, shown in a message box; the exit
// code is then 1. Off Windows, SIGTERM and SIGINT end the event loop like a closed window; those that follow,
// until the process has ended, are taken as the same request.
int runProgram(StartupOptions options = {});

struct RunOptions {
  // End the program (exit code 0) right after the login page's first frame is on screen: for start-up
  // timing (main reads WD_EXIT_AFTER_FIRST_PAINT).
  bool exitAfterFirstPaint = false;
  // See StartupOptions (main reads WD_SECOND_START_WAIT_MS, for tests on a busy machine).
  std::chrono::milliseconds secondStartWait = StartupOptions{}.secondStartWait;
};

// The program: its QApplication and runProgram() in it.
int runApplication(int argc, char** argv, RunOptions options = {});

}  // namespace wd_desktop
