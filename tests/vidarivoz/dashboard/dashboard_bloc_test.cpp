/*
 * Checks how DashboardBloc restores its widget layout from the state store under the key
 * "DashboardBloc", completes it against keptDashboardWidgetTypes, and sets its fitter from a
 * report-read predicate. make() builds the holder, subscribes a listener that records every
 * emitted state, and processes queued events so start-up is finished before any check. Tests seed
 * the store before calling make(), because the stored record is read at start-up. pulses() counts
 * the recorded states with refreshCalled set, which is how a refresh pulse shows up.
 */
#include "vidarivoz/dashboard/dashboard_bloc.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <nlohmann/json.hpp>

#include "support/in_memory_state_store.h"

namespace {

using foundation::Json;
using test_support::InMemoryStateStore;
using vidarivoz::DashboardBloc;
using vidarivoz::DashboardFitter;
using vidarivoz::DashboardState;
using vidarivoz::DashboardWidgetType;
using T = vidarivoz::DashboardWidgetType;

// A vector copy of the kept types, in their declared order, for direct comparison with the state's
// lists.
const std::vector<T> kKept(vidarivoz::keptDashboardWidgetTypes.begin(),
                           vidarivoz::keptDashboardWidgetTypes.end());

// Builds a stored record in the shape toJson writes; the reordering list is always empty and
// refreshCalled false, so only the visible and hidden lists and the fitter vary.
Json record(Json visible, Json hidden, Json fitter = "myself") {
  return Json{{"visibleWidgetsReorderingList", Json::array()},
              {"visibleDashboardWidgetList", std::move(visible)},
              {"hiddenDashboardWidgetList", std::move(hidden)},
              {"dashboardFitter", std::move(fitter)},
              {"refreshCalled", false}};
}

class DashboardBlocTest : public ::testing::Test {
 protected:
  // Builds the holder, records every state it emits and handles the queued start-up events.
  std::unique_ptr<DashboardBloc> make(bool reportRead = false) {
    // The predicate is captured by value, so the holder's report-read answer stays fixed for its
    // lifetime.
    auto bloc = std::make_unique<DashboardBloc>(store, [reportRead] { return reportRead; });
    // The subscription is kept in the fixture; states therefore keep arriving only while it lives.
    subscription = bloc->listen([this](const DashboardState& s) { states.push_back(s); });
    QCoreApplication::processEvents();
    return bloc;
  }
  // Each state with refreshCalled true is one pulse; for example, states false, true, false give
  // 1.
  int pulses() const {
    int count = 0;
    for (const auto& s : states) count += s.refreshCalled() ? 1 : 0;
    return count;
  }

