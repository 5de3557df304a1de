#pragma once
// State holders: a Cubit takes method calls and emits states; a Bloc takes events (the cases of one
// std::variant) and runs one handler per case. Views listen to the states.
//
// Rules every holder follows:
// - The first emission always counts; later, a state equal to the current one is dropped.
// - Listeners are called synchronously, in order of subscription; states reach them in emission order.
// - Bloc::add queues the event on the event loop: its handler starts after the caller returns, events in
//   the order added. Handlers interleave at their waits; after a wait a handler reads state() again and
//   applies its result to the state that is current then.
// - After close() nothing is emitted, queued events are dropped and listeners are gone.
// - A failure of a handler, of a listener or of the state store goes to onError(); nothing escapes.
// - A holder must outlive its handlers' waits, or a handler checks alive() after each wait. Handlers that
//   wait are best member functions: a lambda coroutine reads its captures from the holder.
//
// A persisted holder calls hydrate() first in its constructor, in its .cpp (which includes
// <nlohmann/json.hpp>): the state is read from the store under the holder's key; no record gives the
// initial state, a record that cannot be read or decoded gives the initial state and goes to onError().
// The (restored) state is written at once, and again after every emitted state.
//
//   struct Pick {
//     std::string firm;
//     bool operator==(const Pick&) const = default;
//     std::string toString() const;
//   };
//   using FirmPickEvent = std::variant<GetFirms, Pick>;
//
//   class FirmPickBloc : public foundation::Bloc<FirmPickEvent, FirmPickState> {
//    public:
//     explicit FirmPickBloc(std::shared_ptr<foundation::StateStore> store)
//         : Bloc(FirmPickState::initial()) {
//       hydrate(std::move(store), "FirmPickBloc", &toJson, &fromJson);  // first; in the .cpp
//       on<Pick>([this](Pick e) { emit(state().copyWith({.firm = e.firm})); });
//       on<GetFirms>(&FirmPickBloc::_onGetFirms);  // QCoro::Task<> _onGetFirms(GetFirms)
//     }
//   };

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include "foundation/errors.h"
#include "foundation/json_value.h"
#include "foundation/state_store.h"
#include "foundation/subscription.h"

namespace foundation {

namespace detail {
// Logs a failure that reached a holder's default error hook.
void logHolderError(const std::exception& error);
}  // namespace detail

template <class State>
class Cubit {
 public:
  explicit Cubit(State initial) : _state(std::move(initial)) {}
  virtual ~Cubit() = default;
  Cubit(const Cubit&) = delete;
  Cubit& operator=(const Cubit&) = delete;

  const State& state() const { return _state; }
  bool isClosed() const { return _closed; }

  Subscription listen(std::function<void(const State&)> listener) {
    if (_closed) return {};
    const uint64_t id = _listeners->nextId++;
    _listeners->entries.emplace_back(id, std::move(listener));
    return Subscription([weak = std::weak_ptr<Listeners>(_listeners), id] {
      if (auto listeners = weak.lock())
        std::erase_if(listeners->entries, [id](const auto& e) { return e.first == id; });
    });
  }

  void close() {
    _closed = true;
    _listeners->entries.clear();
    _deliveries.clear();
  }

 protected:
  void emit(State next) {
    if (_closed) return;
    if (_emitted && next == _state) return;
    _emitted = true;
    _state = std::move(next);
    writeRecord();
    deliver(_state);
  }

  // The holder's error hook: failures of handlers, listeners and the state store. Logs by default.
  virtual void onError(const std::exception& error) { detail::logHolderError(error); }

  // Null once the holder is destroyed.
  QPointer<const QObject> alive() const { return QPointer<const QObject>(&_lifetime); }
  // The holder's one lifetime object, destroyed with it: the owner of the holder's clock waits and the
  // context of its queued events.
  const QObject* lifetime() const { return &_lifetime; }
  QObject* lifetime() { return &_lifetime; }

  template <class ToJson, class FromJson>
  void hydrate(std::shared_ptr<StateStore> store, std::string key, ToJson toJson, FromJson fromJson) {
    try {
      if (std::optional<Json> record = store->read(key)) _state = fromJson(*record);
    } catch (const std::exception& error) {
      onError(error);
    }
    _persist = [store = std::move(store), key = std::move(key), toJson](const State& state) {
      store->write(key, toJson(state));
    };
    writeRecord();
  }

 private:
  struct Listeners {
    uint64_t nextId = 0;
    std::vector<std::pair<uint64_t, std::function<void(const State&)>>> entries;
  };

  void writeRecord() {
    if (!_persist) return;
    try {
      _persist(_state);
    } catch (const std::exception& error) {
      onError(error);
    }
  }

