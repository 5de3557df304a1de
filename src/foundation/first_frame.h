#pragma once
// Start-up work that must not delay the first frame of the program's window: loading platform plugins
// that nothing on that frame needs. Work handed to deferUntilFirstFrame runs from the event loop after the
// program reports its first frame; when no frame is expected (tests, programs without a window) it runs on
// the event loop's next turn. A caller that needs the result earlier does the work itself.

#include <chrono>
#include <coroutine>
#include <functional>

namespace foundation {

// From now on deferred work waits for firstFrameShown(), at most `longest` (then it runs anyway).
void expectFirstFrame(std::chrono::milliseconds longest = std::chrono::seconds(2));
// The first frame is on screen: the waiting work runs from the event loop, in the order it was handed over.
void firstFrameShown();
// Runs the work as described above; without a Qt application it runs at once.
void deferUntilFirstFrame(std::function<void()> work);
// Back to "no frame expected" with nothing waiting (between tests).
void resetFirstFrame();

// co_await afterFirstFrame(): the coroutine goes on as deferred work would run.
struct afterFirstFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiter) const {
    deferUntilFirstFrame([waiter] { waiter.resume(); });
  }
  void await_resume() const noexcept {}
};

}  // namespace foundation
