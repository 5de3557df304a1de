#include "wd_desktop/start_up.h"

#include <exception>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "foundation/encrypted_file_store.h"
#include "foundation/errors.h"
#include "foundation/service_locator.h"
#include "vidarivoz/global_navigator.h"
#include "vidarivoz/translations/translator.h"
#include "wd_desktop/application/app_window.h"
#include "wd_desktop/application/exit_dialog.h"
#include "wd_desktop/logging.h"
#include "wd_desktop/my_app.h"

namespace wd_desktop {

namespace {

std::filesystem::path applicationSupportDirectory() {
  const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (location.isEmpty()) throw foundation::StateError("the platform names no application-support directory");
  return std::filesystem::path(location.toStdString());
}

// The window is ready once it has its native window; then it gets its size limits and title and is shown.
void whenWindowReady(AppWindow& window) {
  window.winId();
  window.setMinimumSize(AppWindow::minimumWindowSize);
  window.resize(AppWindow::minimumWindowSize);
  window.setWindowTitle(QStringLiteral("Pelmor"));
  window.show();
}

}  // namespace

std::shared_ptr<foundation::EncryptedFileStore> initHydratedStorage(
    std::optional<std::filesystem::path> directory) {
  const std::filesystem::path folder = directory ? *directory : applicationSupportDirectory();
  if (!QDir().mkpath(QString::fromStdString(folder.string()))) {
    throw foundation::StateError("cannot make the state store's directory " + folder.string());
  }
  return std::make_shared<foundation::EncryptedFileStore>(folder / stateStoreFileName,
                                                          foundation::StateStoreKey::fromBuildSettings());
}

QLocale getLocale() { return QLocale(QString::fromLatin1(vidarivoz::Translator::defaultLocale.data())); }

StartedApplication startApplication(StartupOptions options) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    throw foundation::StateError("the start-up needs a QApplication");
  }
  vidarivoz::Translator::instance().load(vidarivoz::Translator::defaultLocale);

  auto window = std::make_unique<AppWindow>();
  window->setCloseHandler([] { return ExitDialog::windowCloseHandler(); });
  // Dialogs and menus reach the window through the navigator key.
  vidarivoz::globalNavigatorKey().mount(window.get());

  configureDependencies(initHydratedStorage(std::move(options.storageDirectory)),
                        std::move(options.dependencies));
  installHomePagePlugins();

  QLocale::setDefault(getLocale());
  auto* app = new MyApp();
  window->setContent(app);
  whenWindowReady(*window);
  return {.window = std::move(window), .app = app};
}

int runApplication(int argc, char** argv) {
  QApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("wd_desktop"));
  int code = 1;
  try {
    StartedApplication started = startApplication();
    code = QApplication::exec();
  } catch (const std::exception& error) {
    qCCritical(lcWdDesktop) << "start-up failed:" << error.what();
  }
  // Registered objects may hold Qt objects; they go while the application object exists.
  foundation::ServiceLocator::instance().reset();
  return code;
}

}  // namespace wd_desktop
