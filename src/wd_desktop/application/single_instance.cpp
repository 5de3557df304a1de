#include "wd_desktop/application/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include "wd_desktop/logging.h"

namespace wd_desktop {

namespace {

constexpr QByteArrayView showRequest = "show\n";
constexpr QByteArrayView shownAnswer = "shown\n";

QString folderText(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::weakly_canonical(folder, error);
  return QString::fromStdString((error ? folder : absolute).string());
}

}  // namespace

SingleInstance::SingleInstance(std::filesystem::path dataFolder, QObject* parent)
    : QObject(parent),
      _dataFolder(std::move(dataFolder)),
      _lock(QString::fromStdString((_dataFolder / lockFileName).string())) {
  // Held for the whole run: only a lock whose program is gone is stale, never one by its age.
  _lock.setStaleLockTime(std::chrono::milliseconds(0));
}

SingleInstance::~SingleInstance() {
  _server.reset();
  if (_lock.isLocked()) _lock.unlock();
}

QString SingleInstance::serverName(const std::filesystem::path& dataFolder) {
  const QByteArray hash = QCryptographicHash::hash(folderText(dataFolder).toUtf8(), QCryptographicHash::Sha256);
  const QString name = QStringLiteral("wd_desktop-") + QString::fromLatin1(hash.toHex().left(16));
#ifdef _WIN32
  return name;
#else
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return QDir(folder).filePath(name);
#endif
}

SingleInstance::Claim SingleInstance::claim() {
  if (!_lock.tryLock(std::chrono::milliseconds(0))) {
    if (_lock.error() == QLockFile::LockFailedError) return Claim::heldElsewhere;
    qCWarning(lcWdDesktop).noquote() << "no lock can be made in" << QString::fromStdString(_dataFolder.string())
                                     << "; this run does not keep a second start out";
    return Claim::unguarded;
  }
  const QString name = serverName(_dataFolder);
  // A socket left by a program that ended without closing it; the lock says none runs now.
  QLocalServer::removeServer(name);
  _server = std::make_unique<QLocalServer>();
  _server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!_server->listen(name)) {
    qCWarning(lcWdDesktop).noquote() << "a later start cannot reach this program:" << _server->errorString();
  }
  connect(_server.get(), &QLocalServer::newConnection, this, &SingleInstance::_answer);
  return Claim::ours;
}

void SingleInstance::_answer() {
  while (QLocalSocket* socket = _server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->peek(showRequest.size()).startsWith(showRequest)) return;
      socket->read(showRequest.size());
      qCInfo(lcWdDesktop) << "a later start asked for the window; it is brought to the front";
      if (_show) _show();
      socket->write(shownAnswer.data(), shownAnswer.size());
      socket->flush();
      socket->disconnectFromServer();
    });
  }
}

bool SingleInstance::askToShowWindow(std::chrono::milliseconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  const auto left = [&] {
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count()));
  };
  const QString name = serverName(_dataFolder);
  // The running program listens right after it takes the lock; a start in between tries again.
  while (left() > 0) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(left())) {
      QThread::msleep(50);
      continue;
    }
    socket.write(showRequest.data(), showRequest.size());
    socket.waitForBytesWritten(left());
    QByteArray answer;
    while (!answer.contains(shownAnswer.data()) && socket.waitForReadyRead(left())) answer += socket.readAll();
    answer += socket.readAll();
    return answer.contains(shownAnswer.data());
  }
  return false;
}

}  // namespace wd_desktop
