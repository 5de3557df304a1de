/*
 * Keeps one running program per data folder. claim() tries the lock file again and again until the
 * deadline. With the lock it writes who holds it and starts a local server named after the folder.
 * While another process holds it, claim() connects to that server, sends the show request and
 * waits for the answer. The running side takes in exactly the request on each connection and
 * queues the socket. The queue is answered once onShowRequested has set a show callback.
 * stopAnswering drops the callback, the queue and the server.
 */
#include "wd_desktop/application/single_instance.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include "wd_desktop/logging.h"

namespace wd_desktop {

namespace {

// Both sides compare whole texts: a request or answer counts only once all its bytes have come,
// newline included.
constexpr QByteArrayView showRequest = "show\n";
constexpr QByteArrayView shownAnswer = "shown\n";
// A later start asks again after this pause.
constexpr std::chrono::milliseconds retryPause{50};

// If canonicalising fails, the path as given is used, so a server name is still made from it.
QString folderText(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::weakly_canonical(folder, error);
  return QString::fromStdString((error ? folder : absolute).string());
}

// Clamped at zero: Qt's waitFor calls take -1 as "no timeout", so a passed deadline must never
// become negative.
int millisecondsLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

SingleInstance::Claim unguarded(const QString& why) {
  qCWarning(lcWdDesktop).noquote() << why + QStringLiteral("; this run does not keep a second start out");
  return SingleInstance::Claim::unguarded;
}

}  // namespace

SingleInstance::SingleInstance(std::filesystem::path dataFolder, SingleInstanceOptions options,
                               QObject* parent)
    : QObject(parent),
      _dataFolder(std::move(dataFolder)),
      _lock(_dataFolder / lockFileName, std::move(options.between)),
      _connectionLimit(options.connectionLimit) {}

// The name is "wd_desktop-" plus the first 16 hex digits of the SHA-256 of the folder's path. On
// Windows it stays a bare name; elsewhere it becomes a path in the runtime folder, or the
// temporary folder when there is none.
QString SingleInstance::serverName(const std::filesystem::path& dataFolder) {
  const QByteArray hash =
      QCryptographicHash::hash(folderText(dataFolder).toUtf8(), QCryptographicHash::Sha256);
  const QString name = QStringLiteral("wd_desktop-") + QString::fromLatin1(hash.toHex().left(16));
#ifdef _WIN32
  return name;
#else
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return QDir(folder).filePath(name);
#endif
}

// Each pass takes the lock anew, since its holder may end between asks. A failed ask pauses 50 ms
// and loops, so the lock and the socket are tried by turns until the deadline has passed.
SingleInstance::Claim SingleInstance::claim(std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const LockFile::State state = _lock.lock();
    if (state == LockFile::State::unusable) {
      return unguarded(QStringLiteral("no lock can be kept at %1 (%2)")
                           .arg(QString::fromStdString((_dataFolder / lockFileName).string()),
                                QString::fromLocal8Bit(_lock.problem().c_str())));
    }
    if (state == LockFile::State::locked) {
      // For people to read: the process, its program and the host.
      _lock.write(QStringLiteral("%1\n%2\n%3\n")
                      .arg(QCoreApplication::applicationPid())
                      .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                           QSysInfo::machineHostName())
                      .toStdString());
      return _listen();
    }
    // Checked before asking, so a wait of zero gives notAnswering without any connection.
    if (millisecondsLeft(deadline) <= 0) return Claim::notAnswering;
    if (_askOnce(deadline) == Asked::shown) return Claim::shown;
  }
}

SingleInstance::Claim SingleInstance::_listen() {
  const QString name = serverName(_dataFolder);
  // A socket left by a program that ended without closing it; the lock says none runs now.
  QLocalServer::removeServer(name);
  _server = std::make_unique<QLocalServer>();
  _server->setSocketOptions(QLocalServer::UserAccessOption);
  // A failed listen is only logged: the lock is still held, so the run stays ours.
  if (!_server->listen(name)) {
    qCWarning(lcWdDesktop).noquote() << "a later start cannot reach this program:" << _server->errorString();
  }
  connect(_server.get(), &QLocalServer::newConnection, this, &SingleInstance::_accept);
  return Claim::ours;
}

