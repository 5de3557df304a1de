/*
 * Checks how FirmPickBloc restores, writes back and describes its state. Each test seeds an
 * in-memory store under the key "FirmPickBloc", builds a bloc from it, and compares the bloc's
 * state, the record written back and the number of reasons taken by the recording crash reporter.
 * Loops swap in a fresh store and reporter before each case, because make() builds on whatever
 * those fields hold at that moment. The remaining tests pin the JSON shape, the company index,
 * equality of states and the text forms of states and events.
 */
#include "vidarivoz/firm_pick/firm_pick_bloc.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/in_memory_state_store.h"
#include "vidarivoz/firm_pick/firm_pick_test_states.h"
#include "vidarivoz/recording_crash_reporter.h"

namespace {

using foundation::Json;
using test_support::InMemoryStateStore;
using vidarivoz::FirmPickBloc;
using vidarivoz::FirmPickModel;
using vidarivoz::FirmPickState;
using vidarivoz_test::firms;
using vidarivoz_test::stateOf;

class FirmPickBlocTest : public ::testing::Test {
 protected:
  // Each call builds a new bloc on the store field as it is now, so reassigning store first gives
  // the bloc a different record to start from.
  std::unique_ptr<FirmPickBloc> make() { return std::make_unique<FirmPickBloc>(store, nullptr); }

  std::shared_ptr<InMemoryStateStore> store = std::make_shared<InMemoryStateStore>();
  // reasons gains one entry per reported failure, and the tests count those entries.
  std::shared_ptr<vidarivoz_test::RecordingCrashReporter> crashes =
      vidarivoz_test::RecordingCrashReporter::install();
};

TEST_F(FirmPickBlocTest, TheRecordReadsBackWhole) {
  // The record keeps isProcessing true, and after a restore it is kept as is rather than reset.
  const FirmPickState state = stateOf({{"A", true}, {"B", false}}, "B", true);
  const Json record = state.toJson();
  EXPECT_EQ(record, Json::parse(R"({"firmData": [{"firmName": "A", "firmDataReadyToUse": true},
                                                 {"firmName": "B", "firmDataReadyToUse": false}],
                                    "firm": "B", "isProcessing": true})"));
  store->seed("FirmPickBloc", record);
  auto bloc = make();
  EXPECT_EQ(bloc->state(), state) << "a restored isProcessing stays";
  EXPECT_TRUE(crashes->reasons.empty());
  // The record written back equals the seeded one, so restoring a valid record stores an identical
  // copy.
  EXPECT_EQ(store->record("FirmPickBloc"), record);
}

TEST_F(FirmPickBlocTest, AnUnreadableRecordFallsBackToTheChosenCompanyThenToTheInitialState) {
  struct Case {
    const char* name;
    const char* stored;
    FirmPickState expected;
    std::size_t failedSteps;
  };
  // failedSteps is 1 when the whole record fails but "firm" can still be read as text, and 2 when
  // that fallback fails as well. For example, "firmData no array" keeps firm C with an empty list
  // after one failure, while "firm not text" (firm 5) fails both steps and ends in the initial
  // state.
  const std::vector<Case> cases = {
      {"empty object", "{}", FirmPickState::initial(), 2},
      {"entries lack a key", R"({"firmData": [{"firmName": "A"}], "firm": "A", "isProcessing": true})",
       stateOf({}, "A"), 1},
      {"isProcessing missing", R"({"firmData": [], "firm": "A"})", stateOf({}, "A"), 1},
      {"firmData no array", R"({"firmData": {}, "firm": "C", "isProcessing": false})", stateOf({}, "C"), 1},
      {"firm not text", R"({"firmData": [], "firm": 5, "isProcessing": false})", FirmPickState::initial(), 2},
      {"no object", R"(["A"])", FirmPickState::initial(), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh store and reporter for each case keep one case's record and report count out of the
    // next.
    store = std::make_shared<InMemoryStateStore>();
    crashes = vidarivoz_test::RecordingCrashReporter::install();
    store->seed("FirmPickBloc", Json::parse(c.stored));
    auto bloc = make();
    EXPECT_EQ(bloc->state(), c.expected);
    EXPECT_EQ(crashes->reasons.size(), c.failedSteps);
    // The fallback state is written back too, so the unreadable record is replaced.
    EXPECT_EQ(store->record("FirmPickBloc"), c.expected.toJson());
  }
}

// With no record at all nothing is reported, unlike the empty object case, which counts two failed
// steps.
TEST_F(FirmPickBlocTest, NoRecordGivesTheInitialStateSilently) {
  auto bloc = make();
  EXPECT_EQ(bloc->state(), FirmPickState::initial());
  EXPECT_TRUE(crashes->reasons.empty());
}

TEST_F(FirmPickBlocTest, FirmIndexIsTheOneBasedPositionOrOnePastTheEnd) {
  struct Case {
    std::vector<std::pair<const char*, bool>> entries;
    const char* firm;
    std::size_t expected;
  };
  // The expected index is the 1-based position of the first entry named firm, or the list size
  // plus one if no entry has that name. So A, B, C with X gives 4, an empty list gives 1, and a
  // duplicate A resolves to its first position, 1.
  const std::vector<Case> cases = {
      {{{"A", true}, {"B", true}, {"C", true}}, "B", 2},
      {{{"A", true}, {"B", true}, {"C", true}}, "X", 4},
      {{}, "", 1},
      {{{"A", true}, {"B", false}, {"A", false}}, "A", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firm);
    store = std::make_shared<InMemoryStateStore>();
    store->seed("FirmPickBloc", stateOf(c.entries, c.firm).toJson());
    EXPECT_EQ(make()->getFirmIndex(), c.expected);
  }
}

TEST_F(FirmPickBlocTest, StatesCompareTheirListsByContent) {
  const Json record = stateOf({{"A", true}}, "A").toJson();
  EXPECT_EQ(FirmPickState::fromJson(record), FirmPickState::fromJson(record));
  // Lists that differ only in one entry's ready flag make the states unequal, so equality compares
  // each model's fields.
  EXPECT_NE(stateOf({{"A", true}}, "A"), stateOf({{"A", false}}, "A"));
  // copyWith with only firm set replaces the firm of the initial state.
  EXPECT_EQ(FirmPickState::initial().copyWith({.firm = "B"}).firm(), "B");
}

TEST_F(FirmPickBlocTest, TextForms) {
  EXPECT_EQ(stateOf({{"A", true}}, "A").toString(),
            "FirmPickState(firmData: [FirmPickModel(firmName: A, firmDataReadyToUse: true)], firm: A, "
            "isProcessing: false)");
  EXPECT_EQ(vidarivoz::GetFirms{}.toString(), "FirmPickEvent.getFirms()");
  EXPECT_EQ(vidarivoz::Pick{"Muster GmbH"}.toString(), "FirmPickEvent.pick(firm: Muster GmbH)");
  // eventText on the wrapping FirmPickEvent yields the same "FirmPickEvent.name(args)" style as
  // toString on GetFirms and Pick.
  EXPECT_EQ(foundation::eventText(vidarivoz::FirmPickEvent{vidarivoz::VerifyFirm{}}),
            "FirmPickEvent.verifyFirm()");
  EXPECT_EQ(vidarivoz::Pick{"A"}, vidarivoz::Pick{"A"});
  EXPECT_NE(vidarivoz::Pick{"A"}, vidarivoz::Pick{"B"});
}

}  // namespace
