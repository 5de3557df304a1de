#include "wd_desktop/win32/portable_host_platform.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>

#include "wd_desktop/logging.h"
#include "wd_desktop/win32/portable_copy_data.h"

namespace wd_desktop {

namespace {

int remainingMilliseconds(const QDeadlineTimer& deadline) {
  return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

}  // namespace

PortableHostPlatform::Options PortableHostPlatform::optionsFromEnvironment() {
  Options options;
  const QString program =
      QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(programVariable));
  if (!program.isEmpty()) options.program = program;
  return options;
}

PortableHostPlatform::PortableHostPlatform(Options options) : _options(std::move(options)) {}

std::uint32_t PortableHostPlatform::startProcess(const HostCommandLine& commandLine) {
  QStringList arguments = _options.leadingArguments;
  for (const auto& argument : commandLine.arguments()) arguments << QString::fromStdU16String(argument);
  QProcess process;
  process.setProgram(_options.program);
  process.setArguments(arguments);
  qint64 processId = 0;
  // Detached: the companion never waits for the host process nor ends it.
  if (!process.startDetached(&processId)) {
    qCWarning(lcWdDesktop) << "Could not start the host program" << _options.program;
    return 0;
  }
  return static_cast<std::uint32_t>(processId);
}

WindowHandle PortableHostPlatform::findWindow(const std::u16string& windowName) {
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdU16String(windowName));
  if (!socket.waitForConnected(static_cast<int>(_options.replyTimeout.count()))) return 0;
  socket.disconnectFromServer();
  auto [entry, added] = _handles.try_emplace(windowName, static_cast<WindowHandle>(_handles.size() + 1));
  return entry->second;
}

std::int64_t PortableHostPlatform::sendCopyData(WindowHandle window, const CopyData& message) {
  const std::u16string* name = nullptr;
  for (const auto& [windowName, handle] : _handles) {
    if (handle == window) name = &windowName;
  }
  if (name == nullptr) return 0;

  const QDeadlineTimer deadline(_options.replyTimeout);
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdU16String(*name));
  if (!socket.waitForConnected(remainingMilliseconds(deadline))) return 0;
  socket.write(portable_copy_data::encodeRequest(message));
  socket.flush();
  QByteArray reply;
  while (reply.size() < portable_copy_data::replySize) {
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(remainingMilliseconds(deadline))) break;
    reply += socket.read(portable_copy_data::replySize - reply.size());
  }
  socket.disconnectFromServer();
  const auto value = portable_copy_data::decodeReply(reply);
  if (!value) qCWarning(lcWdDesktop) << "The host window gave no reply to a message of kind" << message.kind;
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
