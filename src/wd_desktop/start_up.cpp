#include "wd_desktop/start_up.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <functional>
#include <utility>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSocketNotifier>
#include <QEvent>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include "foundation/encrypted_file_store.h"
#include "foundation/errors.h"
#include "foundation/event_loop_waits.h"
#include "foundation/first_frame.h"
#include "foundation/rest/http_wire.h"
#include "foundation/service_locator.h"
#include "foundation/state_store_key_lookup.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/connectivity/connectivity_service.h"
#include "pelmor_connection/sockets/socket_connection.h"
#include "wd_desktop/application/os_key_store.h"
#include "vidarivoz/global_navigator.h"
#include "vidarivoz/translations/translator.h"
#include "wd_desktop/app_router.h"
#include "wd_desktop/application/app_window.h"
#include "wd_desktop/application/exit_dialog.h"
#include "wd_desktop/application/font_warm_up.h"
#include "wd_desktop/application/single_instance.h"
#include "wd_desktop/logging.h"
#include "wd_desktop/my_app.h"

namespace wd_desktop {

namespace {

// How long the offline work at the end waits for another program's lock on an offline database, in all.
constexpr std::chrono::milliseconds endLockWait{3000};

std::filesystem::path applicationSupportDirectory() {
  const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (location.isEmpty()) {
    throw StartupError("Startup_failed_state_store_directory", "the platform names no application-support directory");
  }
  return std::filesystem::path(location.toStdString());
}

// The folder of the state store (the application-support directory when none is given), made if missing.
std::filesystem::path dataFolder(std::optional<std::filesystem::path> directory) {
  std::filesystem::path folder = directory ? std::move(*directory) : applicationSupportDirectory();
  if (!QDir().mkpath(QString::fromStdString(folder.string()))) {
    throw StartupError("Startup_failed_state_store_directory", folder.string());
  }
  return folder;
}

#ifndef _WIN32
// SIGTERM and SIGINT end the event loop like a closed window, so the pending state is written. The signal
// handler only writes a byte to a socket that the event loop watches. From the end's start (aboutToQuit)
// on, further signals are the same request and are left unread. A second holder while one holds the
// signals takes nothing. When the holder goes, the signals get back their former action, or stay ignored
// until the process has ended (SIGKILL still ends it).
class TerminationSignals {
 public:
  enum class Afterwards { restored, ignored };

  explicit TerminationSignals(Afterwards afterwards) : _afterwards(afterwards) {
    if (writeEnd() >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, _sockets) != 0) return;
    ::fcntl(_sockets[0], F_SETFL, O_NONBLOCK);
    ::fcntl(_sockets[1], F_SETFL, O_NONBLOCK);
    writeEnd() = _sockets[0];
    _notifier = std::make_unique<QSocketNotifier>(_sockets[1], QSocketNotifier::Read);
    QObject::connect(_notifier.get(), &QSocketNotifier::activated, [this] {
      char byte = 0;
      while (::read(_sockets[1], &byte, 1) > 0) {
      }
      // Not quit(): that asks every window to close, and the window's close handler asks the user.
      QCoreApplication::exit(0);
    });
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, _notifier.get(),
                     [notifier = _notifier.get()] { notifier->setEnabled(false); });
    struct sigaction action {};
    action.sa_handler = &TerminationSignals::onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &_previousTerm);
    ::sigaction(SIGINT, &action, &_previousInt);
  }

  ~TerminationSignals() {
    if (!_notifier) return;
    if (_afterwards == Afterwards::ignored) {
      _previousTerm = {};
      _previousTerm.sa_handler = SIG_IGN;
      _previousInt = _previousTerm;
    }
    ::sigaction(SIGTERM, &_previousTerm, nullptr);
    ::sigaction(SIGINT, &_previousInt, nullptr);
    writeEnd() = -1;
    _notifier.reset();
    ::close(_sockets[0]);
    ::close(_sockets[1]);
  }

  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  static volatile std::sig_atomic_t& writeEnd() {
    static volatile std::sig_atomic_t fd = -1;
    return fd;
  }
  static void onSignal(int) {
    const int fd = writeEnd();
    if (fd < 0) return;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
  }

  Afterwards _afterwards;
  int _sockets[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> _notifier;
  struct sigaction _previousTerm {};
  struct sigaction _previousInt {};
};
#endif

