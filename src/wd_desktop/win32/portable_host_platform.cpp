/*
 * Implements the host platform without the Windows API. startProcess runs the configured program
 * detached, passing the leading arguments and then the switches, and records each id with its
 * start time. isProcessRunning, endProcess and killProcess act only on recorded ids whose start
 * time still matches. findWindow probes for a local socket server under the window's name and
 * hands out a per-name handle. sendCopyData maps the handle back to the name, opens a fresh
 * connection, writes one request and reads the 8-byte reply, all within one replyTimeout.
 */
#include "wd_desktop/win32/portable_host_platform.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>

#include "wd_desktop/logging.h"
#include "wd_desktop/win32/portable_copy_data.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

namespace wd_desktop {

namespace {

// A passed deadline gives 0 rather than a negative time, because Qt's waitFor calls treat -1 as
// waiting forever.
int remainingMilliseconds(const QDeadlineTimer& deadline) {
  return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

// The fields of /proc/<id>/stat after the command's closing parenthesis; empty where there is no such file.
QByteArray procStatFields(std::uint32_t processId) {
  QFile file(QStringLiteral("/proc/%1/stat").arg(processId));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray stat = file.readAll();
  // The last ')' is searched because the command name may itself contain ')' or blanks. In "42 (a)
  // b) S 1 …", mid(close + 2) skips ") " and yields "S 1 …".
  const qsizetype close = stat.lastIndexOf(')');
  return close < 0 ? QByteArray() : stat.mid(close + 2);
}

// The process's start time where the system tells it (so that a later process of the same id is not
// taken for it), else the empty text.
QByteArray startTimeOf(std::uint32_t processId) {
  // Where /proc is missing, the start time is empty both when the process is started and when it
  // is checked. The comparison in isProcessRunning then always matches, and only the kill test
  // decides.
  const QList<QByteArray> fields = procStatFields(processId).split(' ');
  // After the command: state, then the start time is the 20th field.
  return fields.size() > 19 ? fields[19] : QByteArray();
}

// A zombie still passes kill(pid, 0), so its state letter 'Z' is checked as well.
bool isZombie(std::uint32_t processId) { return procStatFields(processId).startsWith('Z'); }

}  // namespace

PortableHostPlatform::Options PortableHostPlatform::optionsFromEnvironment() {
  Options options;
  const QString program =
      QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(programVariable));
  // An unset or empty variable keeps the default program.
  if (!program.isEmpty()) options.program = program;
  return options;
}

PortableHostPlatform::PortableHostPlatform(Options options) : _options(std::move(options)) {}

std::uint32_t PortableHostPlatform::startProcess(const HostCommandLine& commandLine) {
  // The leading arguments come first. The command line's program is ignored, because
  // _options.program runs instead.
  QStringList arguments = _options.leadingArguments;
  for (const auto& argument : commandLine.arguments()) arguments << QString::fromStdU16String(argument);
  QProcess process;
  process.setProgram(_options.program);
  process.setArguments(arguments);
  qint64 processId = 0;
  // Detached: the host outlives the companion unless it is ended through endProcess or killProcess.
  if (!process.startDetached(&processId)) {
    qCWarning(lcWdDesktop) << "Could not start the host program" << _options.program;
    return 0;
  }
  const auto id = static_cast<std::uint32_t>(processId);
  // The start time is read right after the start. If the process has already ended, the empty text
  // is stored.
  _started[id] = startTimeOf(id);
  return id;
}

bool PortableHostPlatform::isProcessRunning(std::uint32_t processId) {
#ifdef Q_OS_UNIX
  const auto started = _started.find(processId);
  // Ids that startProcess did not record are refused. Id 0 is excluded because kill(0, …)
  // addresses the whole process group.
  if (started == _started.end() || processId == 0) return false;
  // Signal 0 delivers nothing; it only tests whether the id can be signalled.
  if (::kill(static_cast<pid_t>(processId), 0) != 0 || isZombie(processId)) return false;
  return startTimeOf(processId) == started->second;
#else
  (void)processId;
  // Without Unix signals no process counts as running, so endProcess and killProcess do nothing.
  return false;
#endif
}

// SIGKILL when `kill`, else SIGTERM; only while the process is still the one this program started.
void PortableHostPlatform::_signal(std::uint32_t processId, [[maybe_unused]] bool kill) {
#ifdef Q_OS_UNIX
  // The same check as isProcessRunning keeps a signal from reaching a later process that reuses
  // the id.
  if (!isProcessRunning(processId)) return;
  ::kill(static_cast<pid_t>(processId), kill ? SIGKILL : SIGTERM);
#else
  (void)processId;
#endif
}

void PortableHostPlatform::endProcess(std::uint32_t processId) { _signal(processId, false); }

void PortableHostPlatform::killProcess(std::uint32_t processId) { _signal(processId, true); }

WindowHandle PortableHostPlatform::findWindow(const std::u16string& windowName) {
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdU16String(windowName));
  // The connection only probes whether a server listens and is dropped at once; sendCopyData
  // connects again.
  if (!socket.waitForConnected(static_cast<int>(_options.replyTimeout.count()))) return 0;
  socket.disconnectFromServer();
  // try_emplace keeps a name's existing handle. Entries are never removed, so size + 1 is always
  // new and never 0: the first name gets 1, the second 2.
  auto [entry, added] = _handles.try_emplace(windowName, static_cast<WindowHandle>(_handles.size() + 1));
  return entry->second;
}

std::int64_t PortableHostPlatform::sendCopyData(WindowHandle window, const CopyData& message) {
  const std::u16string* name = nullptr;
  // A handle that findWindow never returned, including 0, leaves name null and yields 0 without
  // connecting.
  for (const auto& [windowName, handle] : _handles) {
    if (handle == window) name = &windowName;
  }
  if (name == nullptr) return 0;

  // One deadline covers both the connect and every wait for the reply, so the whole exchange takes
  // at most replyTimeout.
  const QDeadlineTimer deadline(_options.replyTimeout);
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdU16String(*name));
  if (!socket.waitForConnected(remainingMilliseconds(deadline))) return 0;
  socket.write(portable_copy_data::encodeRequest(message));
  socket.flush();
  QByteArray reply;
  // The loop reads at most the bytes still missing from the 8-byte reply. It stops early once the
  // deadline passes with nothing to read.
  while (reply.size() < portable_copy_data::replySize) {
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(remainingMilliseconds(deadline))) break;
    reply += socket.read(portable_copy_data::replySize - reply.size());
  }
  socket.disconnectFromServer();
  const auto value = portable_copy_data::decodeReply(reply);
  if (!value) qCWarning(lcWdDesktop) << "The host window gave no reply to a message of kind" << message.kind;
  // A short or missing reply gives 0, the same value as no answer on Windows.
  return value.value_or(0);
}

std::shared_ptr<IHostPlatform> defaultHostPlatform() {
#ifdef _WIN32
  return makeWindowsHostPlatform();
#else
  return std::make_shared<PortableHostPlatform>(PortableHostPlatform::optionsFromEnvironment());
#endif
}

}  // namespace wd_desktop
