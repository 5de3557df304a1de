#include "wd_desktop/application/single_instance.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#ifndef _WIN32
#include <sys/types.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#endif

#include "wd_desktop/logging.h"

namespace wd_desktop {

namespace {

constexpr QByteArrayView showRequest = "show\n";
constexpr QByteArrayView shownAnswer = "shown\n";
// A later start tries the lock again this often while no answer comes.
constexpr std::chrono::milliseconds retryPause{50};
// A lock file is a few short lines; what is longer is not one.
constexpr qint64 lockFileLimit = 4096;

QString folderText(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::weakly_canonical(folder, error);
  return QString::fromStdString((error ? folder : absolute).string());
}

int millisecondsLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

void pause(std::chrono::steady_clock::time_point deadline) {
  QThread::msleep(static_cast<unsigned long>(std::min<int>(millisecondsLeft(deadline), retryPause.count())));
}

#ifndef _WIN32
bool processRuns(qint64 pid) {
  const auto id = static_cast<pid_t>(pid);
  if (id <= 0 || static_cast<qint64>(id) != pid) return false;
  return ::kill(id, 0) == 0 || errno == EPERM;
}
#endif

#ifdef __linux__
// Whether the process runs the program the lock names; nothing when that cannot be told.
std::optional<bool> processRunsProgram(qint64 pid, const QString& program) {
  const std::string folder = "/proc/" + std::to_string(pid);
  std::optional<bool> runs;
  char target[4096];
  const ssize_t length = ::readlink((folder + "/exe").c_str(), target, sizeof(target) - 1);
  if (length > 0) {
    QString name = QFileInfo(QString::fromLocal8Bit(target, length)).fileName();
    name.remove(QStringLiteral(" (deleted)"));
    if (name == program) return true;
    runs = false;
  }
  // The kernel's name of the process: the file it was started as, cut to 15 characters.
  QFile comm(QString::fromStdString(folder + "/comm"));
  if (comm.open(QIODevice::ReadOnly)) {
    const QString name = QString::fromLocal8Bit(comm.readAll()).trimmed();
    if (!name.isEmpty()) return name == program.left(15);
  }
  return runs;
}
#endif

// Why no running program stands behind the lock file; nothing when one may. `gone` when there is none.
struct Judgement {
  std::optional<QString> stale;
  bool gone = false;
};

Judgement judge(const QString& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path.toStdString(), error);
  if (status.type() == fs::file_type::not_found) return {.gone = true};
  if (error || status.type() != fs::file_type::regular) return {.stale = QStringLiteral("is no lock file")};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {.stale = QStringLiteral("cannot be read")};
  const QList<QByteArray> lines = file.read(lockFileLimit).split('\n');
  // The process id, its program, the host name, then (where known) the machine's id and its boot's.
  bool number = false;
  const qint64 pid = lines.value(0).trimmed().toLongLong(&number);
  if (!number || pid <= 0 || lines.size() < 3) return {.stale = QStringLiteral("cannot be read")};
  const QString program = QString::fromUtf8(lines.value(1));
  const QString host = QString::fromUtf8(lines.value(2));
  if (host != QSysInfo::machineHostName()) return {.stale = QStringLiteral("was written on another machine")};
  const QByteArray machine = lines.value(3).trimmed();
  const QByteArray ourMachine = QSysInfo::machineUniqueId();
  if (!machine.isEmpty() && !ourMachine.isEmpty() && machine != ourMachine) {
    return {.stale = QStringLiteral("was written on another machine")};
  }
  const QByteArray boot = lines.value(4).trimmed();
  const QByteArray ourBoot = QSysInfo::bootUniqueId();
  if (!boot.isEmpty() && !ourBoot.isEmpty() && boot != ourBoot) {
    return {.stale = QStringLiteral("was written before this machine started")};
  }
  if (pid == QCoreApplication::applicationPid())
    return {.stale = QStringLiteral("names this start's own process")};
#ifndef _WIN32
  if (!processRuns(pid)) return {.stale = QStringLiteral("names a process that has ended")};
#endif
#ifdef __linux__
  if (processRunsProgram(pid, program) == false) {
    return {.stale = QStringLiteral("names a process that runs another program")};
  }
#else
  (void)program;
#endif
  return {};
}

}  // namespace

SingleInstance::SingleInstance(std::filesystem::path dataFolder, QObject* parent,
                               std::chrono::milliseconds connectionLimit)
    : QObject(parent),
      _dataFolder(std::move(dataFolder)),
      _lockPath(QString::fromStdString((_dataFolder / lockFileName).string())),
      _lock(_lockPath),
      _connectionLimit(connectionLimit) {
  // Held for the whole run: only a lock whose program is gone is stale, never one by its age.
  _lock.setStaleLockTime(std::chrono::milliseconds(0));
}

SingleInstance::~SingleInstance() {
  _server.reset();
  if (_lock.isLocked()) _lock.unlock();
}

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

SingleInstance::Lock SingleInstance::_tryLock() {
  if (_lock.tryLock(std::chrono::milliseconds(0))) return Lock::ours;
  if (_lock.error() == QLockFile::LockFailedError) return Lock::held;
  qCWarning(lcWdDesktop).noquote() << "no lock can be made in" << QString::fromStdString(_dataFolder.string())
                                   << "; this run does not keep a second start out";
  return Lock::unguarded;
}