bool canShowMessageBox() {
  const QString platform = QGuiApplication::platformName();
  return !pelmor_connection::ApiInfoHelper::isTest() && platform != QLatin1String("offscreen") &&
         platform != QLatin1String("minimal");
}

// Calls `then` once, from the event loop, after the widget's first paint (the frame is on screen by then).
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget* widget, std::function<void()> then) : QObject(widget), _then(std::move(then)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Queued: the paint and the flush of the window's frame finish first.
      QTimer::singleShot(0, QCoreApplication::instance(), std::move(_then));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> _then;
};

// The window is ready once it has its native window; then it gets its size limits and title and is shown.
void whenWindowReady(AppWindow& window) {
  window.winId();
  window.setMinimumSize(AppWindow::minimumWindowSize);
  window.resize(AppWindow::minimumWindowSize);
  window.setWindowTitle(QStringLiteral("Pelmor"));
  window.show();
  // Keys go to the password field at once, also where nothing activates a new frameless window for it.
  window.activateWindow();
}

// Qt's raster engine shares the filling of large shapes (the logo, the cards' rounded corners) with the
// global thread pool, which starts one thread per core on the first such shape. For the few shapes of the first
// frame starting them costs more than they save, so one worker does it; the pool's own size is back afterwards.
void oneDrawingThreadUntilFirstFrame() {
  QThreadPool* pool = QThreadPool::globalInstance();
  const int threads = pool->maxThreadCount();
  if (threads <= 1) return;
  pool->setMaxThreadCount(1);
  foundation::deferUntilFirstFrame([threads] { QThreadPool::globalInstance()->setMaxThreadCount(threads); });
}

// With the window gone: the delivered waiting requests whose delete failed during the run are deleted now,
// waiting longer for another program's lock than a statement does while the window is shown.
void deleteDeliveredWaitingRequests() {
  auto& locator = foundation::ServiceLocator::instance();
  if (!locator.isRegistered<pelmor_connection::ConnectivityService>()) return;
  locator.get<pelmor_connection::ConnectivityService>()->deleteDeliveredRequestsNow(endLockWait);
}

// A program keeps the data folder's lock and does not answer: the user is told, in a message box where one
// can be seen.
void tellNotAnswering(const std::filesystem::path& folder) {
  vidarivoz::Translator::instance().load(vidarivoz::Translator::defaultLocale);
  const QString text = vidarivoz::qTranslated("Already_running_not_answering_text");
  qCWarning(lcWdDesktop).noquote() << QString::fromStdString("the program already runs for " + folder.string() +
                                                             " but does not answer; this start ends and says: ")
                                   << text;
  if (!canShowMessageBox()) return;
  QMessageBox box(QMessageBox::Warning, vidarivoz::qTranslated("Already_running_title"), text, QMessageBox::Ok);
  box.setObjectName(QStringLiteral("notAnsweringBox"));
  box.exec();
}

}  // namespace

StartupError::StartupError(std::string reasonKey, std::string detail)
    : foundation::Exception("start-up failed: " + detail), _reasonKey(std::move(reasonKey)), _detail(std::move(detail)) {}

std::shared_ptr<foundation::KeyStore> defaultKeyStore() {
  if (pelmor_connection::ApiInfoHelper::isTest()) return nullptr;
  if (std::getenv(std::string(foundation::StateStoreKey::environmentVariable).c_str()) != nullptr) return nullptr;
  return std::make_shared<OsKeyStore>(keyStoreService);
}