SingleInstance::Asked SingleInstance::_askOnce(const std::chrono::steady_clock::time_point& deadline) {
  QLocalSocket socket;
  socket.connectToServer(serverName(_dataFolder));
  // A server that is missing or not yet listening is retried after the pause.
  if (!socket.waitForConnected(millisecondsLeft(deadline))) {
    QThread::msleep(retryPause.count());
    return Asked::noAnswer;
  }
  socket.write(showRequest.data(), showRequest.size());
  (void)socket.waitForBytesWritten(millisecondsLeft(deadline));
  // The running program answers once its window is shown; one that is ending drops the request.
  QByteArray answer;
  // Reads in slices of at most 100 ms so the deadline is checked between them. The loop ends when
  // the answer is complete, the connection closes or time runs out.
  while (socket.state() == QLocalSocket::ConnectedState && answer.size() < shownAnswer.size() &&
         millisecondsLeft(deadline) > 0) {
    (void)socket.waitForReadyRead(std::min(millisecondsLeft(deadline), 100));
    answer += socket.read(shownAnswer.size() - answer.size());
  }
  // Picks up bytes that were already buffered when the running side closed the connection.
  answer += socket.read(std::max<qint64>(0, shownAnswer.size() - answer.size()));
  if (answer == shownAnswer.toByteArray()) return Asked::shown;
  socket.abort();
  QThread::msleep(retryPause.count());
  return Asked::noAnswer;
}

void SingleInstance::_accept() {
  while (QLocalSocket* socket = _server->nextPendingConnection()) {
    // Only the request is taken in; whatever follows stays with the sender.
    socket->setReadBufferSize(showRequest.size());
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { _read(socket); });
    // A later start waits no longer than this for its answer; a connection that lasts longer is dropped.
    QTimer::singleShot(_connectionLimit, socket, [socket] {
      socket->abort();
      socket->deleteLater();
    });
    // Bytes that came before readyRead was connected raise no new signal, so they are read here.
    if (socket->bytesAvailable() > 0) _read(socket);
  }
}

void SingleInstance::_read(QLocalSocket* socket) {
  // Peeked, not read: a request split over several arrivals is checked again as a whole each time.
  // For example "sh" waits for more, while "shx" is dropped.
  const QByteArray got = socket->peek(showRequest.size());
  if (!showRequest.startsWith(got)) {
    socket->abort();
    socket->deleteLater();
    return;
  }
  if (got.size() < showRequest.size()) return;
  (void)socket->read(showRequest.size());
  // The request is complete; later bytes must not start another read.
  disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
  _waiting.emplace_back(socket);
  _serveWaiting();
}

void SingleInstance::onShowRequested(std::function<bool()> show) {
  _show = std::move(show);
  _serveWaiting();
}

void SingleInstance::_serveWaiting() {
  // While the program starts, requests wait for its window.
  if (!_show) return;
  // The queue is taken out whole before serving, so entries added meanwhile go to a fresh list.
  const std::vector<QPointer<QLocalSocket>> waiting = std::exchange(_waiting, {});
  for (const QPointer<QLocalSocket>& socket : waiting) {
    // Sockets already deleted by the connection limit or by a disconnect are null here and
    // skipped.
    if (socket.isNull() || socket->state() != QLocalSocket::ConnectedState) continue;
    if (_show()) {
      qCInfo(lcWdDesktop) << "a later start asked for the window; it is brought to the front";
      socket->write(shownAnswer.data(), shownAnswer.size());
      socket->flush();
      // Unlike abort, this lets the written answer go out first; the socket is then deleted
      // through its disconnected signal.
      socket->disconnectFromServer();
    } else {
      qCInfo(lcWdDesktop) << "a later start asked for the window, but there is none to show";
      socket->abort();
      socket->deleteLater();
    }
  }
}

void SingleInstance::stopAnswering() {
  // With no callback, requests that come later are neither queued here nor answered.
  _show = nullptr;
  _waiting.clear();
  // Closing the server drops its connections; new ones are refused.
  _server.reset();
}

}  // namespace wd_desktop
