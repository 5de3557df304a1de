// Starts the program in-process on the desktop road against the sample host suite, drawn offscreen, and
// writes PNG files for a person to look at:
//   login.png                    the login page with the contract details and the active workplaces
//   home.png                     the home page after signing in through the login page
//   menu.png                     the home page with its menu open
//   login-without-contract.png   the login page while the contract details have not come (a slow host)
//   error-dialog.png             the login page with the error dialog of the failed contract details
//
// wd_screenshots [--size WIDTHxHEIGHT] [--scale FACTOR] [OUTPUT_DIRECTORY]
//   defaults: 900x600, scale factor 1, the folder "screenshots"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "foundation/service_locator.h"
#include "support/demo_environment.h"
#include "wd_desktop/app_router.h"
#include "wd_desktop/application/app_window.h"
#include "wd_desktop/home_page/home_page.h"
#include "wd_desktop/home_page/home_page_plugins.h"
#include "wd_desktop/login_page/employee_dropdown.h"
#include "wd_desktop/login_page/log_in_card.h"
#include "wd_desktop/login_page/login_page.h"
#include "wd_desktop/my_app.h"
#include "wd_desktop/my_navigation_rail.h"
#include "wd_desktop/start_up.h"

namespace {

using namespace std::chrono_literals;

constexpr int kWaitMs = 15'000;
// How long the slow host keeps the contract details before it fails them.
constexpr auto kContractDelay = 5000ms;

struct Options {
  QSize size{900, 600};
  double scale = 1;
  QString output = QStringLiteral("screenshots");
};

bool waitFor(const char* what, const std::function<bool()>& condition) {
  if (QTest::qWaitFor(condition, kWaitMs)) return true;
  std::fprintf(stderr, "wd_screenshots: gave up waiting for %s\n", what);
  return false;
}

// A top-level popup (a menu, a dialog) and where it stands over the window, in the window's coordinates.
struct Popup {
  QWidget* widget = nullptr;
  QPoint at;
};

// Where the popup stands now. The offscreen screen may be smaller than the window; a popup placed
// outside it is moved into it, so this suits a popup placed within the screen (a centred dialog).
Popup asPlaced(QWidget& window, QWidget* popup) {
  return {popup, popup->mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0))};
}

