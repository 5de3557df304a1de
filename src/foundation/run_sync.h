#pragma once
// Runs a task to completion on a nested event loop, for tests and start-up.
// QCoro::waitFor hangs when the task throws; this catches inside the coroutine and rethrows after the loop.

#include <exception>
#include <optional>
#include <utility>

#include <QCoroTask>
#include <QEventLoop>

namespace foundation {

namespace detail {

template <class T>
struct SyncState {
  std::optional<T> value;
  std::exception_ptr error;
  bool done = false;
  QEventLoop loop;
};

template <>
struct SyncState<void> {
  std::exception_ptr error;
  bool done = false;
  QEventLoop loop;
};

template <class T>
QCoro::Task<> drive(QCoro::Task<T> task, SyncState<T>* state) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(task);
    } else {
      state->value.emplace(co_await std::move(task));
    }
  } catch (...) {
    state->error = std::current_exception();
  }
  state->done = true;
  state->loop.quit();
}

}  // namespace detail

template <class T>
T runSync(QCoro::Task<T> task) {
  detail::SyncState<T> state;
  auto driver = detail::drive(std::move(task), &state);
  if (!state.done) state.loop.exec();
  if (state.error) std::rethrow_exception(state.error);
  if constexpr (!std::is_void_v<T>) return std::move(*state.value);
}

}  // namespace foundation
