// A stand-in for the host suite's background process Kro.exe, for tests and the demo.
// Shortly after its start it opens its message window: a local socket server named "IPC_WND" followed by
// its process id in lower-case hexadecimal, taking copy-data requests in the portable form of
// wd_desktop/win32/portable_copy_data.h. It answers the initialisation question "SB MSG SYNC IS KRO
// INITIALIZED@0" with 1 (busy) until the busy time has passed since the window opened and with 3 afterwards,
// "SB MSG CLOSE KRO@0" with 1 and then ends (its window disappears), and every other message with 1.
// With --busy-answers N it answers the initialisation question busy the first N times it is asked, at any
// time, and initialised from then on.
// It writes its arguments and every message to the record file, one tab-separated line each:
//   arguments <TAB> argument ...
//   message <TAB> kind <TAB> byte length <TAB> text <TAB> reply
//
// SIGTERM ends it at once, after --term-delay-ms N, once FILE exists with --end-when FILE, or not at all with
// --ignore-sigterm; with any of these options it writes the line "sigterm" to the record file for every
// SIGTERM it notices.
//
// stand_in_host [--window-delay-ms N | --window-when FILE] [--busy-ms N | --busy-answers N] [--lifetime-ms N]
//               [--term-delay-ms N | --end-when FILE] [--ignore-sigterm] [--record FILE] [host arguments]
// With --window-when the window opens once FILE exists instead of after the delay.
// Without --lifetime-ms the environment variable WD_STAND_IN_HOST_LIFETIME_MS gives the lifetime (the demo
// sets it, since the companion starts the host with the host's own arguments only). With
// WD_STAND_IN_HOST_OWNER_PID set, it runs only while that process runs (the demo names its program).

#include <cerrno>
#include <csignal>
#include <map>

#include <signal.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>
#include <QTimer>

#include "wd_desktop/win32/portable_copy_data.h"

namespace {

namespace wire = wd_desktop::portable_copy_data;

struct Settings {
  int windowDelayMs = 100;
  int busyMs = 500;
  int busyAnswers = -1;    // none: by the busy time
  int lifetimeMs = 60000;  // ends by itself, so that a failed test leaves nothing behind
  int termDelayMs = 0;
  bool ignoreTerm = false;
  QString windowWhen;
  QString endWhen;
  QString recordPath;
  QStringList hostArguments;
};

class StandInHost {
 public:
  explicit StandInHost(Settings settings) : _settings(std::move(settings)) {
    record(QStringList{QStringLiteral("arguments")} + _settings.hostArguments);
    QObject::connect(&_server, &QLocalServer::newConnection, [this] { acceptConnections(); });
    if (_settings.windowWhen.isEmpty()) {
      QTimer::singleShot(_settings.windowDelayMs, [this] { openWindow(); });
    } else {
      QObject::connect(&_windowWatch, &QTimer::timeout, [this] {
        if (!QFile::exists(_settings.windowWhen)) return;
        _windowWatch.stop();
        openWindow();
      });
      _windowWatch.start(10);
    }
    QTimer::singleShot(_settings.lifetimeMs, [] { QCoreApplication::exit(2); });
    if (_settings.ignoreTerm || _settings.termDelayMs > 0 || !_settings.endWhen.isEmpty()) {
      std::signal(SIGTERM, [](int) { termAsked = 1; });
      QObject::connect(&_termWatch, &QTimer::timeout, [this] {
        if (_ending && QFile::exists(_settings.endWhen)) QCoreApplication::exit(0);
        if (termAsked == 0) return;
        termAsked = 0;
        record({QStringLiteral("sigterm")});
        if (_settings.ignoreTerm || _ending) return;
        _ending = true;
        if (_settings.endWhen.isEmpty()) {
          QTimer::singleShot(_settings.termDelayMs, [] { QCoreApplication::exit(0); });
        }
      });
      _termWatch.start(10);
    }
  }

 private:
  QString windowName() const {
    return QStringLiteral("IPC_WND") + QString::number(QCoreApplication::applicationPid(), 16);
  }

  void openWindow() {
    QLocalServer::removeServer(windowName());
    if (!_server.listen(windowName())) {
      qWarning("stand_in_host: cannot open the window %s", qPrintable(_server.errorString()));
      QCoreApplication::exit(1);
    }
    _sinceWindowOpened.start();
  }