std::shared_ptr<foundation::EncryptedFileStore> initHydratedStorage(
    std::optional<std::filesystem::path> directory, const foundation::StateStoreKeyChoice& key,
    std::optional<std::chrono::milliseconds> writeDelay) {
  const std::filesystem::path folder = dataFolder(std::move(directory));
  return foundation::openKeyStateStore(folder / stateStoreFileName, key.key, key.formerKey,
                                       {.writeDelay = writeDelay});
}

QLocale getLocale() { return QLocale(QString::fromLatin1(vidarivoz::Translator::defaultLocale.data())); }

StartedApplication startApplication(StartupOptions options) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    throw foundation::StateError("the start-up needs a QApplication");
  }
  // The key store is asked first: its answer comes (on a thread of its own) while the window is built.
  const auto asked = std::chrono::steady_clock::now();
  foundation::StateStoreKeyLookup keyLookup(options.keyStore ? *options.keyStore : defaultKeyStore(),
                                            keyStoreEntry);
  vidarivoz::Translator::instance().load(vidarivoz::Translator::defaultLocale);

  auto window = std::make_unique<AppWindow>();
  // Dialogs and menus reach the window through the navigator key.
  vidarivoz::globalNavigatorKey().mount(window.get());

  // A key store that has not answered by now (a locked one shows its unlock prompt) does not hold the
  // window: it is shown without content, and the state store opens when the key comes or the bound has
  // passed. Until then a close request is held back.
  const auto waited = [&] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
  };
  bool shownEarly = false;
  if (!keyLookup.waitForAnswer(std::min(options.keyStoreGrace, options.keyStoreWait) - waited())) {
    window->setCloseHandler([]() -> QCoro::Task<bool> { co_return false; });
    whenWindowReady(*window);
    shownEarly = true;
  }
  foundation::StateStoreKeyChoice key = [&] {
    try {
      return keyLookup.result(std::max(options.keyStoreWait - waited(), std::chrono::milliseconds(0)));
    } catch (const foundation::ArgumentError& error) {
      throw StartupError("Startup_failed_state_store_key", error.what());
    }
  }();
  window->setCloseHandler([] { return ExitDialog::windowCloseHandler(); });
  std::shared_ptr<foundation::EncryptedFileStore> store =
      initHydratedStorage(std::move(options.storageDirectory), key, options.stateWriteDelay);
  // Platform plugins that the login page does not need load after its first frame.
  foundation::expectFirstFrame();
  oneDrawingThreadUntilFirstFrame();
  configureDependencies(store, std::move(options.dependencies));
  installHomePagePlugins();

  QLocale::setDefault(getLocale());
  auto* app = new MyApp();
  window->setContent(app);
  if (QWidget* page = app->router()->currentWidget()) {
    new FirstPaintWatch(page, [then = std::move(options.afterFirstPaint)] {
      foundation::firstFrameShown();
      if (then) then();
    });
  } else {
    foundation::firstFrameShown();
  }
  if (!shownEarly) whenWindowReady(*window);
  return {.window = std::move(window), .app = app, .store = std::move(store)};
}

int runEventLoop(const StartedApplication& started) {
  int code = 0;
  {
#ifndef _WIN32
    const TerminationSignals terminationSignals(TerminationSignals::Afterwards::restored);
#endif
    code = QApplication::exec();
  }
  if (started.store) {
    try {
      started.store->flush();
    } catch (const std::exception& error) {
      qCWarning(lcWdDesktop) << "the last state changes are lost:" << error.what();
    }
  }
  return code;
}

std::unique_ptr<QMessageBox> startupFailureBox(const std::exception& error) {
  QString reason;
  if (const auto* startup = dynamic_cast<const StartupError*>(&error)) {
    reason = vidarivoz::qTranslated(startup->reasonKey(), {startup->detail()});
  } else {
    reason = vidarivoz::qTranslated("Startup_failed_reason", {error.what()});
  }
  auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, vidarivoz::qTranslated("Startup_failed_title"),
                                           vidarivoz::qTranslated("Startup_failed_text"), QMessageBox::Ok);
  box->setObjectName(QStringLiteral("startupFailureBox"));
  box->setInformativeText(reason);
  return box;
}