// The window with the given popups drawn where they stand over it.
bool save(QWidget& window, const QString& path, const std::vector<Popup>& popups = {}) {
  // Fades and late answers settle first.
  QTest::qWait(1500);
  QPixmap picture = window.grab();
  {
    QPainter painter(&picture);
    for (const Popup& popup : popups) {
      if (popup.widget == nullptr || !popup.widget->isVisible()) continue;
      painter.drawPixmap(popup.at, popup.widget->grab());
    }
  }
  if (!picture.save(path)) {
    std::fprintf(stderr, "wd_screenshots: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

// One run of the program against the sample host; the work folder takes the INI file and the state.
class Session {
 public:
  Session(const Options& options, const std::function<void(test_support::FakeHostServer&)>& setUpHost)
      : _environment(_work.path(), {QStringLiteral("--busy-ms"), QStringLiteral("300")}) {
    setUpHost(_environment.host());
    _started = wd_desktop::startApplication(
        {.storageDirectory = std::filesystem::path(_work.filePath(QStringLiteral("support")).toStdString()),
         .keyStore = nullptr,  // a throwaway store: the OS key store is not asked
         .dependencies = {.appClose = {.endProgram = [] {}}}});
    _started.window->resize(options.size);
  }

  ~Session() {
    for (QWidget* popup : QApplication::topLevelWidgets()) {
      if (popup != _started.window.get() && popup->isVisible()) popup->close();
    }
    test_support::DemoEnvironment::closeHost();
    _started.window.reset();
    foundation::ServiceLocator::instance().reset();
    wd_desktop::homePagePlugins() = {};
  }

  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  wd_desktop::AppWindow& window() { return *_started.window; }
  wd_desktop::AppRouter* router() { return _started.app->router(); }
  wd_desktop::LoginPage* loginPage() { return router()->findChild<wd_desktop::LoginPage*>(); }

  bool employeesShown() {
    wd_desktop::LoginPage* page = loginPage();
    return waitFor("the employees", [&] {
      return page != nullptr && page->logInCard()->employeeDropdown() != nullptr &&
             page->logInCard()->employeeDropdown()->dropdown()->value().has_value();
    });
  }

 private:
  QTemporaryDir _work;
  test_support::DemoEnvironment _environment;
  wd_desktop::StartedApplication _started;
};

QString labelText(QWidget* root, const char* name) {
  const auto* label = root->findChild<QLabel*>(QLatin1String(name));
  return label != nullptr ? label->text() : QString();
}

// The login page, the home page and its menu.
bool renderSignedIn(const Options& options, const QDir& output) {
  Session session(options, [](test_support::FakeHostServer&) {});
  wd_desktop::AppWindow& window = session.window();
  wd_desktop::LoginPage* page = session.loginPage();
  if (!session.employeesShown() ||
      !waitFor("the contract details",
               [&] { return window.windowTitle() == QString::fromUtf8(test_support::DemoData::product); }) ||
      !waitFor("the active workplaces",
               [&] { return !labelText(page, "licenseWorkspace").startsWith(QLatin1Char('?')); }) ||
      !save(window, output.filePath(QStringLiteral("login.png")))) {
    return false;
  }

  // The password goes where the caret stands when the page opens: typed into the window, not a control.
  QWindow* handle = window.windowHandle();
  for (const char* key = test_support::DemoData::password; *key != '\0'; ++key) QTest::keyClick(handle, *key);
  QTest::keyClick(handle, Qt::Key_Return);
  wd_desktop::AppRouter* router = session.router();
  if (!waitFor("the home page", [&] { return router->currentRoute() == wd_desktop::AppRoute::homeRoute; })) {
    return false;
  }
  auto* home = router->findChild<wd_desktop::HomePage*>();
  if (!waitFor("the dashboard cards",
               [&] {
                 return !home->findChildren<QWidget*>(QStringLiteral("searchResultTile")).isEmpty() &&
                        !home->findChildren<QWidget*>(QStringLiteral("calendarDaySection")).isEmpty();
               }) ||
      !save(window, output.filePath(QStringLiteral("home.png")))) {
    return false;
  }

  auto* menuButton = home->findChild<wd_desktop::MenuButton*>(QStringLiteral("menuButton"));
  QMenu* menu = menuButton != nullptr ? menuButton->openMenu() : nullptr;
  if (menu == nullptr || !waitFor("the menu", [&] { return menu->isVisible(); })) return false;
  // Where the program places it on a screen that holds the window.
  const Popup placed{menu, wd_desktop::MenuButton::menuPosition(&window, menu->height())};
  return save(window, output.filePath(QStringLiteral("menu.png")), {placed});
}

// The login page of a slow host, then the error dialog when the contract details fail.
bool renderWithoutContract(const Options& options, const QDir& output) {
  Session session(options, [](test_support::FakeHostServer& host) {
    host.route("GET", "/v1/system/licenseDetails",
               test_support::HostAnswer::json(
                   502, R"({"errorCode":"bad_gateway","errorMessage":"Lizenzserver nicht erreichbar"})")
                   .after(kContractDelay));
  });
  wd_desktop::AppWindow& window = session.window();
  if (!session.employeesShown() ||
      !save(window, output.filePath(QStringLiteral("login-without-contract.png")))) {
    return false;
  }
  QDialog* dialog = nullptr;
  if (!waitFor("the error dialog", [&] {
        dialog = window.findChild<QDialog*>(QStringLiteral("hardMessageDialog"));
        return dialog != nullptr && dialog->isVisible();
      })) {
    return false;
  }
  return save(window, output.filePath(QStringLiteral("error-dialog.png")), {asPlaced(window, dialog)});
}

std::optional<Options> parse(const QStringList& arguments) {
  Options options;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--size") && i + 1 < arguments.size()) {
      const QStringList parts = arguments[++i].split(QLatin1Char('x'));
      bool widthOk = false, heightOk = false;
      if (parts.size() == 2) options.size = QSize(parts[0].toInt(&widthOk), parts[1].toInt(&heightOk));
      if (!widthOk || !heightOk) return std::nullopt;
    } else if (argument == QLatin1String("--scale") && i + 1 < arguments.size()) {
      bool ok = false;
      options.scale = arguments[++i].toDouble(&ok);
      if (!ok || options.scale <= 0) return std::nullopt;
    } else if (!argument.startsWith(QLatin1String("--"))) {
      options.output = argument;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(QString::fromLocal8Bit(argv[i]));
  const std::optional<Options> options = parse(arguments);
  if (!options) {
    std::fprintf(stderr, "usage: wd_screenshots [--size WIDTHxHEIGHT] [--scale FACTOR] [OUTPUT_DIRECTORY]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The scale factor of a high-density screen: the pictures have that many pixels per logical pixel.
  qputenv("QT_SCALE_FACTOR", QByteArray::number(options->scale));
  QApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("wd_screenshots"));
  const QDir output(QDir::current().absoluteFilePath(options->output));
  if (!QDir().mkpath(output.path())) {
    std::fprintf(stderr, "wd_screenshots: cannot make %s\n", qPrintable(output.path()));
    return 1;
  }
  const bool signedIn = renderSignedIn(*options, output);
  const bool withoutContract = renderWithoutContract(*options, output);
  return signedIn && withoutContract ? 0 : 1;
}
