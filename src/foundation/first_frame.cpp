/*
 * Holds start-up work in one process-wide state until the first frame is reported, then posts it
 * to the Qt event loop in the order it arrived. expectFirstFrame opens the wait and arms a
 * fallback timer. firstFrameShown, endDeferredWork and resetFirstFrame each close the wait and
 * bump the generation, so a stale timer does nothing. endDeferredWork drops waiting plain work but
 * still posts coroutine resumptions, which then read the ended flag as their await result.
 */
#include "foundation/first_frame.h"

#include <exception>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QTimer>

#include "foundation/logging.h"

namespace foundation {

namespace {

struct Deferred {
  std::function<void()> work;
  bool runsAtEnd = false;  // a coroutine's resumption: it must go on even when the program ends
};

struct FirstFrameState {
  bool expected = false;
  bool ended = false;
  std::vector<Deferred> waiting;
  unsigned generation = 0;  // a reset ends the fallback timer of an earlier wait
};

FirstFrameState& state() {
  static FirstFrameState s;
  return s;
}

void runLater(Deferred deferred) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) {
    deferred.work();
    return;
  }
  QTimer::singleShot(0, app, [deferred = std::move(deferred)] {
    // Checked when the posted work runs, not when it was posted, so plain work already queued
    // before endDeferredWork is dropped too.
    if (state().ended && !deferred.runsAtEnd) return;
    try {
      deferred.work();
    } catch (const std::exception& error) {
      qCWarning(lcFoundation) << "deferred start-up work failed:" << error.what();
    }
  });
}

}  // namespace

void expectFirstFrame(std::chrono::milliseconds longest) {
  FirstFrameState& s = state();
  s.expected = true;
  // Example: a second call raises generation from 1 to 2, so the first call's timer compares 1
  // with 2 and does nothing.
  const unsigned generation = ++s.generation;
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QTimer::singleShot(longest, app, [generation] {
      if (state().generation == generation && state().expected) firstFrameShown();
    });
  }
}

void firstFrameShown() {
  FirstFrameState& s = state();
  s.expected = false;
  ++s.generation;
  std::vector<Deferred> waiting = std::exchange(s.waiting, {});
  for (auto& deferred : waiting) runLater(std::move(deferred));
}

namespace {

void defer(Deferred deferred) {
  FirstFrameState& s = state();
  // Work is held only while a frame is expected and an application exists to run the fallback
  // timer; otherwise it goes straight to runLater.
  if (s.expected && QCoreApplication::instance() != nullptr) {
    s.waiting.push_back(std::move(deferred));
    return;
  }
  runLater(std::move(deferred));
}

}  // namespace

void deferUntilFirstFrame(std::function<void()> work) {
  if (state().ended) return;
  defer({.work = std::move(work)});
}

void endDeferredWork() {
  FirstFrameState& s = state();
  s.ended = true;
  s.expected = false;
  ++s.generation;
  std::vector<Deferred> waiting = std::exchange(s.waiting, {});
  for (auto& deferred : waiting) {
    if (deferred.runsAtEnd) runLater(std::move(deferred));
  }
}

void resetFirstFrame() {
  FirstFrameState& s = state();
  s.expected = false;
  s.ended = false;
  s.waiting.clear();
  ++s.generation;
}

namespace detail {

void resumeAfterFirstFrame(std::coroutine_handle<> waiter) {
  defer({.work = [waiter] { waiter.resume(); }, .runsAtEnd = true});
}

bool deferredWorkEnded() { return state().ended; }

}  // namespace detail

}  // namespace foundation