  void acceptConnections() {
    while (QLocalSocket* socket = _server.nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, socket] {
        _buffers.erase(socket);
        socket->deleteLater();
      });
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { readRequests(socket); });
    }
  }

  void readRequests(QLocalSocket* socket) {
    QByteArray& buffer = _buffers[socket];
    buffer += socket->readAll();
    if (wire::startsWithBadRequest(buffer)) {
      socket->abort();
      return;
    }
    while (auto request = wire::takeRequest(buffer)) {
      const QString text = QString::fromStdU16String(request->text);
      const std::int64_t reply = answer(text);
      record({QStringLiteral("message"), QString::number(request->kind), QString::number(request->byteLength),
              text, QString::number(reply)});
      socket->write(wire::encodeReply(reply));
      socket->flush();
      if (text == QLatin1String("SB MSG CLOSE KRO@0")) {
        _server.close();  // the window disappears
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
      }
    }
  }

  std::int64_t answer(const QString& text) {
    if (text != QLatin1String("SB MSG SYNC IS KRO INITIALIZED@0")) return 1;
    if (_settings.busyAnswers >= 0) return _busyAnswered++ < _settings.busyAnswers ? 1 : 3;
    return _sinceWindowOpened.elapsed() < _settings.busyMs ? 1 : 3;
  }

  void record(const QStringList& fields) {
    if (_settings.recordPath.isEmpty()) return;
    QFile file(_settings.recordPath);
    if (!file.open(QIODevice::Append | QIODevice::Text)) return;
    QTextStream(&file) << fields.join(QLatin1Char('\t')) << '\n';
  }

  static inline volatile std::sig_atomic_t termAsked = 0;

  Settings _settings;
  QTimer _termWatch;
  QTimer _windowWatch;
  bool _ending = false;
  QElapsedTimer _sinceWindowOpened;
  int _busyAnswered = 0;
  // Before the server: the server's sockets report their end to _buffers while the server goes.
  std::map<QLocalSocket*, QByteArray> _buffers;
  QLocalServer _server;
};

int intOption(const QCommandLineParser& parser, const QString& name, int fallback) {
  bool ok = false;
  const int value = parser.value(name).toInt(&ok);
  return ok ? value : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  const QString windowDelay = QStringLiteral("window-delay-ms"), busy = QStringLiteral("busy-ms"),
                lifetime = QStringLiteral("lifetime-ms"), termDelay = QStringLiteral("term-delay-ms"),
                ignoreTerm = QStringLiteral("ignore-sigterm"), recordFile = QStringLiteral("record"),
                windowWhen = QStringLiteral("window-when"), endWhen = QStringLiteral("end-when"),
                busyAnswers = QStringLiteral("busy-answers");
  parser.addOptions(
      {{windowDelay, QStringLiteral("Wait before the window opens."), QStringLiteral("ms")},
       {busy, QStringLiteral("Answer busy this long after the window opens."), QStringLiteral("ms")},
       {busyAnswers, QStringLiteral("Answer busy this many times instead."), QStringLiteral("count")},
       {lifetime, QStringLiteral("End after this long in any case."), QStringLiteral("ms")},
       {termDelay, QStringLiteral("End this long after SIGTERM."), QStringLiteral("ms")},
       {endWhen, QStringLiteral("End after SIGTERM once this file exists."), QStringLiteral("file")},
       {ignoreTerm, QStringLiteral("Run on after SIGTERM.")},
       {windowWhen, QStringLiteral("Open the window once this file exists."), QStringLiteral("file")},
       {recordFile, QStringLiteral("Append arguments and messages to this file."), QStringLiteral("file")}});
  parser.process(app);
  Settings settings;
  settings.windowDelayMs = intOption(parser, windowDelay, settings.windowDelayMs);
  settings.busyMs = intOption(parser, busy, settings.busyMs);
  settings.busyAnswers = intOption(parser, busyAnswers, settings.busyAnswers);
  bool fromEnvironment = false;
  const int lifetimeFromEnvironment =
      qEnvironmentVariableIntValue("WD_STAND_IN_HOST_LIFETIME_MS", &fromEnvironment);
  if (fromEnvironment && lifetimeFromEnvironment > 0) settings.lifetimeMs = lifetimeFromEnvironment;
  settings.lifetimeMs = intOption(parser, lifetime, settings.lifetimeMs);
  settings.termDelayMs = intOption(parser, termDelay, settings.termDelayMs);
  settings.ignoreTerm = parser.isSet(ignoreTerm);
  settings.windowWhen = parser.value(windowWhen);
  settings.endWhen = parser.value(endWhen);
  settings.recordPath = parser.value(recordFile);
  settings.hostArguments = parser.positionalArguments();
#ifdef Q_OS_UNIX
  QTimer ownerWatch;
  if (const int owner = qEnvironmentVariableIntValue("WD_STAND_IN_HOST_OWNER_PID"); owner > 0) {
    const auto ownerGone = [owner] { return ::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH; };
    if (ownerGone()) return 0;
    QObject::connect(&ownerWatch, &QTimer::timeout, [ownerGone] {
      if (ownerGone()) QCoreApplication::exit(0);
    });
    ownerWatch.start(100);
  }
#endif
  StandInHost host(std::move(settings));
  return app.exec();
}
