#pragma once
// The host suite's desktop side as the companion reaches it: start the host's
// background process, find its message window by name, send that window a copy-data message and get the
// reply. ExeOpener works only through this interface. The Windows implementation calls the Windows API;
// the portable one starts a program and talks to local sockets named like the window.
// Plain C++ without Qt, so that the Windows implementation needs nothing but <windows.h>.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wd_desktop {

// A window's handle; 0 is no window.
using WindowHandle = std::intptr_t;

// One switch of the host's command line: "/" + name + ":" + value. A quoted value stands between
// double quotes on a Windows command line.
struct HostSwitch {
  std::u16string name;
  std::u16string value;
  bool quoted = true;

  bool operator==(const HostSwitch&) const = default;
};

struct HostCommandLine {
  // The first word of a Windows command line; the portable platform runs its own program instead.
  std::u16string program;
  std::vector<HostSwitch> switches;

  // The arguments the host process receives, one per switch ("/Benutzer:anna"), without the program.
  std::vector<std::u16string> arguments() const;
  // The program and the switches separated by blanks, each quoted value quoted by the rules Windows
  // uses to split a command line (backslashes before a quote doubled, a quote escaped), so that the
  // host receives exactly arguments().
  std::u16string windowsCommandLine() const;

  bool operator==(const HostCommandLine&) const = default;
};

// A value between double quotes that Windows' command-line splitter reads back unchanged.
std::u16string quoteWindowsArgument(const std::u16string& value);

// What a WM_COPYDATA message carries: dwData and the text that lpData points to.
struct CopyData {
  std::uintptr_t kind = 0;  // dwData
  std::u16string text;      // without its terminating zero

  // cbData: the byte length of the UTF-16 text with its terminating zero.
  std::uint32_t cbData() const { return static_cast<std::uint32_t>(2 * (text.size() + 1)); }

  bool operator==(const CopyData&) const = default;
};

class IHostPlatform {
 public:
  virtual ~IHostPlatform() = default;
  // Starts the host process; the process id that process creation reported, 0 when it failed.
  virtual std::uint32_t startProcess(const HostCommandLine& commandLine) = 0;
  // The window of that name, 0 when there is none.
  virtual WindowHandle findWindow(const std::u16string& windowName) = 0;
  // Sends the message to the window and waits for its reply; 0 when nothing answered.
  virtual std::int64_t sendCopyData(WindowHandle window, const CopyData& message) = 0;
  // Whether a process that startProcess reported still runs; false for one it did not start.
  virtual bool isProcessRunning(std::uint32_t processId) = 0;
  // Asks a process that startProcess reported to end, when it still runs (Windows: ends it at once).
  virtual void endProcess(std::uint32_t processId) = 0;
  // Ends a process that startProcess reported at once, when it still runs.
  virtual void killProcess(std::uint32_t processId) = 0;
};

// The platform of this system: the Windows API on Windows, local sockets and a started program elsewhere.
std::shared_ptr<IHostPlatform> defaultHostPlatform();

#ifdef _WIN32
std::shared_ptr<IHostPlatform> makeWindowsHostPlatform();
#endif

}  // namespace wd_desktop
