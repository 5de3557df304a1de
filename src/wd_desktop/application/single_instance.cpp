#include "wd_desktop/application/single_instance.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>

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
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#endif

#include "wd_desktop/logging.h"

namespace wd_desktop {

namespace {

constexpr QByteArrayView showRequest = "show\n";
constexpr QByteArrayView shownAnswer = "shown\n";
// A later start asks again, or tries a removal again, after this pause.
constexpr std::chrono::milliseconds retryPause{50};
// How much later a lock file that nobody keeps is looked at again.
constexpr std::chrono::milliseconds secondLook{100};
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

// One lock file: another file in its place, or one written since, differs. Nothing when there is none.
struct FileId {
  bool regular = false;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written;
  bool operator==(const FileId&) const = default;
};

std::optional<FileId> fileId(const QString& path) {
  namespace fs = std::filesystem;
  const fs::path file = path.toStdString();
  std::error_code error;
  const fs::file_type type = fs::symlink_status(file, error).type();
  if (error || type == fs::file_type::not_found) return std::nullopt;
  if (type != fs::file_type::regular) return FileId{};
  const FileId id{true, fs::file_size(file, error), fs::last_write_time(file, error)};
  return error ? std::nullopt : std::optional(id);
}

enum class Lock { kept, free, removed, impossible };

// Looks at the lock its program keeps on the open lock file. With `remove`, a file nobody keeps is removed
// while this start keeps that lock and the path names that very file, so of racing starts one removes it and
// none a newer file in its place; reading the file suffices. Held or replaced meanwhile: kept or free.
Lock look(const QString& path, bool remove) {
#ifdef _WIN32
  // The holder shares its open file for reading only.
  if (QFile file(path); !file.open(QIODevice::ReadWrite)) return Lock::kept;
  if (!remove) return Lock::free;
  return QFile::remove(path) ? Lock::removed : QFileInfo::exists(path) ? Lock::impossible : Lock::free;
#else
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return remove && errno != ENOENT ? Lock::impossible : Lock::free;
  Lock result = Lock::free;
  struct stat locked {}, named {};
  if (::flock(fd, (remove ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
    result = errno == EWOULDBLOCK || !remove ? Lock::kept : Lock::impossible;
  } else if (remove && ::fstat(fd, &locked) == 0 && ::lstat(name.constData(), &named) == 0 &&
             locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
    if (::unlink(name.constData()) == 0) result = Lock::removed;
    else if (errno != ENOENT) result = Lock::impossible;
  }
  ::close(fd);
  return result;
#endif
}

// What the text of a lock file that nobody keeps tells of why its program is gone (" and " it); empty when
// it tells nothing.
QString textReason(const QString& path) {
  QFile file(path);
  const QList<QByteArray> lines =
      file.open(QIODevice::ReadOnly) ? file.read(lockFileLimit).split('\n') : QList<QByteArray>();
  // The process id, its program, the host name, then (where known) the machine's id and its boot's.
  bool number = false;
  const qint64 pid = lines.value(0).trimmed().toLongLong(&number);
  if (!number || pid <= 0 || lines.size() < 3) return QStringLiteral(" and cannot be read");
  const QByteArray machine = lines.value(3).trimmed(), ourMachine = QSysInfo::machineUniqueId();
  // One machine id stands for one machine whatever its host name.
  if (!machine.isEmpty() && !ourMachine.isEmpty()
          ? machine != ourMachine
          : QString::fromUtf8(lines.value(2)) != QSysInfo::machineHostName()) {
    return QStringLiteral(" and was written on another machine");
  }
  const QByteArray boot = lines.value(4).trimmed(), ourBoot = QSysInfo::bootUniqueId();
  if (!boot.isEmpty() && !ourBoot.isEmpty() && boot != ourBoot) {
    return QStringLiteral(" and was written before this machine started");
  }
  if (pid == QCoreApplication::applicationPid()) return QStringLiteral(" and names this start's own process");
#ifndef _WIN32
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
    return QStringLiteral(" and names a process that has ended");
  }
#endif
#ifdef __linux__
  // The program's file name, as the lock file writes it; nothing where it cannot be read.
  QString program = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
  program = QFileInfo(program.remove(QStringLiteral(" (deleted)"))).fileName();
  if (!program.isEmpty() && program != QString::fromUtf8(lines.value(1))) {
    return QStringLiteral(" and names a process that runs another program");
  }
#endif
  return {};
}

SingleInstance::Claim unguarded(const QString& why) {
  qCWarning(lcWdDesktop).noquote() << why + QStringLiteral("; this run does not keep a second start out");
  return SingleInstance::Claim::unguarded;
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

SingleInstance::Claim SingleInstance::claim(std::chrono::milliseconds wait) {
  std::optional<FileId> seen;    // the lock file nobody kept at the last look
  std::optional<FileId> holder;  // the lock file whose program is asked
  int waits = 0;
  std::chrono::steady_clock::time_point deadline;
  for (;;) {
    const std::optional<FileId> file = fileId(_lockPath);
    if (!file) {
      if (_lock.tryLock(std::chrono::milliseconds(0))) return _listen();
      if (_lock.error() == QLockFile::LockFailedError) continue;  // another start made it first
      return unguarded(QStringLiteral("no lock can be made in %1").arg(folderText(_dataFolder)));
    }
    if (!file->regular)
      return unguarded(QStringLiteral("the lock %1 is no lock file and cannot be removed").arg(_lockPath));
    if (look(_lockPath, false) == Lock::kept) {
      seen.reset();
      // Its program is asked for a whole wait; a program that took the lock meanwhile gets one more.
      if (file != holder && waits++ < 2) deadline = std::chrono::steady_clock::now() + wait;
      holder = file;
      if (millisecondsLeft(deadline) <= 0) return Claim::notAnswering;
      if (_askOnce(deadline) == Asked::shown) return Claim::shown;
    } else if (file != seen) {
      // Nobody keeps it: looked at again a moment later (a start about to lock it, a program removing it).
      seen = file;
      QThread::msleep(secondLook.count());
    } else {
      // Its program is gone, whatever its text says.
      const QString stale =
          QStringLiteral("the lock %1 is kept by no program").arg(_lockPath) + textReason(_lockPath);
      const Lock removal = look(_lockPath, true);
      if (removal == Lock::impossible) return unguarded(stale + QStringLiteral(" but cannot be removed"));
      if (removal != Lock::removed) QThread::msleep(retryPause.count());  // held or replaced meanwhile
      else qCWarning(lcWdDesktop).noquote() << stale + QStringLiteral("; it is taken over");
    }
  }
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
    QThread::msleep(retryPause.count());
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
