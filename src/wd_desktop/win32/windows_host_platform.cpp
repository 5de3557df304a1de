// The host platform on Windows: process creation, window lookup and WM_COPYDATA.
// Plain C++ over <windows.h>; built only on Windows. On other systems a ctest test checks that it compiles
// with the MinGW-w64 cross compiler.

#ifdef _WIN32

#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>

#include "wd_desktop/win32/host_platform.h"

namespace wd_desktop {

namespace {

// CREATE_DEFAULT_ERROR_MODE with NORMAL_PRIORITY_CLASS.
constexpr DWORD kCreationFlags = CREATE_DEFAULT_ERROR_MODE | NORMAL_PRIORITY_CLASS;
static_assert(kCreationFlags == 0x04000020);

// A zero-terminated copy of the text in memory of its own (CreateProcessW may write into its command line).
std::unique_ptr<wchar_t[]> wideBuffer(const std::u16string& text) {
  auto buffer = std::make_unique<wchar_t[]>(text.size() + 1);  // zero-filled
  std::transform(text.begin(), text.end(), buffer.get(), [](char16_t c) { return static_cast<wchar_t>(c); });
  return buffer;
}

class WindowsHostPlatform final : public IHostPlatform {
 public:
  WindowsHostPlatform() = default;
  WindowsHostPlatform(const WindowsHostPlatform&) = delete;
  WindowsHostPlatform& operator=(const WindowsHostPlatform&) = delete;
  ~WindowsHostPlatform() override {
    for (const auto& [id, process] : _processes) CloseHandle(process);
  }

  std::uint32_t startProcess(const HostCommandLine& commandLine) override {
    // Each block lives only around the call that needs it.
    auto processInformation = std::make_unique<PROCESS_INFORMATION>();  // zero-filled
    auto startupInfo = std::make_unique<STARTUPINFOW>();                // zero-filled
    GetStartupInfoW(startupInfo.get());  // the host starts with the companion's own start-up settings
    auto line = wideBuffer(commandLine.windowsCommandLine());
    // No application name: Windows finds the program by its search for the first word of the line.
    CreateProcessW(nullptr, line.get(), nullptr, nullptr, FALSE, kCreationFlags, nullptr, nullptr,
                   startupInfo.get(), processInformation.get());
    // The process id whatever the call returned (0 when it failed); nothing else of the result is kept.
    const std::uint32_t processId = processInformation->dwProcessId;
    if (processInformation->hThread != nullptr) CloseHandle(processInformation->hThread);
    // The process handle stays, so that a process whose window never appeared can be ended by it.
    if (processInformation->hProcess != nullptr) {
      if (const auto kept = _processes.find(processId); kept != _processes.end()) CloseHandle(kept->second);
      _processes[processId] = processInformation->hProcess;
    }
    return processId;
  }

  bool isProcessRunning(std::uint32_t processId) override {
    const auto process = _processes.find(processId);
    return process != _processes.end() && WaitForSingleObject(process->second, 0) == WAIT_TIMEOUT;
  }

  void endProcess(std::uint32_t processId) override {
    if (!isProcessRunning(processId)) return;
    TerminateProcess(_processes[processId], 1);
  }

  void killProcess(std::uint32_t processId) override { endProcess(processId); }

  WindowHandle findWindow(const std::u16string& windowName) override {
    auto name = wideBuffer(windowName);
    return reinterpret_cast<WindowHandle>(FindWindowW(nullptr, name.get()));
  }

  std::int64_t sendCopyData(WindowHandle window, const CopyData& message) override {
    auto text = wideBuffer(message.text);
    auto block = std::make_unique<COPYDATASTRUCT>();  // zero-filled before its fields are set
    block->dwData = message.kind;
    block->cbData = message.cbData();
    block->lpData = text.get();
    // Synchronous: returns once the host's window procedure has handled the message.
    return SendMessageW(reinterpret_cast<HWND>(window), WM_COPYDATA, 0,
                        reinterpret_cast<LPARAM>(block.get()));
  }

 private:
  std::map<std::uint32_t, HANDLE> _processes;
};

}  // namespace

std::shared_ptr<IHostPlatform> makeWindowsHostPlatform() { return std::make_shared<WindowsHostPlatform>(); }

}  // namespace wd_desktop

#endif  // _WIN32