  std::shared_ptr<InMemoryStateStore> store = std::make_shared<InMemoryStateStore>();
  std::vector<DashboardState> states;
  foundation::Subscription subscription;
};

TEST_F(DashboardBlocTest, FirstStartShowsTheKeptTypesWithoutAPulse) {
  auto bloc = make();
  EXPECT_EQ(bloc->state().visibleDashboardWidgetList(), kKept);
  EXPECT_EQ(bloc->state().visibleWidgetsReorderingList(), kKept);
  EXPECT_TRUE(bloc->state().hiddenDashboardWidgetList().empty());
  EXPECT_EQ(bloc->state().dashboardFitter(), DashboardFitter::myself);
  EXPECT_EQ(pulses(), 0);
  // The start-up layout is written back to the store even when nothing was stored.
  EXPECT_EQ(*store->record("DashboardBloc"), DashboardBloc::toJson(bloc->state()));
}

TEST_F(DashboardBlocTest, StartUpCompletesTheStoredLayout) {
  struct Case {
    const char* name;
    Json visible;
    Json hidden;
    std::vector<T> expectedVisible;
    std::vector<T> expectedHidden;
    bool pulse;
  };
  // Only the first case adds types (addressList and projectsList, appended after the stored order)
  // and only it pulses; dropping types that are not kept or keeping hidden ones does not. In every
  // case the reordering list ends equal to the visible list even though the stored one was empty.
  const std::vector<Case> cases{
      {"missing kept types are appended at the end",
       {"serviceDocumentList", "chosenServiceDocument", "serviceDocumentSummary", "documentsList",
        "invoiceSummary", "employeeTimeSummary"},
       Json::array(),
       {T::serviceDocumentList, T::chosenServiceDocument, T::serviceDocumentSummary, T::documentsList,
        T::invoiceSummary, T::employeeTimeSummary, T::addressList, T::projectsList},
       {},
       true},
      {"types that are not kept are dropped",
       {"calendar", "serviceDocumentList", "chosenServiceDocument", "serviceDocumentSummary", "documentsList",
        "addressList", "invoiceSummary", "employeeTimeSummary"},
       {"projectsList", "lastAddedAttachments"},
       {T::serviceDocumentList, T::chosenServiceDocument, T::serviceDocumentSummary, T::documentsList,
        T::addressList, T::invoiceSummary, T::employeeTimeSummary},
       {T::projectsList},
       false},
      {"a hidden kept type stays hidden",
       {"projectsList", "documentsList", "serviceDocumentList", "chosenServiceDocument",
        "serviceDocumentSummary", "invoiceSummary"},
       {"addressList", "employeeTimeSummary"},
       {T::projectsList, T::documentsList, T::serviceDocumentList, T::chosenServiceDocument,
        T::serviceDocumentSummary, T::invoiceSummary},
       {T::addressList, T::employeeTimeSummary},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store and an empty states list per case, so neither seeds nor recorded states leak
    // between cases.
    store = std::make_shared<InMemoryStateStore>();
    states.clear();
    store->seed("DashboardBloc", record(c.visible, c.hidden));
    auto bloc = make();
    EXPECT_EQ(bloc->state().visibleDashboardWidgetList(), c.expectedVisible);
    EXPECT_EQ(bloc->state().visibleWidgetsReorderingList(), c.expectedVisible);
    EXPECT_EQ(bloc->state().hiddenDashboardWidgetList(), c.expectedHidden);
    EXPECT_EQ(pulses(), c.pulse ? 1 : 0);
    EXPECT_FALSE(bloc->state().refreshCalled());
    // The pulse is not persisted: the stored record keeps refreshCalled false.
    EXPECT_EQ((*store->record("DashboardBloc"))["refreshCalled"], false);
  }
}

TEST_F(DashboardBlocTest, AnUnreadableRecordGivesTheInitialLayout) {
  Json withoutFitter = record(Json::array(), Json::array());
  withoutFitter.erase("dashboardFitter");
  // An unknown type name, a missing fitter, an unknown fitter value and a visible list that is a
  // string are each treated as unreadable: the initial layout with no pulse.
  const std::vector<Json> records{record({"documentsList", "noSuchType"}, Json::array()), withoutFitter,
                                  record(Json::array(), Json::array(), "nobody"),
                                  record("documentsList", Json::array())};
  for (const auto& stored : records) {
    SCOPED_TRACE(stored.dump());
    store = std::make_shared<InMemoryStateStore>();
    states.clear();
    store->seed("DashboardBloc", stored);
    auto bloc = make();
    EXPECT_EQ(bloc->state().visibleDashboardWidgetList(), kKept);
    EXPECT_EQ(pulses(), 0);
  }
}

TEST_F(DashboardBlocTest, TheFitterFollowsTheReportReadRight) {
  // The stored fitter is ignored: false gives myself even over a stored everyone, and true gives
  // everyone over a stored myself.
  store->seed("DashboardBloc", record(Json::array(), Json::array(), "everyone"));
  EXPECT_EQ(make(false)->state().dashboardFitter(), DashboardFitter::myself);
  store->seed("DashboardBloc", record(Json::array(), Json::array(), "myself"));
  EXPECT_EQ(make(true)->state().dashboardFitter(), DashboardFitter::everyone);
}

TEST_F(DashboardBlocTest, ARefreshGivesExactlyTwoStates) {
  auto bloc = make();
  states.clear();
  // A refresh emits a pulse state and then the same layout with refreshCalled back to false.
  bloc->add(vidarivoz::RefreshDashboard{});
  QCoreApplication::processEvents();
  ASSERT_EQ(states.size(), 2u);
  EXPECT_TRUE(states[0].refreshCalled());
  EXPECT_FALSE(states[1].refreshCalled());
  // The second state differs from the current one only in the flag, which copyWith sets to false
  // here.
  EXPECT_EQ(states[1], bloc->state().copyWith({.refreshCalled = false}));
  EXPECT_EQ((*store->record("DashboardBloc"))["refreshCalled"], false);
}

TEST_F(DashboardBlocTest, TextFormsAndRecord) {
  const DashboardState state =
      DashboardState::initial().copyWith({.visibleDashboardWidgetList = std::vector<T>{T::addressList},
                                          .dashboardFitter = DashboardFitter::everyone});
  // The text form lists the fields in a fixed order, with enum values written as type name and
  // value joined by a dot.
  EXPECT_EQ(state.toString(),
            "DashboardState(visibleWidgetsReorderingList: [], visibleDashboardWidgetList: "
            "[DashboardWidgetType.addressList], hiddenDashboardWidgetList: [], dashboardFitter: "
            "DashboardFitter.everyone, refreshCalled: false)");
  // toJson writes enum values by name and keeps the same field order; fromJson of that output must
  // give back an equal state.
  EXPECT_EQ(DashboardBloc::toJson(state).dump(),
            R"({"visibleWidgetsReorderingList":[],"visibleDashboardWidgetList":["addressList"],)"
            R"("hiddenDashboardWidgetList":[],"dashboardFitter":"everyone","refreshCalled":false})");
  EXPECT_EQ(DashboardBloc::fromJson(DashboardBloc::toJson(state)), state);
  EXPECT_EQ(vidarivoz::RefreshDashboard{}.toString(), "DashboardEvent.refreshDashboard()");
  EXPECT_EQ(vidarivoz::SetDashboardState{state}.toString(),
            "DashboardEvent.setDashboardState(dashboardState: " + state.toString() + ")");
}

}  // namespace
