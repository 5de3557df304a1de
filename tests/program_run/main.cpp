// The whole desktop program in this process, from its own application object to its end: runProgram against
// the sample host on loopback with the stand-in host as Kro.exe. A driver signs in through the login page,
// waits for the home page and ends the program the way the first argument names: "exit-question" presses
// the window's close button and answers "Ja"; "sigterm" sends SIGTERM. "https-sigterm" runs the program on
// the HTTPS road to the build's server addresses instead and sends SIGTERM a second after the login page
// shows, while its requests wait for an answer or for the company list; "silent-https-sigterm" does the same
// against a server on loopback that accepts every connection and never answers, so its requests are still
// open at the end. "sigterm-twice" chooses another employee on the login page and at once sends two SIGTERMs
// 5 ms apart: the choice must be in the state file. "quit-in-grace-exit-question" and "quit-in-grace-sigterm"
// sign in with a host whose window never opens in time, then as another employee, and quit (closing the
// window and "Ja", or SIGTERM) while the earlier host has its grace to end (it ends as the program quits,
// or ignores SIGTERM): no host may run after the program has ended, and the other employee's host is never
// started. Nothing of a test framework runs the event loop after the program has ended, so the sanitizers
// judge the program's own end. Exit code 0 when the program reached the home page (the login page on the
// HTTPS road and in the other ways) and ended on its own with code 0.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "foundation/encrypted_file_store.h"
#include "foundation/service_locator.h"
#include "foundation/state_store_key_lookup.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "vidarivoz/settings/settings_state.h"
#include "support/demo_environment.h"
#include "support/demo_host_data.h"
#include "support/fake_http_server.h"
#include "support/stand_in_host.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "wd_desktop/app_router.h"
#include "wd_desktop/application/app_window.h"
#include "wd_desktop/login_page/employee_dropdown.h"
#include "wd_desktop/login_page/log_in_card.h"
#include "wd_desktop/login_page/log_in_page_bloc.h"
#include "wd_desktop/login_page/login_page.h"
#include "wd_desktop/start_up.h"
#include "wd_desktop/win32/exe_opener.h"

namespace {

using namespace std::chrono_literals;

// Steps of a user, each waiting for what it needs on the screen; polled from the event loop.
class Driver {
 public:
  struct Step {
    const char* name;
    std::function<bool()> ready;
    std::function<void()> act;
  };

  explicit Driver(std::vector<Step> steps) : _steps(std::move(steps)) {
    _poll.setInterval(20);
    QObject::connect(&_poll, &QTimer::timeout, [this] { _next(); });
  }

  void start() {
    _started = std::chrono::steady_clock::now();
    _poll.start();
  }
  bool finished() const { return _done == _steps.size(); }
  const char* waitingFor() const { return finished() ? "nothing" : _steps[_done].name; }

 private:
  void _next() {
    if (finished()) {
      _poll.stop();
      return;
    }
    if (std::chrono::steady_clock::now() - _started > 60s) {
      std::fprintf(stderr, "timed out waiting for: %s\n", waitingFor());
      _poll.stop();
      QCoreApplication::exit(2);
      return;
    }
    Step& step = _steps[_done];
    if (!step.ready()) return;
    std::fprintf(stderr, "step: %s\n", step.name);
    ++_done;
    if (step.act) step.act();
  }

  std::vector<Step> _steps;
  std::size_t _done = 0;
  QTimer _poll;
  std::chrono::steady_clock::time_point _started;
};

wd_desktop::AppWindow* programWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<wd_desktop::AppWindow*>(widget)) return window;
  }
  return nullptr;
}

wd_desktop::AppRouter* router() {
  wd_desktop::AppWindow* window = programWindow();
  return window != nullptr ? window->findChild<wd_desktop::AppRouter*>() : nullptr;
}

template <class T = QWidget>
T* inWindow(const char* name) {
  wd_desktop::AppWindow* window = programWindow();
  return window != nullptr ? window->findChild<T*>(QLatin1String(name)) : nullptr;
}

bool onRoute(wd_desktop::AppRoute route) { return router() != nullptr && router()->currentRoute() == route; }

