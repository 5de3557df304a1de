/*
 * Checks Bloc and Cubit, which keep one current state and tell their listeners about each new one.
 * A Bloc queues each added event on the Qt event loop and hands it to the one handler registered
 * for its case. Handlers may wait on the fake clock, and they apply emit to the state current when
 * they resume. Failures go to onError, and close stops everything. A hydrated Cubit restores its
 * state from a StateStore and writes each change back.
 */
#include "foundation/state_holder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <nlohmann/json.hpp>

#include "support/fake_clock.h"
#include "support/in_memory_state_store.h"

namespace {

using namespace std::chrono_literals;
using test_support::FakeClock;
using test_support::InMemoryStateStore;

// Events reach their handlers only once the event loop gets control, so this runs whatever add has
// queued.
void runQueued() { QCoreApplication::processEvents(); }

struct Tally {
  int value = 0;
  std::string note;
  bool operator==(const Tally&) const = default;
};

struct Add {
  int amount;
};
// Waits, then adds to the state that is current when the wait ends.
struct AddLater {
  int amount;
  std::chrono::milliseconds wait;
};
struct Note {
  std::string text;
};
struct Fail {
  bool afterWait;
};
using TallyEvent = std::variant<Add, AddLater, Note, Fail>;

// Add and Note emit at once, AddLater waits on the clock, and Fail throws before or after a wait.
// errors collects whatever reaches onError.
class TallyBloc : public foundation::Bloc<TallyEvent, Tally> {
 public:
  explicit TallyBloc(FakeClock& clock) : Bloc(Tally{}), _clock(clock) {
    // The handler reads state() when it runs, not when the event was added.
    on<Add>([this](Add e) { emit({state().value + e.amount, state().note}); });
    on<AddLater>(&TallyBloc::_onAddLater);
    on<Note>([this](Note e) { emit({state().value, state().note + e.text}); });
    // With afterWait it throws only after resuming, so a failure from a suspended handler must
    // still reach onError.
    on<Fail>([this](Fail e) -> QCoro::Task<> {
      if (e.afterWait) co_await _clock.delay(5ms, nullptr);
      throw std::runtime_error("handler failed");
    });
  }

  std::vector<std::string> errors;
  using Bloc::emit;
  using Bloc::on;

 protected:
  void onError(const std::exception& error) override { errors.push_back(error.what()); }

 private:
  QCoro::Task<> _onAddLater(AddLater e) {
    // Taken before the wait. If the bloc is destroyed meanwhile it reads as null, and the handler
    // returns without touching it.
    const auto alive = this->alive();
    co_await _clock.delay(e.wait, nullptr);
    if (alive.isNull()) co_return;
    emit({state().value + e.amount, state().note});
  }

