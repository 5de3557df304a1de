// The dashboard cards of the shared package plugged into the home page's cards area.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "support/time_zone.h"
#include "vidarivoz/dashboard/dashboard_views_fixture.h"
#include "vidarivoz/dashboard/widgets/address_list_widget.h"
#include "vidarivoz/dashboard/widgets/calendar_widget.h"
#include "vidarivoz/dashboard/widgets/dashboard_cells.h"
#include "vidarivoz/dashboard/widgets/document_list_widget.h"
#include "vidarivoz/dashboard/widgets/event_tile_widget.h"
#include "vidarivoz/dashboard/widgets/project_list_widget.h"
#include "vidarivoz/global_navigator.h"
#include "wd_desktop/home_page/card_refresh_button.h"
#include "wd_desktop/home_page/cards_home_info.h"
#include "wd_desktop/home_page/dashboard_cards.h"

namespace {

using dashboard_test::Json;
using foundation::DateTime;
using wd_desktop::LeftCardContent;

// Keys of the search tiles visible within the card, in findChildren order; hidden tiles are left
// out.
std::vector<std::string> tileKeys(const QWidget* card) {
  std::vector<std::string> keys;
  for (auto* tile : card->findChildren<vidarivoz::SearchResultTile*>()) {
    if (tile->isVisibleTo(card)) keys.push_back(tile->row().key);
  }
  return keys;
}

// The fixture supplies the answers the fake server sends, its request log and refuse.
class DashboardCardsTest : public ::testing::Test, public dashboard_test::DashboardViewsFixture {
 protected:
  // Each test starts from a fresh global plugin list holding only the dashboard cards, and a
  // window with a margin-free vertical layout mounted as the navigator's root.
  void SetUp() override {
    wd_desktop::homePagePlugins() = {};
    wd_desktop::installDashboardCards(wd_desktop::homePagePlugins());
    window = std::make_unique<QWidget>();
    // The layout is parented to the window and installs itself on it.
    new QVBoxLayout(window.get());
    window->layout()->setContentsMargins(0, 0, 0, 0);
    vidarivoz::globalNavigatorKey().mount(window.get());
    window->resize(900, 600);
  }
  // The window and every card inside it go first, then the navigator is detached and the global
  // plugins cleared, so no later test sees them.
  void TearDown() override {
    window.reset();
    vidarivoz::globalNavigatorKey().mount(nullptr);
    wd_desktop::homePagePlugins() = {};
  }

