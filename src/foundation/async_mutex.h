#pragma once
// An asynchronous lock for coroutines on the one event loop: waiting for it suspends the coroutine, not the
// thread. Waiters get the lock in the order they asked for it.
//
//   foundation::AsyncMutex::Lock lock = co_await mutex.lock();
//   ... // at most one coroutine is here at a time
//   // released when lock ends (or by lock.unlock())
//
// On release the lock passes straight to the first waiter, which resumes from the event loop; nobody can
// take it in between. A coroutine must not end (be destroyed) while it waits for the lock, and the mutex
// must outlive its holders and waiters.

#include <coroutine>
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

#include <QObject>

namespace foundation {

class AsyncMutex {
 public:
  // Ownership of the lock; releases it when it ends.
  class Lock {
   public:
    Lock(Lock&& other) noexcept : _mutex(std::exchange(other._mutex, nullptr)) {}
    Lock& operator=(Lock&& other) noexcept {
      if (this != &other) {
        unlock();
        _mutex = std::exchange(other._mutex, nullptr);
      }
      return *this;
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { unlock(); }

    // Releases the lock early; later calls do nothing.
    void unlock() {
      if (AsyncMutex* mutex = std::exchange(_mutex, nullptr)) mutex->_release();
    }
    bool ownsLock() const { return _mutex != nullptr; }

   private:
    friend class AsyncMutex;
    explicit Lock(AsyncMutex* mutex) : _mutex(mutex) {}
    AsyncMutex* _mutex;
  };

  class Awaiter {
   public:
    // Takes a free lock without suspending.
    bool await_ready() noexcept { return _mutex->_tryAcquire(); }
    void await_suspend(std::coroutine_handle<> waiter) { _mutex->_waiters.push_back(waiter); }
    Lock await_resume() noexcept { return Lock(_mutex); }

   private:
    friend class AsyncMutex;
    explicit Awaiter(AsyncMutex* mutex) : _mutex(mutex) {}
    AsyncMutex* _mutex;
  };

  AsyncMutex() = default;
  AsyncMutex(const AsyncMutex&) = delete;
  AsyncMutex& operator=(const AsyncMutex&) = delete;

  // co_await gives the Lock once it is this coroutine's turn.
  [[nodiscard]] Awaiter lock() { return Awaiter(this); }
  // The lock when it is free and nobody waits for it; nothing otherwise.
  std::optional<Lock> tryLock();

  bool isLocked() const { return _locked; }
  std::size_t waiting() const { return _waiters.size(); }

 private:
  bool _tryAcquire();
  void _release();

  bool _locked = false;
  std::deque<std::coroutine_handle<>> _waiters;
  QObject _context;  // queued resumptions end with the mutex
};

}  // namespace foundation