  // States emitted while listeners run are delivered after the current one, so every listener sees the
  // states in the order they were emitted.
  void deliver(const State& state) {
    _deliveries.push_back(state);
    if (_delivering) return;
    _delivering = true;
    const QPointer<const QObject> life = alive();
    while (!_deliveries.empty()) {
      const State current = std::move(_deliveries.front());
      _deliveries.pop_front();
      std::vector<uint64_t> ids;
      for (const auto& entry : _listeners->entries) ids.push_back(entry.first);
      for (uint64_t id : ids) {
        std::function<void(const State&)> listener;
        for (const auto& entry : _listeners->entries) {
          if (entry.first == id) listener = entry.second;
        }
        if (!listener) continue;  // removed by an earlier listener
        try {
          listener(current);
        } catch (const std::exception& error) {
          if (life.isNull()) return;
          onError(error);
        }
        if (life.isNull()) return;  // a listener ended the holder
      }
    }
    _delivering = false;
  }

  QObject _lifetime;  // first: destroyed last
  State _state;
  bool _emitted = false;
  bool _closed = false;
  bool _delivering = false;
  std::deque<State> _deliveries;
  std::shared_ptr<Listeners> _listeners = std::make_shared<Listeners>();
  std::function<void(const State&)> _persist;
};

namespace detail {

template <class Case, class Variant>
struct CaseIndex;

template <class Case, class... Cases>
struct CaseIndex<Case, std::variant<Cases...>> {
  static constexpr std::size_t find() {
    constexpr std::array<bool, sizeof...(Cases)> matches{std::is_same_v<Case, Cases>...};
    for (std::size_t i = 0; i < matches.size(); ++i) {
      if (matches[i]) return i;
    }
    return matches.size();
  }
  static constexpr std::size_t value = find();
  static_assert(value < sizeof...(Cases), "the case is not one of the holder's events");
};

}  // namespace detail

template <class Event, class State>
class Bloc : public Cubit<State> {
 public:
  using Cubit<State>::Cubit;

  void add(Event event) {
    if (this->isClosed()) return;
    if (!_handlers[event.index()]) {
      throw StateError("add() was called for an event case without a registered handler");
    }
    QMetaObject::invokeMethod(
        this->lifetime(), [this, event = std::move(event)] { dispatch(event); }, Qt::QueuedConnection);
  }

 protected:
  // Registers the handler of one case; the handler takes the case by value. It may be a coroutine
  // (returns QCoro::Task<>) or a plain function.
  template <class Case, class Handler>
  void on(Handler handler) {
    constexpr std::size_t index = detail::CaseIndex<Case, Event>::value;
    if (_handlers[index]) throw StateError("on() was called twice for the same event case");
    if constexpr (std::is_void_v<std::invoke_result_t<Handler&, Case>>) {
      _handlers[index] = [handler = std::move(handler)](const Event& event) -> QCoro::Task<> {
        handler(std::get<Case>(event));
        co_return;
      };
    } else {
      static_assert(std::is_same_v<std::invoke_result_t<Handler&, Case>, QCoro::Task<>>,
                    "a handler returns void or QCoro::Task<>");
      _handlers[index] = [handler = std::move(handler)](const Event& event) {
        return handler(std::get<Case>(event));
      };
    }
  }

  // A member function of the holder as the handler of its parameter's case.
  template <class Case, class Holder, class Result>
  void on(Result (Holder::*handler)(Case)) {
    on<Case>([this, handler](Case c) { return (static_cast<Holder*>(this)->*handler)(std::move(c)); });
  }

 private:
  void dispatch(const Event& event) {
    if (this->isClosed()) return;
    QCoro::Task<> handler;
    try {
      handler = _handlers[event.index()](event);
    } catch (const std::exception& error) {  // a handler that fails before it becomes a task
      this->onError(error);
      return;
    }
    run(std::move(handler));
  }

  QCoro::Task<> run(QCoro::Task<> handler) {
    const QPointer<const QObject> life = this->alive();
    try {
      co_await std::move(handler);
    } catch (const std::exception& error) {
      if (!life.isNull()) this->onError(error);
    }
  }

  std::array<std::function<QCoro::Task<>(const Event&)>, std::variant_size_v<Event>> _handlers;
};

// The text form of an event: its case's toString().
template <class... Cases>
std::string eventText(const std::variant<Cases...>& event) {
  return std::visit([](const auto& c) { return c.toString(); }, event);
}

// "Type.caseName(field: value, ...)"; secrets must be redacted by the caller.
std::string caseText(std::string_view eventType, std::string_view caseName,
                     std::initializer_list<std::pair<std::string_view, std::string>> fields = {});

}  // namespace foundation
