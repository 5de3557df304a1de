#pragma once
// Listener registrations that end with their owner.

#include <functional>
#include <utility>

namespace foundation {

// A listener's registration; the listener is removed when this object ends or cancel() is called.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      cancel();
      _cancel = std::exchange(other._cancel, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { cancel(); }

  void cancel() {
    if (auto cancel = std::exchange(_cancel, nullptr)) cancel();
  }

 private:
  std::function<void()> _cancel;
};

}  // namespace foundation
