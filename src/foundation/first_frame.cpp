#include "foundation/first_frame.h"

#include <exception>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QTimer>

#include "foundation/logging.h"

namespace foundation {

namespace {

struct FirstFrameState {
  bool expected = false;
  std::vector<std::function<void()>> waiting;
  unsigned generation = 0;  // a reset ends the fallback timer of an earlier wait
};

FirstFrameState& state() {
  static FirstFrameState s;
  return s;
}

void runLater(std::function<void()> work) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) {
    work();
    return;
  }
  QTimer::singleShot(0, app, [work = std::move(work)] {
    try {
      work();
    } catch (const std::exception& error) {
      qCWarning(lcFoundation) << "deferred start-up work failed:" << error.what();
    }
  });
}

}  // namespace

void expectFirstFrame(std::chrono::milliseconds longest) {
  FirstFrameState& s = state();
  s.expected = true;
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
  std::vector<std::function<void()>> waiting = std::exchange(s.waiting, {});
  for (auto& work : waiting) runLater(std::move(work));
}

void deferUntilFirstFrame(std::function<void()> work) {
  FirstFrameState& s = state();
  if (s.expected && QCoreApplication::instance() != nullptr) {
    s.waiting.push_back(std::move(work));
    return;
  }
  runLater(std::move(work));
}

void resetFirstFrame() {
  FirstFrameState& s = state();
  s.expected = false;
  s.waiting.clear();
  ++s.generation;
}

}  // namespace foundation