  FakeClock& _clock;
};

// Records every state a listener sees.
struct Recorder {
  std::vector<Tally> seen;
  foundation::Subscription subscription;
  // The subscription is a member, so listening ends with the recorder.
  explicit Recorder(TallyBloc& bloc)
      : subscription(bloc.listen([this](const Tally& s) { seen.push_back(s); })) {}
  std::vector<int> values() const {
    std::vector<int> out;
    for (const auto& s : seen) out.push_back(s.value);
    return out;
  }
};

class StateHolderTest : public ::testing::Test {
 protected:
  // With auto-advance off, time moves only on advance, so each test chooses when waiting handlers
  // resume.
  StateHolderTest() { clock.setAutoAdvance(false); }
  FakeClock clock;
};

TEST_F(StateHolderTest, EventsRunAfterTheCallerReturnsInTheOrderAdded) {
  TallyBloc bloc(clock);
  Recorder recorder(bloc);
  bloc.add(Note{"a"});
  bloc.add(Add{1});
  bloc.add(Note{"b"});
  EXPECT_EQ(bloc.state(), Tally{}) << "nothing runs before the caller returns";
  runQueued();
  ASSERT_EQ(recorder.seen.size(), 3u);
  EXPECT_EQ(recorder.seen[0], (Tally{0, "a"}));
  EXPECT_EQ(recorder.seen[1], (Tally{1, "a"}));
  EXPECT_EQ(recorder.seen[2], (Tally{1, "ab"}));
}

// Both AddLater handlers wait while Add 1 emits 1. At 10 ms the 100 adds to the current 1, giving
// 101, and at 20 ms the 10 gives 111. Results land in the order the waits end, not the order the
// events were added.
TEST_F(StateHolderTest, HandlersInterleaveAtTheirWaitsAndApplyResultsToTheCurrentState) {
  TallyBloc bloc(clock);
  Recorder recorder(bloc);
  bloc.add(AddLater{10, 20ms});
  bloc.add(AddLater{100, 10ms});
  bloc.add(Add{1});
  runQueued();
  EXPECT_EQ(recorder.values(), (std::vector<int>{1})) << "the quick handler ran while the others wait";
  clock.advance(10ms);
  clock.advance(10ms);
  EXPECT_EQ(recorder.values(), (std::vector<int>{1, 101, 111}));
}

// The first Tally{} is shown although it equals the initial state, and the second is dropped. 2 is
// shown once, and the return to 0 is shown because it differs from 2.
TEST_F(StateHolderTest, FirstEmissionAlwaysCountsLaterEqualStatesAreDropped) {
  TallyBloc bloc(clock);
  Recorder recorder(bloc);
  bloc.emit(Tally{});  // equal to the initial state, but the first emission
  bloc.emit(Tally{});
  bloc.emit(Tally{2, ""});
  bloc.emit(Tally{2, ""});
  bloc.emit(Tally{});
  EXPECT_EQ(recorder.values(), (std::vector<int>{0, 2, 0}));
}

// After close, the queued Add 1, the later Add 2, the resumed AddLater and a direct emit all leave
// the initial state. None of them reaches a listener or raises an error.
TEST_F(StateHolderTest, CloseEndsEmissionsQueuedEventsAndRunningHandlers) {
  TallyBloc bloc(clock);
  Recorder recorder(bloc);
  bloc.add(AddLater{5, 10ms});
  runQueued();  // waiting now
  bloc.add(Add{1});
  bloc.close();
  bloc.add(Add{2});
  runQueued();
  clock.advance(10ms);
  bloc.emit(Tally{9, ""});
  EXPECT_TRUE(bloc.isClosed());
  EXPECT_EQ(bloc.state(), Tally{});
  EXPECT_TRUE(recorder.seen.empty());
  EXPECT_TRUE(bloc.errors.empty());
}

// A second handler for a case throws StateError. An event without a handler throws at once from
// add, not later from the event loop.
TEST_F(StateHolderTest, OneHandlerPerCase) {
  TallyBloc bloc(clock);
  EXPECT_THROW(bloc.on<Add>([](Add) {}), foundation::StateError);

  class Partial : public foundation::Bloc<TallyEvent, Tally> {
   public:
    Partial() : Bloc(Tally{}) {
      on<Add>([](Add) {});
    }
  } partial;
  EXPECT_THROW(partial.add(Note{"x"}), foundation::StateError);
  EXPECT_NO_THROW(partial.add(Add{1}));
}

// The throwing listener is reported, and the recorder subscribed after it still sees 1. In the
// order of errors, the listener failure from Add comes before the Fail that resumes at 5 ms.
TEST_F(StateHolderTest, FailuresGoToTheErrorHookAndLaterEventsStillRun) {
  TallyBloc bloc(clock);
  auto throwing = bloc.listen([](const Tally&) { throw std::runtime_error("listener failed"); });
  Recorder recorder(bloc);  // subscribed after the throwing listener
  bloc.add(Fail{false});
  bloc.add(Fail{true});
  bloc.add(Add{1});
  runQueued();
  clock.advance(5ms);
  EXPECT_EQ(recorder.values(), (std::vector<int>{1}));
  EXPECT_EQ(bloc.errors, (std::vector<std::string>{"handler failed", "listener failed", "handler failed"}));
}

// While a handles 1 it emits 2, yet b must see 1 before 2. The nested emission therefore waits
// until 1 has reached every listener.
TEST_F(StateHolderTest, SubscriptionsEndWithTheirObjectAndListenersSeeStatesInOrder) {
  TallyBloc bloc(clock);
  std::vector<int> first;
  std::vector<int> second;
  auto a = bloc.listen([&](const Tally& s) {
    first.push_back(s.value);
    if (s.value == 1) bloc.emit({2, ""});  // emits while listeners run
  });
  auto b = std::make_unique<foundation::Subscription>(
      bloc.listen([&](const Tally& s) { second.push_back(s.value); }));
  bloc.emit({1, ""});
  EXPECT_EQ(first, (std::vector<int>{1, 2}));
  EXPECT_EQ(second, (std::vector<int>{1, 2})) << "the later state must not overtake the earlier one";

  b.reset();
  a = foundation::Subscription();  // replacing a subscription cancels it
  bloc.emit({3, ""});
  EXPECT_EQ(first.size(), 2u);
  EXPECT_EQ(second.size(), 2u);

  // A subscription may outlive its holder, and cancelling it then does nothing.
  foundation::Subscription outliving;
  {
    TallyBloc shortLived(clock);
    outliving = shortLived.listen([](const Tally&) {});
  }
  outliving.cancel();  // the holder is gone; nothing happens
}

// The handler is suspended when the bloc goes, and on resume it must find its alive guard null.
TEST_F(StateHolderTest, AHandlerWaitingWhenItsHolderEndsDoesNotTouchIt) {
  auto bloc = std::make_unique<TallyBloc>(clock);
  bloc->add(AddLater{1, 10ms});
  runQueued();
  bloc.reset();
  clock.advance(10ms);  // the handler resumes, sees its holder gone and ends
  SUCCEED();
}

// A persisted cubit: {"value": integer}.
class Counter : public foundation::Cubit<int> {
 public:
  // hydrate gets the store, the record key and the conversions to and from JSON. It runs in the
  // constructor, so the restored state is in place before any caller sees the counter.
  Counter(std::shared_ptr<foundation::StateStore> store, int initial) : Cubit(initial) {
    hydrate(
        std::move(store), "Counter",
        [](int v) {
          return foundation::Json{{"value", v}};
        },
        [](const foundation::Json& j) { return j.at("value").get<int>(); });
  }
  using Cubit::emit;
  std::vector<std::string> errors;

