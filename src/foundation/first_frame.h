#pragma once
// Start-up work that must not delay the first frame of the program's window: loading platform plugins
// that nothing on that frame needs. Work handed to deferUntilFirstFrame runs from the event loop after the
// program reports its first frame; when no frame is expected (tests, programs without a window) it runs on
// the event loop's next turn. A caller that needs the result earlier does the work itself.
// Work that has not run when the program ends never runs.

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
// The program ends: deferred work that has not run yet never runs (it would start what nobody waits for),
// and coroutines waiting in afterFirstFrame go on from the event loop, told so.
void endDeferredWork();
// Back to "no frame expected" with nothing waiting (between tests).
void resetFirstFrame();

namespace detail {
void resumeAfterFirstFrame(std::coroutine_handle<> waiter);
bool deferredWorkEnded();
}  // namespace detail

// co_await afterFirstFrame(): the coroutine goes on as deferred work would run. The result is false when the
// program ends first: the coroutine then leaves its start-up work undone.
struct afterFirstFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiter) const { detail::resumeAfterFirstFrame(waiter); }
  bool await_resume() const noexcept { return !detail::deferredWorkEnded(); }
};

}  // namespace foundation
