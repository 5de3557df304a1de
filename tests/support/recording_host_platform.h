#pragma once
// A host platform for tests: records every start, window lookup and message, opens each started process's
// window a set time after its start (by a clock the test controls) and replies as the test says.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/clock.h"
#include "wd_desktop/win32/host_platform.h"

namespace test_support {

class RecordingHostPlatform : public wd_desktop::IHostPlatform {
 public:
  struct Sent {
    wd_desktop::WindowHandle window;
    wd_desktop::CopyData message;
  };

  static constexpr wd_desktop::WindowHandle windowHandle = 0x5150;

  explicit RecordingHostPlatform(std::shared_ptr<foundation::Clock> clock) : _clock(std::move(clock)) {}

  // What the next start reports, and the name of the window that process opens.
  std::uint32_t processId = 0x1A2B;
  std::u16string windowName = u"IPC_WND1a2b";
  // How long after its start a process's window opens, as set at the start; nothing: never.
  std::optional<std::chrono::milliseconds> windowOpensAfter = std::chrono::milliseconds(0);
  // The replies to the next messages, in order; afterwards every message gets `reply`.
  std::deque<std::int64_t> replies;
  std::int64_t reply = 1;

  std::vector<wd_desktop::HostCommandLine> starts;
  // The processes that ran as each start began.
  std::vector<std::set<std::uint32_t>> runningAtStart;
  std::vector<std::u16string> lookups;
  std::vector<Sent> sent;
  // The started processes that run, and those asked to end through endProcess and killed through
  // killProcess, in order.
  std::set<std::uint32_t> running;
  std::vector<std::uint32_t> ended;
  std::vector<std::uint32_t> killed;
  // Processes that run on when asked to end; only killProcess ends them.
  std::set<std::uint32_t> ignoringEnd;
  // How many looks (isProcessRunning) after a kill still see the process run: a killed process takes a
  // moment to go.
  int lookingRunningAfterKill = 0;

  // Every window closes (the processes ended) until the next start.
  void closeWindow() {
    _windows.clear();
    _dying.clear();
    running.clear();
  }

  std::uint32_t startProcess(const wd_desktop::HostCommandLine& commandLine) override {
    starts.push_back(commandLine);
    runningAtStart.push_back(running);
    // A process of the same id replaces an earlier one's window.
    std::erase_if(_windows, [&](const Window& window) { return window.processId == processId; });
    _windows.push_back({processId, windowName, _clock->now(), windowOpensAfter});
    if (processId != 0) running.insert(processId);
    return processId;
  }

  bool isProcessRunning(std::uint32_t id) override {
    if (const auto dying = _dying.find(id); dying != _dying.end() && dying->second-- <= 0) {
      _dying.erase(dying);
      stop(id);
    }
    return running.contains(id);
  }

  void endProcess(std::uint32_t id) override {
    if (!running.contains(id)) return;
    ended.push_back(id);
    if (!ignoringEnd.contains(id)) stop(id);
  }

  void killProcess(std::uint32_t id) override {
    if (!running.contains(id)) return;
    killed.push_back(id);
    if (lookingRunningAfterKill > 0) {
      _dying.try_emplace(id, lookingRunningAfterKill);
    } else {
      stop(id);
    }
  }

  wd_desktop::WindowHandle findWindow(const std::u16string& name) override {
    lookups.push_back(name);
    for (const Window& window : _windows) {
      if (window.name != name || !window.opensAfter) continue;
      const auto opensAt = window.startedAt.addMicroseconds(
          std::chrono::duration_cast<std::chrono::microseconds>(*window.opensAfter).count());
      if (!_clock->now().isBefore(opensAt)) return windowHandle;
    }
    return 0;
  }

  std::int64_t sendCopyData(wd_desktop::WindowHandle window, const wd_desktop::CopyData& message) override {
    sent.push_back({window, message});
    if (replies.empty()) return reply;
    const std::int64_t next = replies.front();
    replies.pop_front();
    return next;
  }

  // The texts sent, in order, as UTF-8 (ASCII in every test).
  std::vector<std::string> sentTexts() const {
    std::vector<std::string> texts;
    for (const auto& entry : sent) texts.emplace_back(entry.message.text.begin(), entry.message.text.end());
    return texts;
  }

 private:
  void stop(std::uint32_t id) {
    _dying.erase(id);
    running.erase(id);
    std::erase_if(_windows, [&](const Window& window) { return window.processId == id; });
  }

  struct Window {
    std::uint32_t processId;
    std::u16string name;
    foundation::DateTime startedAt;
    std::optional<std::chrono::milliseconds> opensAfter;
  };

  std::shared_ptr<foundation::Clock> _clock;
  std::vector<Window> _windows;         // of the started processes, in the order of their starts
  std::map<std::uint32_t, int> _dying;  // killed processes and the looks that still see them run
};

}  // namespace test_support