 protected:
  void onError(const std::exception& error) override { errors.push_back(error.what()); }
};

// A missing record, a value of the wrong type, a missing key or a failing read all fall back to
// the initial 5. All but the missing record report one error, and in every case the resulting
// state is written once.
TEST(PersistedHolder, RestoresOrFallsBackAndWritesTheRestoredState) {
  struct Case {
    const char* name;
    std::optional<foundation::Json> stored;
    bool failRead;
    int expected;
    bool reportsError;
  };
  const std::vector<Case> cases = {
      {"no record", std::nullopt, false, 5, false},
      {"stored value", foundation::Json{{"value", 7}}, false, 7, false},
      {"value of the wrong type", foundation::Json{{"value", "x"}}, false, 5, true},
      {"key missing", foundation::Json::object(), false, 5, true},
      {"read fails", foundation::Json{{"value", 7}}, true, 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = std::make_shared<InMemoryStateStore>();
    if (c.stored) store->seed("Counter", *c.stored);
    store->failReads = c.failRead;
    Counter counter(store, 5);
    EXPECT_EQ(counter.state(), c.expected);
    EXPECT_EQ(counter.errors.size(), c.reportsError ? 1u : 0u);
    EXPECT_EQ(store->writes("Counter"), 1);
    EXPECT_EQ(store->record("Counter"), (foundation::Json{{"value", c.expected}}));
  }
}

// Hydration writes 5 and the first emit of 5 writes again. The second 5 is dropped and 6 writes
// once, three writes in all. A new Counter over the same store starts at 6, not 0.
TEST(PersistedHolder, WritesEveryChangeButNoRepeatedState) {
  auto store = std::make_shared<InMemoryStateStore>();
  Counter counter(store, 5);
  counter.emit(5);  // first emission: counts although equal
  counter.emit(5);
  counter.emit(6);
  counter.emit(6);
  EXPECT_EQ(store->writes("Counter"), 3);
  EXPECT_EQ(store->record("Counter"), (foundation::Json{{"value", 6}}));
  EXPECT_EQ(Counter(store, 0).state(), 6);
}

// A failed write is only reported: the state still changes and listeners still hear it.
TEST(PersistedHolder, AFailedWriteGoesToTheErrorHookAndTheStateStillChanges) {
  auto store = std::make_shared<InMemoryStateStore>();
  Counter counter(store, 1);
  store->failWrites = true;
  int heard = 0;
  auto subscription = counter.listen([&](int) { ++heard; });
  counter.emit(2);
  EXPECT_EQ(counter.state(), 2);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(counter.errors.size(), 1u);
}

// caseText joins the holder name and the case name with a dot, then lists the fields as name:
// value pairs in the order given.
TEST(EventText, CaseAndFieldsInParentheses) {
  EXPECT_EQ(foundation::caseText("LogInEvent", "logOut"), "LogInEvent.logOut()");
  EXPECT_EQ(foundation::caseText("LogInEvent", "verifyFirmFinished",
                                 {{"isFirmValid", "false"}, {"isTokenOK", "true"}}),
            "LogInEvent.verifyFirmFinished(isFirmValid: false, isTokenOK: true)");
}

}  // namespace
