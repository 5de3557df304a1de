#pragma once
// The host platform off Windows: the host's message window is a local socket server named like the
// window, a copy-data message is one request on it (portable_copy_data.h), and the host process is a
// configured program started with an argument list, never through a shell.

#include <chrono>
#include <map>

#include <QString>
#include <QStringList>

#include "wd_desktop/win32/host_platform.h"

namespace wd_desktop {

class PortableHostPlatform : public IHostPlatform {
 public:
  struct Options {
    // Run in place of the command line's program; found on the search path when it has no directory.
    QString program = QStringLiteral("Kro.exe");
    // Put before the host's own arguments (a stand-in host's settings).
    QStringList leadingArguments;
    // How long a connection and a reply may take.
    std::chrono::milliseconds replyTimeout{2000};
  };

  // The program from the environment variable of this name, when it is set.
  static constexpr const char* programVariable = "WD_HOST_PROGRAM";
  static Options optionsFromEnvironment();

  explicit PortableHostPlatform(Options options);

  std::uint32_t startProcess(const HostCommandLine& commandLine) override;
  // A window exists while a server listens under its name. A name keeps its handle for the whole run.
  WindowHandle findWindow(const std::u16string& windowName) override;
  std::int64_t sendCopyData(WindowHandle window, const CopyData& message) override;
  bool isProcessRunning(std::uint32_t processId) override;
  // SIGTERM, and SIGKILL; each only while the process is still the one started here.
  void endProcess(std::uint32_t processId) override;
  void killProcess(std::uint32_t processId) override;

 private:
  void _signal(std::uint32_t processId, bool kill);
  Options _options;
  std::map<std::u16string, WindowHandle> _handles;
  // The processes started here, each with what tells it from a later process of the same id.
  std::map<std::uint32_t, QByteArray> _started;
};

}  // namespace wd_desktop
