#pragma once
// A connectivity notifier for tests: the test sets what a check answers and sends change events itself.
//
//   auto source = std::make_shared<FakeConnectivitySource>(ConnectivityResult::wifi);
//   ConnectivityService service(onChanged, {.source = source});
//   source->change(ConnectivityResult::none);   // every listener hears it at once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "foundation/clock.h"
#include "pelmor_connection/connectivity/connectivity_source.h"

namespace test_support {

class FakeConnectivitySource : public pelmor_connection::ConnectivitySource {
 public:
  explicit FakeConnectivitySource(
      pelmor_connection::ConnectivityResult current = pelmor_connection::ConnectivityResult::wifi);

  // What a check answers; read when the check completes.
  pelmor_connection::ConnectivityResult current;
  // A check completes after this delay of the clock (a FakeClock lets the test decide when); at once when
  // no clock is set.
  std::shared_ptr<foundation::Clock> checkClock;
  std::chrono::milliseconds checkDelay{0};

  QCoro::Task<pelmor_connection::ConnectivityResult> checkConnectivity() override;
  foundation::Subscription onConnectivityChanged(Listener listener) override;

  // Sets current and tells every listener.
  void change(pelmor_connection::ConnectivityResult result);

  std::size_t checks() const { return _checks; }
  std::size_t listenerCount() const { return _listeners->size(); }

 private:
  std::size_t _checks = 0;
  uint64_t _nextId = 0;
  std::shared_ptr<std::map<uint64_t, Listener>> _listeners = std::make_shared<std::map<uint64_t, Listener>>();
};

}  // namespace test_support