wd_desktop::LoginPage* loginPage() {
  return router() != nullptr ? router()->findChild<wd_desktop::LoginPage*>() : nullptr;
}

std::string chosenUser() {
  return foundation::ServiceLocator::instance().get<vidarivoz::LogInBloc>()->state().user();
}

// Chooses the next employee with the keyboard, as a user does.
void chooseTheNextEmployee() {
  QTest::keyClick(loginPage()->logInCard()->employeeDropdown()->dropdown()->comboBox(), Qt::Key_Down);
}

void signIn() {
  auto* password = inWindow<QLineEdit>("PasswordInput");
  password->clear();
  QTest::keyClicks(password, QString::fromUtf8(test_support::DemoData::password));
  QTest::keyClick(password, Qt::Key_Return);
}

// Whether the process runs (a zombie has ended).
bool runs(std::uint32_t processId) {
  if (processId == 0 || ::kill(static_cast<pid_t>(processId), 0) != 0) return false;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray fields = stat.readAll();
  return !fields.mid(fields.lastIndexOf(')') + 2).startsWith('Z');
}

}  // namespace

int main(int argc, char** argv) {
  const std::string way = argc > 1 ? argv[1] : "";
  const std::vector<std::string> ways = {"exit-question",
                                         "sigterm",
                                         "https-sigterm",
                                         "silent-https-sigterm",
                                         "sigterm-twice",
                                         "quit-in-grace-exit-question",
                                         "quit-in-grace-sigterm"};
  if (std::find(ways.begin(), ways.end(), way) == ways.end()) {
    std::fprintf(stderr,
                 "usage: %s exit-question|sigterm|https-sigterm|silent-https-sigterm|sigterm-twice|"
                 "quit-in-grace-exit-question|quit-in-grace-sigterm\n",
                 argv[0]);
    return 64;
  }
  const bool silent = way == "silent-https-sigterm";
  const bool https = way == "https-sigterm" || silent;
  const bool quitInGrace = way.starts_with("quit-in-grace-");
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("wd_desktop"));

  QTemporaryDir directory;
  if (!directory.isValid()) return 3;
  const QString record = directory.filePath(QStringLiteral("host-record.txt"));
  const std::filesystem::path storage = std::filesystem::path(directory.filePath(QStringLiteral("support")).toStdString());
  // The program's own runtime folder: its local socket for later starts lives there.
  const QString runtime = directory.filePath(QStringLiteral("runtime"));
  std::filesystem::create_directories(runtime.toStdString());
  std::filesystem::permissions(runtime.toStdString(), std::filesystem::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
  // A home of its own: the HTTPS road looks for offline databases in its documents folder.
  for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
    const QString folder = directory.filePath(QString::fromLatin1(variable).toLower());
    std::filesystem::create_directories(folder.toStdString());
    setenv(variable, folder.toLocal8Bit().constData(), 1);
  }
  int code = 0;
  bool finished = false;
  std::string signedIn;
  std::optional<std::thread> terminations;
  std::uint32_t firstHost = 0;
  std::optional<std::uint32_t> lastHost;
  std::vector<std::uint32_t> hostsLeft;
  int silentConnections = 0;
  {
    std::optional<test_support::DemoEnvironment> environment;
    // Takes every connection and reads nothing from it: a TLS handshake never completes.
    std::optional<test_support::FakeHttpServer> silentServer;
    if (silent) {
      // Under the test runner the token requests carry no API key, so they go to this address too (the
      // build knows keys only for its own addresses).
      setenv("WD_TEST_RUNNER", "1", 1);
      silentServer.emplace();
      silentServer->setReading(false);
      std::filesystem::create_directories(storage);
      const foundation::StateStoreKey key = foundation::StateStoreKey::fromBuildSettings();
      foundation::EncryptedFileStore(
          foundation::EncryptedFileStore::keyFile(storage / wd_desktop::stateStoreFileName, key), key)
          .write("SettingsBloc",
                 vidarivoz::SettingsState::initial()
                     .copyWith({.prodApiOverride = "https://127.0.0.1:" + std::to_string(silentServer->port())})
                     .toJson());
    }
    if (https) {
      pelmor_connection::ApiInfoHelper::setDesktopOverride(false);
    } else if (quitInGrace) {
      // No host opens its window (its file is never made); the earlier host ends after SIGTERM once the
      // program quits, or never.
      const QStringList ending =
          way == "quit-in-grace-sigterm"
              ? QStringList{QStringLiteral("--ignore-sigterm")}
              : QStringList{QStringLiteral("--end-when"), directory.filePath(QStringLiteral("end"))};
      environment.emplace(directory.path(),
                          QStringList{QStringLiteral("--record"), record, QStringLiteral("--window-when"),
                                      directory.filePath(QStringLiteral("window"))} +
                              ending);
      // The program quits within the earlier host's grace at any speed; a host that ignores SIGTERM is killed
      // at the end of the grace.
      wd_desktop::ExeOpener::setTiming({.pollInterval = 50ms,
                                        .limit = 1000ms,
                                        .endGrace = way == "quit-in-grace-sigterm" ? 2000ms : 60'000ms});
    } else {
      environment.emplace(directory.path(), QStringList{QStringLiteral("--record"), record,
                                                        QStringLiteral("--busy-ms"), QStringLiteral("200")});
    }

    std::vector<Driver::Step> steps = {
        {"the login page with a password field", [] { return inWindow<QLineEdit>("PasswordInput") != nullptr; },
         nullptr},
        {"the product in the window's title",
         [] { return programWindow()->windowTitle() == QString::fromUtf8(test_support::DemoData::product); },
         [] {
           auto* password = inWindow<QLineEdit>("PasswordInput");
           QTest::keyClicks(password, QString::fromUtf8(test_support::DemoData::password));
           QTest::keyClick(password, Qt::Key_Return);
         }},
        {"the home page with its dashboard",
         [] {
           return onRoute(wd_desktop::AppRoute::homeRoute) &&
                  !programWindow()->findChildren<QWidget*>(QStringLiteral("searchResultTile")).isEmpty() &&
                  !programWindow()->findChildren<QWidget*>(QStringLiteral("calendarDaySection")).isEmpty();
         },
         nullptr},
    };
    if (https) {
      steps = {
          {"the login page", [] { return onRoute(wd_desktop::AppRoute::loginRoute); }, nullptr},
          {"a second on the login page", [] { return true; },
           [] { QTimer::singleShot(1000, [] { std::raise(SIGTERM); }); }},
      };
    } else if (way == "sigterm-twice") {
      steps.pop_back();
      steps.back().act = nullptr;
      steps.push_back({"the first employee chosen", [] { return chosenUser() == "ADMIN"; }, nullptr});
      steps.back().act = [&terminations] {
        chooseTheNextEmployee();
        // The choice is handled on the event loop; the signals follow it at once, while its write waits.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (chosenUser() != "MEIER" && std::chrono::steady_clock::now() < deadline) {
          QCoreApplication::processEvents();
        }
        // As a service manager may send them.
        terminations.emplace([] {
          ::kill(::getpid(), SIGTERM);
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
          ::kill(::getpid(), SIGTERM);
        });
      };
    } else if (quitInGrace) {
      steps.pop_back();
      steps.push_back({"the first sign-in gave up on its host",
                       [] {
                         return wd_desktop::ExeOpener::startedProcessId().has_value() &&
                                !loginPage()->logInPageBloc().state().isProcessing();
                       },
                       [&firstHost] {
                         firstHost = wd_desktop::ExeOpener::startedProcessId().value_or(0);
                         chooseTheNextEmployee();
                       }});
      steps.push_back({"the next employee", [] { return chosenUser() == "MEIER"; }, [] { signIn(); }});
      steps.push_back(
          {"the earlier host asked to end",
           [&record] { return test_support::readStandInHostRecord(record.toStdString()).sigterms > 0; },
           [&way] {
             if (way == "quit-in-grace-sigterm") {
               std::raise(SIGTERM);
             } else {
               programWindow()->close();  // as the window manager's close does
             }
           }});
      if (way == "quit-in-grace-exit-question") {
        steps.push_back({"the exit question",
                         [] { return inWindow<QPushButton>("exitYesButton") != nullptr; },
                         [] { inWindow<QPushButton>("exitYesButton")->click(); }});
      }
    } else if (way == "exit-question") {
      steps.push_back({"the close button", [] { return router()->currentWidget()->findChild<QWidget*>(
                                                          QStringLiteral("closeButton")) != nullptr; },
                       [] {
                         QTest::mouseClick(
                             router()->currentWidget()->findChild<QWidget*>(QStringLiteral("closeButton")),
                             Qt::LeftButton);
                       }});
      steps.push_back({"the exit question", [] { return inWindow<QPushButton>("exitYesButton") != nullptr; },
                       [] { inWindow<QPushButton>("exitYesButton")->click(); }});
    } else {
      steps.push_back({"a second on the home page", [] { return true; },
                       [] { QTimer::singleShot(1000, [] { std::raise(SIGTERM); }); }});
    }
    Driver driver(std::move(steps));

    wd_desktop::StartupOptions options;
    options.storageDirectory = storage;
    options.keyStore = nullptr;
    options.afterFirstPaint = [&driver, &way, &directory] {
      if (way == "quit-in-grace-exit-question") {
        // Before the program's own hook, so that its wait at the end sees the host go by itself.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&directory] {
          QFile(directory.filePath(QStringLiteral("end"))).open(QIODevice::WriteOnly);
        });
      }
      driver.start();
    };
    code = wd_desktop::runProgram(std::move(options));
    if (terminations) terminations->join();
    lastHost = wd_desktop::ExeOpener::startedProcessId();
    // Before the environment goes, which kills the hosts it started.
    if (quitInGrace) {
      for (const std::uint32_t host : {firstHost, lastHost.value_or(0)}) {
        // Killed hosts take a moment to go.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (runs(host) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(20ms);
        if (runs(host)) hostsLeft.push_back(host);
      }
    }
    finished = driver.finished();
    if (!finished) std::fprintf(stderr, "the program ended waiting for: %s\n", driver.waitingFor());

    const foundation::StateStoreKey key = foundation::StateStoreKey::fromBuildSettings();
    const auto records = foundation::EncryptedFileStore::recordsOf(
        foundation::EncryptedFileStore::keyFile(storage / wd_desktop::stateStoreFileName, key), key);
    if (records && records->contains("LogInBloc")) signedIn = records->at("LogInBloc").value("user", "");
    if (silentServer) silentConnections = silentServer->connectionCount();
  }
  if (https) pelmor_connection::ApiInfoHelper::setDesktopOverride(std::nullopt);

  bool passed = finished && code == 0;
  if (code != 0) std::fprintf(stderr, "exit code %d\n", code);
  if (!https && signedIn.empty()) {
    std::fprintf(stderr, "the state store holds no signed-in user\n");
    passed = false;
  }
  if (way == "sigterm-twice" && signedIn != "MEIER") {
    std::fprintf(stderr, "the state store holds %s, not the employee chosen before the SIGTERMs\n",
                 signedIn.c_str());
    passed = false;
  }
  if (quitInGrace) {
    if (lastHost != firstHost) {
      std::fprintf(stderr, "a host was started after the first one\n");
      passed = false;
    }
    for (const std::uint32_t host : hostsLeft) {
      std::fprintf(stderr, "the host %u still runs after the program has ended\n", host);
      passed = false;
    }
    const auto arguments = test_support::readStandInHostRecord(record.toStdString()).arguments;
    if (arguments.size() != 4) {
      std::fprintf(stderr, "%zu host arguments recorded: the host was started more than once\n",
                   arguments.size());
      passed = false;
    }
  }
  if (silent && silentConnections == 0) {
    std::fprintf(stderr, "no request reached the silent server\n");
    passed = false;
  }
  if (way == "exit-question") {
    const auto messages = test_support::readStandInHostRecord(record.toStdString()).messages;
    if (messages.empty() || messages.back().text != "SB MSG CLOSE KRO@0") {
      std::fprintf(stderr, "the stand-in host was not asked to close\n");
      passed = false;
    }
  }
  std::fprintf(stderr, "%s\n", passed ? "passed" : "FAILED");
  return passed ? 0 : 1;
}