SingleInstance::Claim SingleInstance::claim(std::chrono::milliseconds wait) {
  // A lock left behind that the lock file's own check takes over at once is named in the log too.
  const Judgement before = judge(_lockPath);
  // A lock taken over by another start meanwhile is asked again, a few times at most.
  bool first = true;
  for (int round = 0; round < 3; ++round) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;; first = false) {
      switch (_tryLock()) {
        case Lock::ours:
          if (first && before.stale) {
            qCWarning(lcWdDesktop).noquote()
                << QStringLiteral("the lock %1 %2; it is taken over").arg(_lockPath, *before.stale);
          }
          return _listen();
        case Lock::unguarded:
          return Claim::unguarded;
        case Lock::held:
          break;
      }
      if (millisecondsLeft(deadline) <= 0) break;
      if (_askOnce(deadline) == Asked::shown) return Claim::shown;
    }

    // No answer within the wait: take over a lock that no running program stands behind, under a lock of its
    // own so that two starts never both do.
    if (const Judgement holder = judge(_lockPath); !holder.stale && !holder.gone) return Claim::notAnswering;
    QLockFile takeover(_lockPath + QStringLiteral(".takeover"));
    // Held for a moment only; one left by a crash counts as stale after the lock file's default time.
    (void)takeover.tryLock(std::chrono::milliseconds(1000));
    const Judgement judged = judge(_lockPath);
    if (judged.gone) continue;
    if (!judged.stale) continue;  // another start took it over: ask that one
    if (!_lock.removeStaleLockFile() && !judge(_lockPath).gone) {
      qCWarning(lcWdDesktop).noquote()
          << QStringLiteral("the lock %1 %2 and cannot be removed; this run does not keep a second start out")
                 .arg(_lockPath, *judged.stale);
      return Claim::unguarded;
    }
    switch (_tryLock()) {
      case Lock::ours:
        qCWarning(lcWdDesktop).noquote()
            << QStringLiteral("the lock %1 %2; it is taken over").arg(_lockPath, *judged.stale);
        return _listen();
      case Lock::unguarded:
        return Claim::unguarded;
      case Lock::held:
        break;  // a start in between holds it now: ask that one
    }
  }
  return Claim::notAnswering;
}

SingleInstance::Claim SingleInstance::_listen() {
  const QString name = serverName(_dataFolder);
  // A socket left by a program that ended without closing it; the lock says none runs now.
  QLocalServer::removeServer(name);
  _server = std::make_unique<QLocalServer>();
  _server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!_server->listen(name)) {
    qCWarning(lcWdDesktop).noquote() << "a later start cannot reach this program:" << _server->errorString();
  }
  connect(_server.get(), &QLocalServer::newConnection, this, &SingleInstance::_accept);
  return Claim::ours;
}

SingleInstance::Asked SingleInstance::_askOnce(const std::chrono::steady_clock::time_point& deadline) {
  QLocalSocket socket;
  socket.connectToServer(serverName(_dataFolder));
  if (!socket.waitForConnected(millisecondsLeft(deadline))) {
    pause(deadline);
    return Asked::noAnswer;
  }
  socket.write(showRequest.data(), showRequest.size());
  (void)socket.waitForBytesWritten(millisecondsLeft(deadline));
  // The running program answers once its window is shown; one that is ending drops the request.
  QByteArray answer;
  while (socket.state() == QLocalSocket::ConnectedState && answer.size() < shownAnswer.size() &&
         millisecondsLeft(deadline) > 0) {
    (void)socket.waitForReadyRead(std::min(millisecondsLeft(deadline), 100));
    answer += socket.read(shownAnswer.size() - answer.size());
  }
  answer += socket.read(std::max<qint64>(0, shownAnswer.size() - answer.size()));
  if (answer == shownAnswer.toByteArray()) return Asked::shown;
  socket.abort();
  pause(deadline);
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
    if (socket->bytesAvailable() > 0) _read(socket);
  }
}

void SingleInstance::_read(QLocalSocket* socket) {
  const QByteArray got = socket->peek(showRequest.size());
  if (!showRequest.startsWith(got)) {
    socket->abort();
    socket->deleteLater();
    return;
  }
  if (got.size() < showRequest.size()) return;
  (void)socket->read(showRequest.size());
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
  const std::vector<QPointer<QLocalSocket>> waiting = std::exchange(_waiting, {});
  for (const QPointer<QLocalSocket>& socket : waiting) {
    if (socket.isNull() || socket->state() != QLocalSocket::ConnectedState) continue;
    if (_show()) {
      qCInfo(lcWdDesktop) << "a later start asked for the window; it is brought to the front";
      socket->write(shownAnswer.data(), shownAnswer.size());
      socket->flush();
      socket->disconnectFromServer();
    } else {
      qCInfo(lcWdDesktop) << "a later start asked for the window, but there is none to show";
      socket->abort();
      socket->deleteLater();
    }
  }
}

void SingleInstance::stopAnswering() {
  _show = nullptr;
  _waiting.clear();
  // Closing the server drops its connections; new ones are refused.
  _server.reset();
}

}  // namespace wd_desktop
