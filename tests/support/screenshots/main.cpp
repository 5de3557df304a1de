// Starts the program in-process on the desktop road against the sample host suite, drawn offscreen, and
// writes the login page and, after signing in through it, the home page into PNG files.
//
// wd_screenshots [OUTPUT_DIRECTORY]   (default: screenshots; writes login.png and home.png)

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "foundation/service_locator.h"
#include "support/demo_environment.h"
#include "wd_desktop/app_router.h"
#include "wd_desktop/application/app_window.h"
#include "wd_desktop/home_page/home_page_plugins.h"
#include "wd_desktop/login_page/log_in_card.h"
#include "wd_desktop/login_page/login_page.h"
#include "wd_desktop/my_app.h"
#include "wd_desktop/start_up.h"

namespace {

constexpr int kWaitMs = 15'000;

bool waitFor(const char* what, const std::function<bool()>& condition) {
  if (QTest::qWaitFor(condition, kWaitMs)) return true;
  std::fprintf(stderr, "wd_screenshots: gave up waiting for %s\n", what);
  return false;
}

bool save(QWidget& window, const QString& path) {
  // Fades and late answers settle first.
  QTest::qWait(1500);
  if (!window.grab().save(path)) {
    std::fprintf(stderr, "wd_screenshots: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

int render(const QDir& output) {
  QTemporaryDir work;
  if (!work.isValid()) return 1;
  test_support::DemoEnvironment environment(work.path(),
                                            {QStringLiteral("--busy-ms"), QStringLiteral("300")});
  wd_desktop::StartedApplication started = wd_desktop::startApplication(
      {.storageDirectory = std::filesystem::path(work.filePath(QStringLiteral("support")).toStdString()),
       .keyStore = nullptr,  // a throwaway store: the OS key store is not asked
       .dependencies = {.appClose = {.endProgram = [] {}}}});
  wd_desktop::AppWindow& window = *started.window;
  wd_desktop::AppRouter* router = started.app->router();
  int code = 0;
  auto* page = router->findChild<wd_desktop::LoginPage*>();
  const bool loginReady =
      page != nullptr &&
      waitFor("the employees",
              [&] {
                return page->logInCard()->employeeDropdown() != nullptr &&
                       page->logInCard()->employeeDropdown()->dropdown()->value().has_value();
              }) &&
      waitFor("the contract details",
              [&] { return window.windowTitle() == QString::fromUtf8(test_support::DemoData::product); });
  if (!loginReady || !save(window, output.filePath(QStringLiteral("login.png")))) code = 1;

  if (code == 0) {
    auto* password = page->findChild<QLineEdit*>(QStringLiteral("PasswordInput"));
    QTest::keyClicks(password, QString::fromUtf8(test_support::DemoData::password));
    QTest::keyClick(password, Qt::Key_Return);
    if (!waitFor("the home page",
                 [&] { return router->currentRoute() == wd_desktop::AppRoute::homeRoute; }) ||
        !save(window, output.filePath(QStringLiteral("home.png")))) {
      code = 1;
    }
  }
  test_support::DemoEnvironment::closeHost();
  started.window.reset();
  foundation::ServiceLocator::instance().reset();
  wd_desktop::homePagePlugins() = {};
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("wd_screenshots"));
  const QDir output(QDir::current().absoluteFilePath(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                                              : QStringLiteral("screenshots")));
  if (!QDir().mkpath(output.path())) {
    std::fprintf(stderr, "wd_screenshots: cannot make %s\n", qPrintable(output.path()));
    return 1;
  }
  return render(output);
}