bool showAgain(AppWindow* window) {
  if (window == nullptr || !window->isVisible()) return false;
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->raise();
  window->activateWindow();
  // Then the dialogs that belong to it, in the order of its object tree (each after the widget it is in).
  for (QDialog* dialog : window->findChildren<QDialog*>()) {
    if (!dialog->isVisible()) continue;
    dialog->raise();
    dialog->activateWindow();
  }
  return true;
}

int runProgram(StartupOptions options) {
  int code = 1;
#ifndef _WIN32
  // From the event loop on, SIGTERM and SIGINT end the program once: the state is written and the left work
  // ends whatever signals follow.
  std::optional<TerminationSignals> terminationSignals;
#endif
  // Held until everything that may write the state store has gone.
  std::unique_ptr<SingleInstance> instance;
  try {
    const std::filesystem::path folder = dataFolder(std::move(options.storageDirectory));
    options.storageDirectory = folder;
    instance = std::make_unique<SingleInstance>(folder);
    switch (instance->claim(options.secondStartWait)) {
      case SingleInstance::Claim::shown:
        qCInfo(lcWdDesktop).noquote() << QString::fromStdString("the program already runs for " + folder.string() +
                                                                "; its window is brought to the front and this start ends");
        code = 0;
        break;
      case SingleInstance::Claim::notAnswering:
        tellNotAnswering(folder);
        code = 1;
        break;
      case SingleInstance::Claim::ours:
      case SingleInstance::Claim::unguarded: {
        {
          StartedApplication started = startApplication(std::move(options));
          instance->onShowRequested(
              [window = QPointer<AppWindow>(started.window.get())] { return showAgain(window); });
          // A later start gets no answer once the exit has begun, before the window goes.
          QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, instance.get(),
                           &SingleInstance::stopAnswering);
#ifndef _WIN32
          terminationSignals.emplace(TerminationSignals::Afterwards::ignored);
#endif
          code = runEventLoop(started);
          instance->stopAnswering();
          if (started.window) started.window->hide();
        }
        deleteDeliveredWaitingRequests();
        break;
      }
    }
  } catch (const std::exception& error) {
    qCCritical(lcWdDesktop) << "start-up failed:" << error.what();
    if (canShowMessageBox()) {
      try {
        vidarivoz::Translator::instance().load(vidarivoz::Translator::defaultLocale);
        startupFailureBox(error)->exec();
      } catch (const std::exception& boxError) {
        qCCritical(lcWdDesktop) << "the start-up failure cannot be shown:" << boxError.what();
      }
    }
    code = 1;
  }
  // Requests still open (on a server that never answers, or on the host socket) fail and no other starts, so
  // what waits on them returns below and lets go of what it holds.
  foundation::rest::ConnectionPool::closeAll();
  pelmor_connection::SocketConnection::closeAll();
  // Registered objects may hold Qt objects; they go while the application object exists.
  foundation::ServiceLocator::instance().reset();
  // The waits of what went with the window and the registrations end from the event loop: it runs once
  // more, so no coroutine is left suspended when the program ends.
  foundation::letLeftWorkEnd();
  instance.reset();
  return code;
}

int runApplication(int argc, char** argv, RunOptions runOptions) {
  // The cipher and the fonts get ready beside the window's start.
  const foundation::CipherWarmUp cipherWarmUp;
  FontWarmUp fontWarmUp;
  QApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("wd_desktop"));
  StartupOptions options;
  if (runOptions.exitAfterFirstPaint) options.afterFirstPaint = [] { QCoreApplication::exit(0); };
  options.secondStartWait = runOptions.secondStartWait;
  const int code = runProgram(std::move(options));
  fontWarmUp.finish();
  return code;
}

}  // namespace wd_desktop
