// The home page drawn offscreen: tiles and ticker, shortcuts, the More menu, the panels and the cards
// area. Host messages are observed through a recording host platform.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "support/fake_clock.h"
#include "support/recording_host_platform.h"
#include "support/time_zone.h"
#include "vidarivoz/global_navigator.h"
#include "vidarivoz/theme/readable_text_color.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"
#include "wd_desktop/home_page/card_refresh_button.h"
#include "wd_desktop/home_page/cards_home_info.h"
#include "wd_desktop/home_page/home_page.h"
#include "wd_desktop/home_page/home_page_background.h"
#include "wd_desktop/home_page/home_page_plugins.h"
#include "wd_desktop/home_page/live_ticker.h"
#include "wd_desktop/home_page/live_ticker_bloc.h"
#include "wd_desktop/home_page/program_info.h"
#include "wd_desktop/home_page/tile_to_pelmor.h"
#include "wd_desktop/home_page/time_and_date.h"
#include "wd_desktop/home_page/user_avatar.h"
#include "wd_desktop/home_page/user_logo.h"
#include "wd_desktop/win32/exe_opener.h"

namespace {

using namespace std::chrono_literals;
using test_support::FakeClock;
using test_support::RecordingHostPlatform;
using wd_desktop::ExeOpener;
using wd_desktop::LeftCardContent;
using wd_desktop::TileToPelmor;

// Upper bound in milliseconds for every polling wait in this file.
constexpr int kWaitMs = 5000;

// Expected text of a recorded process start: two spaces after PROCESS, then the app, "@000a1" and
// the parameter appended directly, so createProcess("10018", "41") gives "CREATE PROCESS
// 10018@000a141".
std::string createProcess(const std::string& app, const std::string& parameter = {}) {
  return "CREATE PROCESS  " + app + "@000a1" + parameter;
}

// A small PNG as Base64.
std::string base64Png() {
  // An 8 by 4 red image; the logo and avatar tests expect exactly this size back after decoding.
  QImage image(8, 4, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toBase64().toStdString();
}

// A picture request that ignores the name it is given and completes at once with the captured
// value, which may be std::nullopt or text that is not a picture.
wd_desktop::PictureRequest answer(std::optional<std::string> picture) {
  return [picture](std::string) -> QCoro::Task<std::optional<std::string>> { co_return picture; };
}

// The co_return makes the lambda a coroutine, so the runtime_error is raised inside the request
// task rather than by the call that creates it.
wd_desktop::PictureRequest failing() {
  return [](std::string) -> QCoro::Task<std::optional<std::string>> {
    throw std::runtime_error("offline");
    co_return std::nullopt;
  };
}

// A default QPoint is null, so passing no point clicks the widget's centre; the top-left corner
// (0, 0) therefore cannot be asked for explicitly.
void click(QWidget* widget, QPoint at = {}) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
}

// Simulates the mouse entering at the widget's centre, with both the scene and the global
// positions mapped to screen coordinates.
void enter(QWidget* widget) {
  const QPointF centre = QRectF(widget->rect()).center();
  QEnterEvent event(centre, widget->mapToGlobal(centre), widget->mapToGlobal(centre));
  QApplication::sendEvent(widget, &event);
}

void leave(QWidget* widget) {
  QEvent event(QEvent::Leave);
  QApplication::sendEvent(widget, &event);
}

// done is written after started, so startHost can tell a start that returned false apart from one
// that never finished.
QCoro::Task<> startHostInto(bool* started, bool* done) {
  *started = co_await ExeOpener::startKRO("anna", "geheim", 1);
  *done = true;
}

// Starts a host without a nested event loop: an earlier test of this program ends every loop started
// afterwards at once (QCoreApplication::exit leaves its quit flag set).
bool startHost() {
  // Returns true only when the start finished within kWaitMs and reported success.
  bool started = false;
  bool done = false;
  auto task = startHostInto(&started, &done);
  QElapsedTimer timer;
  timer.start();
  while (!done && timer.elapsed() < kWaitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done && started;
}

// A mounted window with a started host whose messages are recorded.
class HomePageTest : public testing::Test {
 protected:
  void SetUp() override {
    // ExeOpener is reset and given the recording platform and the fake clock before the host is
    // started, so the start's own messages are recorded and can be cleared.
    ExeOpener::reset();
    ExeOpener::setPlatform(platform);
    ExeOpener::setClock(hostClock);
    ASSERT_TRUE(startHost());
    // Drops the messages sent while starting the host, so each test sees only the texts its own
    // actions cause.
    platform->sent.clear();
    // Clearing the plugins makes the cards area fall back to its placeholders unless a test
    // installs its own plugins.
    wd_desktop::homePagePlugins() = {};
    window = std::make_unique<QWidget>();
    // The layout gets the window as its parent; with zero margins the shown content fills the
    // whole window, which the expected cell and cards rectangles depend on.
    new QVBoxLayout(window.get());
    window->layout()->setContentsMargins(0, 0, 0, 0);
    vidarivoz::globalNavigatorKey().mount(window.get());
    window->resize(900, 600);
  }
  void TearDown() override {
    // The window is destroyed first, taking the content that show() added to its layout with it,
    // before the plugins and the host are reset.
    window.reset();
    wd_desktop::homePagePlugins() = {};
    ExeOpener::reset();
  }

  // Adds the widget to the window's layout, which gives it the window as parent and owner, then
  // waits until the window is exposed so sizes and grabs are real.
  template <class Widget>
  Widget* show(Widget* content) {
    window->layout()->addWidget(content);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return content;
  }
  std::vector<std::string> sent() const { return platform->sentTexts(); }

  std::shared_ptr<FakeClock> hostClock = std::make_shared<FakeClock>();
  std::shared_ptr<RecordingHostPlatform> platform = std::make_shared<RecordingHostPlatform>(hostClock);
  std::unique_ptr<QWidget> window;
};

// --- tiles and ticker

TEST(TileTextSize, GrowsWithTheScreenWidthFromTenToEighteen) {
  // The size rises linearly from 10 at width 900 to 18 at 900 + 8 × 364 / 5 = 1482.4 and stays at
  // 18 beyond it; 1200 gives 10 + 300 × 8 / 582.4 ≈ 14.12.
  EXPECT_DOUBLE_EQ(TileToPelmor::calculateTextSize(900), 10);
  EXPECT_NEAR(TileToPelmor::calculateTextSize(1200), 14.12, 0.005);
  EXPECT_DOUBLE_EQ(TileToPelmor::calculateTextSize(900 + 8.0 * 364 / 5), 18);
  EXPECT_DOUBLE_EQ(TileToPelmor::calculateTextSize(2560), 18);
}

TEST_F(HomePageTest, TheTileTitleFollowsTheWindowWidth) {
  auto* tile = show(new TileToPelmor(false, QColor(0xFF646464), {}, QStringLiteral("Zentrale"), QString(),
                                     "assets/tiles/zentrale_tile_background.svg", nullptr));
  const struct {
    int width;
    int pixelSize;
  } cases[] = {{900, 10}, {1200, 14}, {1300, 15}, {1483, 18}, {1920, 18}};
  for (const auto& c : cases) {
    window->resize(c.width, 600);
    QApplication::processEvents();
    EXPECT_EQ(window->width(), c.width);
    EXPECT_EQ(tile->titleFont().pixelSize(), c.pixelSize) << "width " << c.width;
  }
  EXPECT_EQ(tile->pictureColor(), QColor(0x97, 0x97, 0x97));
}

TEST_F(HomePageTest, TheTickerShowsTheTileUnderTheMouseAndTheGreetingOtherwise) {
  auto* background = show(new wd_desktop::HomePageBackground());
  auto* ticker = background->findChild<wd_desktop::LiveTicker*>(QStringLiteral("liveTicker"));
  ASSERT_NE(ticker, nullptr);
  const QString greeting = vidarivoz::qTranslated("live_ticker_hello_header");
  EXPECT_EQ(ticker->header(), greeting);
  EXPECT_EQ(ticker->body(), vidarivoz::qTranslated("live_ticker_hello_body"));

  // Indices 1 and 2 are the Addresses and Artikel tiles, as the order test below lists.
  TileToPelmor* addresses = background->tiles().at(1);
  TileToPelmor* articles = background->tiles().at(2);
  enter(addresses);
  QApplication::processEvents();
  EXPECT_EQ(ticker->header(), vidarivoz::qTranslated("Addresses"));
  EXPECT_EQ(ticker->body(), vidarivoz::qTranslated("Adressen_live_ticker_description"));

  // Straight from one tile onto the next.
  leave(addresses);
  // Leave and the next enter are both sent before any event is processed; the check below expects
  // the later tile's text, not the greeting.
  enter(articles);
  QApplication::processEvents();
  EXPECT_EQ(ticker->header(), vidarivoz::qTranslated("artikel"));
  EXPECT_EQ(ticker->body(), vidarivoz::qTranslated("Artikel_live_ticker_description"));

  leave(articles);
  QApplication::processEvents();
  EXPECT_EQ(ticker->header(), greeting);
}

TEST_F(HomePageTest, TheTenTilesInOrderWithTheirWidths) {
  auto* background = show(new wd_desktop::HomePageBackground());
  // The resize happens after showing, so the tile widths below come from a 1400 by 800 window.
  window->resize(1400, 800);
  QApplication::processEvents();
  const auto& tiles = background->tiles();
  ASSERT_EQ(tiles.size(), 10u);
  const std::vector<QString> titles = {vidarivoz::qTranslated("zentrale"),
                                       vidarivoz::qTranslated("Addresses"),
                                       vidarivoz::qTranslated("artikel"),
                                       vidarivoz::qTranslated("Documents"),
                                       vidarivoz::qTranslated("Kommunikation"),
                                       vidarivoz::qTranslated("modul_info_name_service"),
                                       vidarivoz::qTranslated("opos"),
                                       vidarivoz::qTranslated("Nachkalkulation"),
                                       QStringLiteral("Lindar"),
                                       vidarivoz::qTranslated("More") + QStringLiteral("...")};
  for (std::size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->title(), titles[i]) << i;
  // Wide tiles cover two tiles and a gap (41 shares against 20), within a pixel of rounding.
  const double normal = tiles[0]->width();
  // A tolerance of 3 pixels allows for rounding of both the normal and the wide width.
  EXPECT_NEAR(tiles[3]->width(), normal * 41 / 20, 3);
  EXPECT_NEAR(tiles[6]->width(), normal * 41 / 20, 3);
  // Tiles 0 and 4 share the top row and tile 5 starts below it, so the first row holds tiles 0 to
  // 4.
  EXPECT_EQ(tiles[0]->y(), tiles[4]->y());
  EXPECT_GT(tiles[5]->y(), tiles[0]->y() + tiles[0]->height());
}

// The WCAG contrast ratio of two colours from their relative luminances, ranging from 1 to 21.
double contrast(const QColor& a, const QColor& b) {
  const double la = vidarivoz::ReadableTextColor::relativeLuminance(a);
  const double lb = vidarivoz::ReadableTextColor::relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The titles take the readable text colour of their tile, as the drawn picture shows: black on the
// yellow tile, white on the dark ones.
TEST_F(HomePageTest, TileTitlesTakeTheReadableColourOfTheirTile) {
  auto* background = show(new wd_desktop::HomePageBackground());
  window->resize(1400, 800);
  QApplication::processEvents();
  for (const wd_desktop::TileToPelmor* tile : background->tiles()) {
    SCOPED_TRACE(tile->title().toStdString());
    EXPECT_EQ(tile->titleColor(), vidarivoz::ReadableTextColor::getColor(tile->color()));
  }
  wd_desktop::TileToPelmor* yellow = background->tiles().at(4);
  ASSERT_EQ(yellow->color(), QColor(0xF0, 0xC8, 0x00));
  EXPECT_EQ(yellow->titleColor(), QColor(Qt::black));
  // 4.5 is the WCAG minimum contrast ratio for normal-sized text.
  EXPECT_GE(contrast(yellow->titleColor(), yellow->color()), 4.5);
  // The drawn title: its darkest pixels are black.
  const QImage picture = yellow->grab().toImage();
  // The area checked starts 6 pixels in and covers the upper-left half width and third height of
  // the grabbed tile.
  const QRect titleArea(6, 6, picture.width() / 2, picture.height() / 3);
  int darkest = 255;
  for (int y = titleArea.top(); y <= titleArea.bottom(); ++y) {
    // qGray maps each pixel to 0 to 255; a minimum below 40 means the title left near-black
    // pixels.
    for (int x = titleArea.left(); x <= titleArea.right(); ++x) darkest = std::min(darkest, qGray(picture.pixel(x, y)));
  }
  EXPECT_LT(darkest, 40);
}

// --- taps and shortcuts

TEST_F(HomePageTest, TheAddressesTileAndTheKeyDSendTheSameText) {
  auto* page = show(new wd_desktop::HomePage());
  // The tile click and the D key are both expected to produce createProcess("1"), giving two
  // identical texts.
  click(page->background()->tiles().at(1));
  // Key clicks go to the focused widget, so the window must be active before focus is set and keys
  // are sent.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  page->setFocus();
  QTest::keyClick(page, Qt::Key_D);
  EXPECT_EQ(sent(), (std::vector<std::string>{createProcess("1"), createProcess("1")}));
}

TEST_F(HomePageTest, LetterShortcutsNeedExactlyTheirModifier) {
  auto* page = show(new wd_desktop::HomePage());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  page->setFocus();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> texts;
  } cases[] = {
      {Qt::Key_R, Qt::ControlModifier, {createProcess("0")}},
      {Qt::Key_R, Qt::AltModifier, {createProcess("0")}},
      {Qt::Key_R, Qt::NoModifier, {createProcess("0")}},
      {Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, {}},
      {Qt::Key_R, Qt::ControlModifier | Qt::AltModifier, {}},
      {Qt::Key_R, Qt::ShiftModifier, {}},
      {Qt::Key_K, Qt::ControlModifier, {}},
      {Qt::Key_K, Qt::NoModifier, {}},
      {Qt::Key_B, Qt::AltModifier, {}},
      {Qt::Key_A, Qt::NoModifier, {createProcess("2")}},
      {Qt::Key_Z, Qt::AltModifier, {createProcess("10025")}},
      {Qt::Key_F1, Qt::NoModifier, {"ACTIVATE APP ", "SB MSG SB HELP @131290"}},
  };
  for (const auto& c : cases) {
    // Cleared per case so each expectation holds only the texts of that one key.
    platform->sent.clear();
    QTest::keyClick(page, c.key, c.modifiers);
    // The failure message names the key combination, such as Ctrl+R.
    EXPECT_EQ(sent(), c.texts) << QKeySequence(QKeyCombination(c.modifiers, c.key)).toString().toStdString();
  }
}

TEST_F(HomePageTest, HoldingABoundKeySendsItsMessageOnEveryRepeat) {
  auto* page = show(new wd_desktop::HomePage());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  page->setFocus();
  // One ordinary press followed by two repeats; each of the three is expected to send the same
  // process start.
  for (const bool repeat : {false, true, true}) {
    // The way QTest delivers a key press to the shortcuts, with the repeat flag of a held key.
    qt_sendShortcutOverrideEvent(page, 0, Qt::Key_O, Qt::ControlModifier, QStringLiteral("o"), repeat);
  }
  EXPECT_EQ(sent(), std::vector<std::string>(3, createProcess("10014")));
}

TEST(HomePageMaps, ThirtyFourShortcutsAndTenActions) {
  const auto& shortcuts = wd_desktop::shortcutsMap();
  // The checked entries fit 11 Control bindings at 0 to 10, 11 Alt bindings at 11 to 21 and 11
  // plain letters at 22 to 32, with F1 last at 33.
  ASSERT_EQ(shortcuts.size(), 34u);
  EXPECT_EQ(shortcuts[0].first, QKeySequence(Qt::CTRL | Qt::Key_R));
  EXPECT_EQ(shortcuts[11].first, QKeySequence(Qt::ALT | Qt::Key_R));
  EXPECT_EQ(shortcuts[22].first, QKeySequence(Qt::Key_R));
  EXPECT_EQ(shortcuts[32].first, QKeySequence(Qt::Key_Z));
  EXPECT_EQ(shortcuts[33], std::make_pair(QKeySequence(Qt::Key_F1), QStringLiteral("HelpIntent")));
  EXPECT_EQ(shortcuts[5].second, QStringLiteral("KmIntent"));
  const auto& actions = wd_desktop::actionsMap();
  EXPECT_EQ(actions.size(), 10u);
  // KmIntent is bound to a shortcut at index 5 yet has no action, which matches the K keys sending
  // nothing above.
  EXPECT_FALSE(actions.contains(QStringLiteral("KmIntent")));
  EXPECT_FALSE(actions.contains(QStringLiteral("TeIntent")));
}

TEST_F(HomePageTest, TheMoreMenuOpensTheEmployeeModule) {
  auto* background = show(new wd_desktop::HomePageBackground());
  // Tile 9 is the More tile; clicking it builds the menu found below by its object name.
  click(background->tiles().at(9));
  auto* menu = background->findChild<QMenu*>(QStringLiteral("moreMenu"));
  ASSERT_NE(menu, nullptr);
  std::vector<QString> items;
  for (QAction* action : menu->actions()) items.push_back(action->objectName());
  EXPECT_EQ(items,
            (std::vector<QString>{"menuItem_modul_info_Briefe_name", "menuItem_modul_info_Projekte_name",
                                  "menuItem_modul_info_Mitarbeiter_name", "menuItem_modul_info_Kasse_name"}));
  // Opening the menu sends nothing; only triggering the Mitarbeiter item sends the start of 10013.
  EXPECT_TRUE(sent().empty());
  menu->findChild<QAction*>(QStringLiteral("menuItem_modul_info_Mitarbeiter_name"))->trigger();
  EXPECT_EQ(sent(), (std::vector<std::string>{createProcess("10013")}));
}

// --- user, logo, program information

TEST_F(HomePageTest, WithoutALogoTheCardIsShownAndItsTapOpensTheCompanyDataCard) {
  // Three requests that give no picture: std::nullopt, a thrown error and text that does not
  // decode; each must leave the placeholder visible.
  for (auto request : {answer(std::nullopt), failing(), answer("not a picture")}) {
    auto* logo = new wd_desktop::UserLogo(nullptr, request);
    show(logo);
    QApplication::processEvents();
    EXPECT_TRUE(logo->logo().isNull());
    EXPECT_TRUE(logo->findChild<QWidget*>(QStringLiteral("userLogoPlaceholder"))->isVisible());
    platform->sent.clear();
    // The area's click is expected to start 10018 with the parameter 41.
    click(logo->area());
    EXPECT_EQ(sent(), (std::vector<std::string>{createProcess("10018", "41")}));
    // The logo is deleted each round so the next one is laid out alone in the window.
    delete logo;
  }
}

TEST_F(HomePageTest, ALogoIsShownInPlaceOfTheCard) {
  auto* logo = show(new wd_desktop::UserLogo(nullptr, answer(base64Png())));
  QApplication::processEvents();
  EXPECT_EQ(logo->logo().size(), QSize(8, 4));
  EXPECT_FALSE(logo->findChild<QWidget*>(QStringLiteral("userLogoPlaceholder"))->isVisible());
}

TEST_F(HomePageTest, TheAvatarCellShowsThePictureAndOpensTheUserInTheEmployeeModule) {
  // Resized before showing, so the avatar's cell is laid out for a 1200 by 600 window, giving the
  // rectangle checked below.
  window->resize(1200, 600);
  auto* avatar = show(new wd_desktop::UserAvatar(nullptr, answer(base64Png())));
  QApplication::processEvents();
  EXPECT_EQ(avatar->avatar().size(), QSize(8, 4));
  EXPECT_EQ(avatar->cellRect(), QRect(200, 150, 200, 100));
  // x 100 lies left of the cell, which starts at 200, so nothing is sent.
  click(avatar, QPoint(100, 100));  // outside the cell
  EXPECT_TRUE(sent().empty());
  click(avatar, avatar->cellRect().center());
  // The user's own value is passed as the parameter of the employee module start.
  EXPECT_EQ(sent(), (std::vector<std::string>{createProcess("10013", avatar->user())}));
}

TEST_F(HomePageTest, ProgramInfoShowsTheLicenceNumberAndOpensTheProductDialog) {
  wd_desktop::homePagePlugins().licenseNumber = [] { return std::string("4711-0815"); };
  auto* info = show(new wd_desktop::ProgramInfo(120));
  EXPECT_EQ(info->licenseNumber(), QStringLiteral("4711-0815"));
  click(info);
  EXPECT_EQ(sent(), (std::vector<std::string>{"ACTIVATE APP ", "SB MSG MEIN PELMOR@5"}));

  // A licence number plugin that throws must leave the licence number empty rather than let the
  // exception out of the constructor.
  wd_desktop::homePagePlugins().licenseNumber = []() -> std::string { throw std::runtime_error("none"); };
  wd_desktop::ProgramInfo without(120);
  EXPECT_EQ(without.licenseNumber(), QString());
}

TEST(TimeAndDate, TicksEverySecondFromTheClock) {
  // In Berlin January is UTC+1, so 09:59:58 UTC shows as 10:59 local time on Monday.
  test_support::ScopedTimeZone zone("Europe/Berlin");
  auto clock = std::make_shared<FakeClock>(foundation::DateTime::utc(2024, 1, 1, 9, 59, 58));
  // Without auto advance the clock moves only through advance(), so each tick below is exactly
  // controlled.
  clock->setAutoAdvance(false);
  auto view = std::make_unique<wd_desktop::TimeAndDate>(nullptr, clock);
  EXPECT_EQ(view->time(), QStringLiteral("10:59"));
  EXPECT_EQ(view->weekday(), QStringLiteral("Montag"));
  EXPECT_EQ(view->date(), QStringLiteral("1 Januar 2024"));
  // 10:59:59 still shows 10:59; the next second reaches 11:00.
  clock->advance(1s);
  EXPECT_EQ(view->time(), QStringLiteral("10:59"));
  clock->advance(1s);
  EXPECT_EQ(view->time(), QStringLiteral("11:00"));
  clock->advance(std::chrono::hours(24));
  EXPECT_EQ(view->weekday(), QStringLiteral("Dienstag"));
  EXPECT_EQ(view->date(), QStringLiteral("2 Januar 2024"));
  // The view is destroyed before the clock moves again, checking that a tick after destruction
  // does not reach it.
  view.reset();
  clock->advance(1s);  // the tick of a discarded view does nothing
}

// --- cards area

TEST(CardsHomeInfoHeight, IsTwoThirdsOfTheScreenBelowTheBand) {
  // The height is (screen height − 60) × 2 / 3: 600 gives 540 × 2 / 3 = 360 and 1080 gives 1020 ×
  // 2 / 3 = 680.
  EXPECT_DOUBLE_EQ(wd_desktop::getCardContentMaxHeight(600), 360);
  EXPECT_DOUBLE_EQ(wd_desktop::getCardContentMaxHeight(1080), 680);
}

TEST_F(HomePageTest, WithoutPluginsPlaceholdersCarryTheButtons) {
  auto* cards = show(new wd_desktop::CardsHomeInfo());
  auto* left = cards->leftCard();
  EXPECT_EQ(left->content(), LeftCardContent::address);
  EXPECT_EQ(left->listCard()->objectName(), QStringLiteral("leftCardPlaceholder"));
  EXPECT_EQ(cards->calendarCard()->objectName(), QStringLiteral("calendarCardPlaceholder"));
  // One refresh button for the left card placeholder and one for the calendar placeholder.
  EXPECT_EQ(cards->findChildren<wd_desktop::CardRefreshButton*>().size(), 2);
  click(left->findChild<QPushButton*>(QStringLiteral("leftCardButton_document")));
  EXPECT_EQ(left->content(), LeftCardContent::document);
  // The area expected in the 900 by 600 window starts 300 pixels in and 30 down.
  EXPECT_EQ(cards->cardsArea(), QRect(300, 30, 600, 370));
}

TEST_F(HomePageTest, SwitchingToProjectsAndOpeningARowRunsTheProjectModule) {
  std::vector<LeftCardContent> built;
  wd_desktop::ListCardParts lastParts;
  // The list card plugin records each content it is asked to build and the parts handed over, and
  // puts the parts' buttons and refresh button into its card so the test can find them there.
  wd_desktop::homePagePlugins().listCard = [&](LeftCardContent content, wd_desktop::ListCardParts parts) {
    built.push_back(content);
    lastParts = parts;
    auto* card = new QWidget();
    card->setObjectName(QStringLiteral("fakeListCard"));
    auto* column = new QVBoxLayout(card);
    column->addWidget(parts.buttons);
    column->addWidget(parts.refreshButton);
    return card;
  };
  int refreshes = 0;
  wd_desktop::homePagePlugins().refreshDashboard = [&] { ++refreshes; };
  auto* cards = show(new wd_desktop::CardsHomeInfo());
  auto* left = cards->leftCard();
  ASSERT_EQ(built, std::vector<LeftCardContent>{LeftCardContent::address});
  // 360 is getCardContentMaxHeight(600), the window being 600 pixels high.
  EXPECT_DOUBLE_EQ(lastParts.maxHeight, 360);

  auto* projects =
      left->listCard()->findChild<wd_desktop::LeftCardButton*>(QStringLiteral("leftCardButton_project"));
  auto* addresses =
      left->listCard()->findChild<wd_desktop::LeftCardButton*>(QStringLiteral("leftCardButton_address"));
  // The selected content's button takes the theme's primary colour; the others take the light fill
  // checked next.
  EXPECT_EQ(addresses->fill(), vidarivoz::ThemeManager::current().primaryColor);
  EXPECT_EQ(projects->fill(), QColor(0xED, 0xF0, 0xF8));
  click(projects);
  QApplication::processEvents();
  // Switching content builds a new list card, so the plugin has been called twice, first for
  // addresses and then for projects.
  EXPECT_EQ(built, (std::vector<LeftCardContent>{LeftCardContent::address, LeftCardContent::project}));
  EXPECT_EQ(left->content(), LeftCardContent::project);
  // Calling the open callback handed to the plugin starts 10017 with the row's key as parameter.
  lastParts.onOpen("P-0042");
  EXPECT_EQ(sent(), (std::vector<std::string>{createProcess("10017", "P-0042")}));

  // The refresh button inside the plugin's card calls the refreshDashboard plugin once per click.
  click(left->listCard()->findChild<wd_desktop::CardRefreshButton*>());
  EXPECT_EQ(refreshes, 1);
}

TEST(LiveTickerEvents, TextForms) {
  EXPECT_EQ(wd_desktop::SetTileLiveTicker({.header = "Belege", .body = "Rechnungen"}).toString(),
            "LiveTickerEvent.setTileLiveTicker(header: Belege, body: Rechnungen)");
  EXPECT_EQ(wd_desktop::CleanTileLiveTicker().toString(), "LiveTickerEvent.cleanTileLiveTicker()");
}

}  // namespace