  // Owns the top-level widget; cards added to its layout become its children and are deleted with
  // it.
  std::unique_ptr<QWidget> window;
};

// The home page builds the address card, then switches through the project and document cards, and
// the calendar card, each filled from the fake server's answers, then the refresh button reloads.
TEST_F(DashboardCardsTest, TheHomePageShowsTheThreeListCardsAndTheCalendarWithTheServersData) {
  // A fixed zone keeps the local times of the calendar event stable.
  test_support::ScopedTimeZone zone("Europe/Berlin");
  answers.addresses = dashboard_test::recommended("address", {"A1", "A2"});
  answers.projects = dashboard_test::recommended("project", {"P1"});
  answers.documents = dashboard_test::recommended("document", {"D1", "D2", "D3", "D4", "D5", "D6"});
  // The event is placed the next day from 9 to 10 local time.
  const DateTime now = DateTime::now().toLocal();
  answers.calendarEvents = dashboard_test::calendarEventsAnswer(Json::array(
      {{{"key", "C1"},
        {"subject", "Kundentermin"},
        {"eventCategory", "Kunde"},
        {"startDateTime", DateTime::local(now.year(), now.month(), now.day() + 1, 9).toIso8601String()},
        {"endDateTime", DateTime::local(now.year(), now.month(), now.day() + 1, 10).toIso8601String()}}}));
  // The event's category "Kunde" maps to #328700, which the tile shows as 0xFF328700 with a full
  // alpha byte added.
  answers.calendarSettings = test_support::FakeResponse::json(
      200, R"({"eventCategories":[{"index":"1","eventCategory":{"name":"Kunde","color":"#328700"}}]})");

  // The widget is created with new; adding it to the layout makes the window its owner.
  auto* cards = new wd_desktop::CardsHomeInfo();
  window->layout()->addWidget(cards);
  window->show();
  // Cards load after they are shown, so wait until the window is on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

  auto* left = cards->leftCard();
  ASSERT_NE(qobject_cast<vidarivoz::RecentRecordsListWidget*>(left->listCard()), nullptr);
  EXPECT_EQ(left->listCard()->objectName(), QStringLiteral("addressListDashboardWidget"));
  // Tiles arrive asynchronously; wait up to five seconds for both addresses.
  EXPECT_TRUE(QTest::qWaitFor([&] { return tileKeys(left->listCard()).size() == 2; }, 5000));
  EXPECT_EQ(tileKeys(left->listCard()), (std::vector<std::string>{"A1", "A2"}));
  // The card carries the home page's switch buttons and refresh button.
  EXPECT_NE(left->listCard()->findChild<wd_desktop::LeftCardButtons*>(), nullptr);
  EXPECT_NE(left->listCard()->findChild<wd_desktop::CardRefreshButton*>(), nullptr);

  auto* calendar = cards->calendarCard();
  EXPECT_EQ(calendar->objectName(), QStringLiteral("calendarDashboardWidget"));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return !calendar->findChildren<vidarivoz::EventTile*>().isEmpty(); }, 5000));
  const auto events = calendar->findChildren<vidarivoz::EventTile*>();
  ASSERT_EQ(events.size(), 1);
  EXPECT_EQ(events[0]->event().subject, "Kundentermin");
  EXPECT_EQ(events[0]->event().color, 0xFF328700u);
  EXPECT_NE(calendar->findChild<wd_desktop::CardRefreshButton*>(), nullptr);

  // switchTo replaces the list card at once, so its name changes before its tiles load.
  left->switchTo(LeftCardContent::project);
  EXPECT_EQ(left->listCard()->objectName(), QStringLiteral("projectListDashboardWidget"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return tileKeys(left->listCard()).size() == 1; }, 5000));

  refuse({});
  left->switchTo(LeftCardContent::document);
  EXPECT_EQ(left->listCard()->objectName(), QStringLiteral("documentListDashboardWidget"));
  // Of six answered documents only the first five show as tiles; D6 is not shown.
  EXPECT_TRUE(QTest::qWaitFor([&] { return tileKeys(left->listCard()).size() == 5; }, 5000));
  EXPECT_EQ(tileKeys(left->listCard()), (std::vector<std::string>{"D1", "D2", "D3", "D4", "D5"}));

  // The refresh button reloads every card through the DashboardBloc.
  server.clearRequests();
  // A new answer set before the click, so the reload can be told apart from the first load.
  answers.documents = dashboard_test::recommended("document", {"D7"});
  QTest::mouseClick(left->listCard()->findChild<wd_desktop::CardRefreshButton*>(), Qt::LeftButton);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return tileKeys(left->listCard()) == std::vector<std::string>{"D7"}; }, 5000));
  // After the log was cleared, the click leads to three requests.
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 3; }, 5000));
}

}  // namespace

namespace {

// When the cards throw while being built, placeholders take their place but keep the switch and
// refresh buttons, and a later switch still builds a real card.
TEST_F(DashboardCardsTest, ACardThatCannotBeBuiltLeavesItsButtonsToThePlaceholder) {
  // The cards fail while they render: without ScopesBloc no right can be checked.
  foundation::ServiceLocator::instance().unregister<vidarivoz::ScopesBloc>();
  auto* cards = new wd_desktop::CardsHomeInfo();
  window->layout()->addWidget(cards);
  window->show();
  auto* left = cards->leftCard();
  // The failed list card is replaced by a named placeholder.
  EXPECT_EQ(left->listCard()->objectName(), QStringLiteral("leftCardPlaceholder"));
  EXPECT_NE(left->listCard()->findChild<wd_desktop::LeftCardButtons*>(), nullptr);
  EXPECT_NE(left->listCard()->findChild<wd_desktop::CardRefreshButton*>(), nullptr);
  EXPECT_EQ(cards->calendarCard()->objectName(), QStringLiteral("calendarCardPlaceholder"));
  EXPECT_NE(cards->calendarCard()->findChild<wd_desktop::CardRefreshButton*>(), nullptr);
  refuse({});
  // Switching builds the document card afresh, and this time it is built.
  left->switchTo(LeftCardContent::document);
  EXPECT_EQ(left->listCard()->objectName(), QStringLiteral("documentListDashboardWidget"));
}

}  // namespace
