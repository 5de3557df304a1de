// The dashboard cards, their cells and the calendar card.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "support/fake_clock.h"
#include "support/time_zone.h"
#include "vidarivoz/elided_label.h"
#include "vidarivoz/circular_progress_indicator.h"
#include "vidarivoz/dashboard/dashboard_views_fixture.h"
#include "vidarivoz/dashboard/widgets/address_list_widget.h"
#include "vidarivoz/dashboard/widgets/calendar_widget.h"
#include "vidarivoz/dashboard/widgets/dashboard_cells.h"
#include "vidarivoz/dashboard/widgets/document_list_widget.h"
#include "vidarivoz/dashboard/widgets/empty_data_hint_widget.h"
#include "vidarivoz/dashboard/widgets/event_tile_widget.h"
#include "vidarivoz/dashboard/widgets/line_limited_label.h"
#include "vidarivoz/dashboard/widgets/list_divider.h"
#include "vidarivoz/dashboard/widgets/no_rights_widget.h"
#include "vidarivoz/dashboard/widgets/project_list_widget.h"
#include "vidarivoz/dashboard/widgets/wd_event_object.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"

namespace {

namespace pc = pelmor_connection;
using dashboard_test::DashboardViewsFixture;
using dashboard_test::Json;
using foundation::DateTime;
using namespace vidarivoz;

// Visible descendants of the widget with the object name, in creation order.
template <class W = QWidget>
std::vector<W*> shown(const QWidget* root, const char* name) {
  // findChildren searches recursively but never returns root itself; isVisibleTo(root) counts a
  // child as visible if it would show whenever root does, so this works on widgets that were never
  // shown, such as the hint widget below.
  std::vector<W*> found;
  for (W* widget : root->findChildren<W*>(QLatin1String(name))) {
    if (widget->isVisibleTo(root)) found.push_back(widget);
  }
  return found;
}

// Looks for a QLabel first, then an ElidedLabel, and yields an empty string when neither is
// visible, so a missing label fails the comparison instead of crashing.
QString labelText(const QWidget* root, const char* name) {
  if (const auto labels = shown<QLabel>(root, name); !labels.empty()) return labels.front()->text();
  const auto elided = shown<ElidedLabel>(root, name);
  return elided.empty() ? QString() : elided.front()->text();
}

// --- cells

TEST(DashboardCell, ALongTitleEndsWithAnEllipsisInANarrowCard) {
  DashboardCell cell(QStringLiteral("Zuletzt bearbeitete Adressen"), nullptr, nullptr,
                     [] { return new QWidget(); });
  // 140 pixels is too narrow for the title, so the displayed text is cut and ends with U+2026
  // while text() keeps the full title; widening to 900 must restore the whole title, so the cut is
  // redone on resize.
  cell.resize(140, 200);
  cell.show();
  QCoreApplication::processEvents();
  const auto titles = shown<ElidedLabel>(&cell, "dashboardCellTitle");
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles.front()->text(), QStringLiteral("Zuletzt bearbeitete Adressen"));
  EXPECT_TRUE(titles.front()->displayedText().endsWith(QChar(0x2026))) << titles.front()->displayedText().toStdString();
  cell.resize(900, 200);
  QCoreApplication::processEvents();
  EXPECT_EQ(titles.front()->displayedText(), QStringLiteral("Zuletzt bearbeitete Adressen"));
}

TEST(DashboardCell, ALongTitleShrinksToTheBodySizeBeforeItIsCut) {
  DashboardCell cell(QStringLiteral("Zuletzt bearbeitete Adressen"), nullptr, nullptr,
                     [] { return new QWidget(); });
  const auto titles = shown<ElidedLabel>(&cell, "dashboardCellTitle");
  ASSERT_EQ(titles.size(), 1u);
  ElidedLabel* title = titles.front();
  const QString text = title->text();
  QFont smallest = DashboardCell::titleFont();
  smallest.setPixelSize(DashboardCell::titleSmallestPixelSize);
  const int fullWidth = QFontMetrics(DashboardCell::titleFont()).horizontalAdvance(text);
  const int smallestWidth = QFontMetrics(smallest).horizontalAdvance(text);
  // Guards the cases below: if the smallest size did not make the title narrower, no width could
  // keep it whole at a reduced size.
  ASSERT_LT(smallestWidth, fullWidth);
  // Widths from wide to narrow: just over the full-size advance keeps full size; halfway between
  // the two advances and one pixel over the smallest advance keep the title whole at a reduced
  // size; 20 pixels under the smallest advance forces a cut at the smallest size.
  const struct {
    int width;
    bool whole;
    bool fullSize;
  } cases[] = {{fullWidth + 4, true, true},
               {(fullWidth + smallestWidth) / 2, true, false},
               {smallestWidth + 1, true, false},
               {smallestWidth - 20, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    // Resizing the title alone recomputes its font and text; each case also checks that the shown
    // text fits the width and that the size never drops below the floor.
    title->resize(c.width, title->height());
    EXPECT_EQ(title->displayedText() == text, c.whole) << title->displayedText().toStdString();
    EXPECT_LE(QFontMetrics(title->displayedFont()).horizontalAdvance(title->displayedText()), c.width);
    EXPECT_EQ(title->displayedFont().pixelSize() == DashboardCell::titleFont().pixelSize(), c.fullSize);
    EXPECT_GE(title->displayedFont().pixelSize(), DashboardCell::titleSmallestPixelSize);
  }
}

// At every width the title takes the largest size at which the cut keeps it whole, or the smallest size.
TEST(DashboardCell, TheTitleTakesTheLargestSizeAtWhichItIsWhole) {
  const QFont font = DashboardCell::titleFont();
  const int smallest = DashboardCell::titleSmallestPixelSize;
  // Whole means Qt's right-elision at that size and width returns the text unchanged.
  const auto wholeAt = [&](const QString& text, int size, int width) {
    QFont sized = font;
    sized.setPixelSize(size);
    return QFontMetrics(sized).elidedText(text, Qt::ElideRight, width) == text;
  };
  for (const QString& text : {QStringLiteral("Zuletzt bearbeitete Adressen"), QStringLiteral("Termine"),
                              QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW")}) {
    SCOPED_TRACE(text.toStdString());
    QFont smallestFont = font;
    smallestFont.setPixelSize(smallest);
    // The range runs from 10 pixels under the smallest-size advance to 10 over the full-size
    // advance, clamped to at least 1, so it covers every width at which the chosen size changes.
    const int from = QFontMetrics(smallestFont).horizontalAdvance(text) - 10;
    const int to = QFontMetrics(font).horizontalAdvance(text) + 10;
    for (int width = std::max(1, from); width <= to; ++width) {
      int expected = smallest;
      // Reference search: sizes from the full size down, stopping above the floor; the first whole
      // size wins, else the floor, even if the text is cut there.
      for (int size = font.pixelSize(); size > smallest; --size) {
        if (wholeAt(text, size, width)) {
          expected = size;
          break;
        }
      }
      ASSERT_EQ(ElidedLabel::fittingPixelSize(font, text, width, smallest), expected) << "width " << width;
    }
  }
}

TEST(ListDivider, GoesBetweenViewsOnly) {
  for (const int count : {0, 1, 3}) {
    SCOPED_TRACE(count);
    std::vector<QWidget*> views;
    for (int i = 0; i < count; ++i) views.push_back(new QWidget());
    const std::vector<QWidget*> list = ListDivider::insertDividersToWidgetList(views);
    // n views give 2n − 1 entries and zero give none: for 3 views, 5 entries with dividers at
    // positions 1 and 3, and position 4 holding views[4 / 2], the third view.
    ASSERT_EQ(list.size(), count == 0 ? 0u : static_cast<size_t>(2 * count - 1));
    for (size_t i = 0; i < list.size(); ++i) {
      const bool divider = qobject_cast<ListDivider*>(list[i]) != nullptr;
      EXPECT_EQ(divider, i % 2 == 1) << i;
      if (divider) {
        EXPECT_EQ(list[i]->height(), ListDivider::dividerHeight);
      } else {
        EXPECT_EQ(list[i], views[i / 2]);
      }
    }
    // Deletes views and dividers alike, since the returned list holds both.
    qDeleteAll(list);
  }
}

TEST(EmptyDataHint, ShowsBothTextsAndTheLightBulbInTheThemesHintColour) {
  EmptyDataHintWidget hint(QStringLiteral("first"), QStringLiteral("second"));
  EXPECT_EQ(labelText(&hint, "hintText1"), "first");
  EXPECT_EQ(labelText(&hint, "hintText2"), "second");
  const auto icons = shown(&hint, "hintIcon");
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons.front()->height(), EmptyDataHintWidget::iconHeight);
  // The label takes the light theme's hint colour here, matching the light-theme value checked
  // next; the dark theme uses white.
  EXPECT_EQ(shown<QLabel>(&hint, "hintText1").front()->palette().color(QPalette::WindowText),
            QColor::fromRgba(0xFF0055AA));
  EXPECT_EQ(EmptyDataHintWidget::hintTextColor(ThemeManager::lightTheme()), QColor::fromRgba(0xFF0055AA));
  EXPECT_EQ(EmptyDataHintWidget::hintTextColor(ThemeManager::darkTheme()), QColor(Qt::white));
  EXPECT_EQ(hintIconAsset(HintIconType::lightBulbOrange), "assets/icons/LightBulbOrange.svg");
}

TEST(NoRightsWidget, NamesTheMissingRightAndTheAdministrator) {
  NoRightsWidget widget(QStringLiteral("Belege lesen"));
  // The right's name is passed as the translation argument; the contains check holds whatever the
  // translated wording.
  EXPECT_EQ(labelText(&widget, "hintText1"),
            qTranslated("You_currently_do_not_have_necessary_right", {"Belege lesen"}));
  EXPECT_TRUE(labelText(&widget, "hintText1").contains("Belege lesen"));
  EXPECT_EQ(labelText(&widget, "hintText2"), qTranslated("For_activation_contact_the_user_ADMIN"));
}

TEST(LineLimitedLabel, CutsTheLastAllowedLineWithAnEllipsis) {
  LineLimitedLabel label(QStringLiteral("eins zwei drei vier fünf sechs sieben acht neun zehn elf zwölf"), 2);
  // At 80 pixels the text needs more than two lines, so it stops at two and the second ends with
  // the ellipsis; a short text at 400 pixels comes back as one line with no ellipsis.
  const QStringList lines = label.displayedLines(80);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines.back().endsWith(QChar(0x2026)));
  EXPECT_EQ(LineLimitedLabel(QStringLiteral("kurz"), 2).displayedLines(400), QStringList{"kurz"});
}

// Lines break between words; a word too long for a line is cut with an ellipsis, never broken in two.
TEST(LineLimitedLabel, BreaksBetweenWordsOnly) {
  const QString subject = QStringLiteral("Teambesprechung im Besprechungsraum");
  const QFontMetrics metrics(QApplication::font());
  auto advance = [&](const char* text) { return metrics.horizontalAdvance(QString::fromUtf8(text)); };
  const int longWord = std::max(advance("Teambesprechung"), advance("Besprechungsraum"));
  // Keeps the two cases distinct: at the longest word's width plus 2, "Teambesprechung im" cannot
  // fit, so "im" must go to its own line.
  ASSERT_GT(advance("Teambesprechung im"), longWord + 2);
  const struct {
    int width;
    QStringList lines;
  } cases[] = {
      {advance("Teambesprechung im") + 2, {"Teambesprechung im", "Besprechungsraum"}},
      {longWord + 2, {"Teambesprechung", "im", "Besprechungsraum"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(LineLimitedLabel(subject, 3).displayedLines(c.width), c.lines);
  }
  // Narrower than a word: the word's line ends with an ellipsis, and every line is a whole word or a cut one.
  LineLimitedLabel narrow(subject, 2);
  const int width = advance("Teambesprechung") / 2;
  const QStringList lines = narrow.displayedLines(width);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].endsWith(QChar(0x2026))) << lines[0].toStdString();
  EXPECT_TRUE(QStringLiteral("Teambesprechung").startsWith(lines[0].chopped(1))) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].endsWith(QChar(0x2026))) << lines[1].toStdString();
  for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), width);
}

// --- list cards

class ListCardsTest : public ::testing::Test, public DashboardViewsFixture {
 public:
  // Plain widgets handed to the card as its switch buttons and refresh button, kept here so tests
  // can check whether the card shows or hides them.
  struct Parts {
    QWidget* buttons = new QWidget();
    QWidget* refresh = new QWidget();
  };

  template <class Card>
  std::unique_ptr<Card> makeCard(Parts& parts) {
    // Named so shown() can find them among the card's descendants.
    parts.buttons->setObjectName(QStringLiteral("switchButtons"));
    parts.refresh->setObjectName(QStringLiteral("refreshButton"));
    // The open callback records each opened row's key and record type in opened, in click order.
    auto card = std::make_unique<Card>(
        parts.buttons, parts.refresh,
        [this](const std::string& key, const std::string& type) { opened.emplace_back(key, type); });
    // Shown at a fixed size so visibility checks on the card and its parts are meaningful.
    card->resize(500, 400);
    card->show();
    return card;
  }

  template <class Card>
  static bool loaded(const Card& card) {
    // A card counts as loaded once no spinner is visible under it.
    return shown(&card, "dashboardProgressIndicator").empty();
  }

  std::vector<std::pair<std::string, std::string>> opened;
};

TEST_F(ListCardsTest, WhileLoadingTheCardShowsTitleButtonsRefreshAndTheSpinner) {
  Parts parts;
  auto card = makeCard<DocumentListDashboardWidget>(parts);
  // Checked before the event loop runs, so the fake server's answer has not been handled and the
  // card is still loading.
  EXPECT_EQ(labelText(card.get(), "dashboardCellTitle"), qTranslated("Recent_documents"));
  EXPECT_TRUE(parts.buttons->isVisible());
  EXPECT_TRUE(parts.refresh->isVisible());
  EXPECT_EQ(shown(card.get(), "dashboardProgressIndicator").size(), 1u);
  EXPECT_TRUE(shown(card.get(), "searchResultTile").empty());
}

TEST_F(ListCardsTest, RowsHaveDividersBetweenThemAndOpenTheirRecord) {
  answers.documents = dashboard_test::recommended("document", {"D1", "D2", "D3"});
  Parts parts;
  auto card = makeCard<DocumentListDashboardWidget>(parts);
  // Waiting runs the event loop until the request is answered, for up to 5 seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return loaded(*card); }, 5000));
  const auto tiles = shown<SearchResultTile>(card.get(), "searchResultTile");
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[0]->row().key, "D1");
  EXPECT_EQ(tiles[2]->row().key, "D3");
  // Three rows give two dividers, one between each pair.
  EXPECT_EQ(shown(card.get(), "listDivider").size(), 2u);
  EXPECT_TRUE(parts.refresh->isVisible());
  // Clicking the middle tile calls the open callback once, with that row's key and type.
  QTest::mouseClick(tiles[1], Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].first, "D2");
  EXPECT_EQ(opened[0].second, tiles[1]->row().recordType);

  // One row: no divider.
  answers.documents = dashboard_test::recommended("document", {"D9"});
  // Goes through the shared DashboardBloc, so the card reloads and reads the new one-key answer; a
  // single row needs no divider.
  refresh();
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown(card.get(), "searchResultTile").size() == 1; }, 5000));
  EXPECT_TRUE(shown(card.get(), "listDivider").empty());
}

TEST_F(ListCardsTest, ARefreshShowsTheSpinnerThenTheNewRows) {
  answers.addresses = dashboard_test::recommended("address", {"A1"});
  Parts parts;
  auto card = makeCard<AddressListDashboardWidget>(parts);
  ASSERT_TRUE(QTest::qWaitFor([&] { return loaded(*card); }, 5000));
  int spinners = 0;
  // Counts visible spinners only in states without an address list, the loading states; the
  // subscription object keeps the listener alive until the test ends.
  auto subscription = card->bloc()->listen([&](const DashboardAddressWidgetState& state) {
    if (!state.addressesModelList())
      spinners += static_cast<int>(shown(card.get(), "dashboardProgressIndicator").size());
  });
  answers.addresses = dashboard_test::recommended("address", {"A2", "A3"});
  refresh();
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown(card.get(), "searchResultTile").size() == 2; }, 5000));
  // Exactly one loading state was seen during the refresh, and the spinner was on screen then.
  EXPECT_EQ(spinners, 1);
  EXPECT_EQ(shown<SearchResultTile>(card.get(), "searchResultTile")[0]->row().key, "A2");
}

TEST_F(ListCardsTest, AnEmptyListShowsTheHintTheProjectsCardWithoutRefreshButton) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<QWidget>(ListCardsTest&, Parts&)> make;
    const char* hintKey;
    bool refreshShown;
  };
  // Each card is built with the fixture's default empty answers; only the projects card hides its
  // refresh button while showing the hint.
  const Case cases[] = {
      {"documents", [](ListCardsTest& t, Parts& p) { return t.makeCard<DocumentListDashboardWidget>(p); },
       "document_list_widget_empty_data_hinttext1", true},
      {"projects", [](ListCardsTest& t, Parts& p) { return t.makeCard<ProjectListDashboardWidget>(p); },
       "project_list_widget_empty_data_hinttext1", false},
      {"addresses", [](ListCardsTest& t, Parts& p) { return t.makeCard<AddressListDashboardWidget>(p); },
       "address_list_widget_empty_data_hinttext1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Parts parts;
    // The card is destroyed at the end of each iteration, before the next one is built.
    std::unique_ptr<QWidget> card = c.make(*this, parts);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(card.get(), "emptyDataHintWidget").empty(); }, 5000));
    EXPECT_EQ(labelText(card.get(), "hintText1"), qTranslated(c.hintKey));
    EXPECT_TRUE(shown(card.get(), "dashboardProgressIndicator").empty());
    EXPECT_TRUE(parts.buttons->isVisible());
    EXPECT_EQ(parts.refresh->isVisible(), c.refreshShown);
  }
}

TEST_F(ListCardsTest, WithoutTheRightOrAfterA403TheCardShowsTheNoRightsViewWithoutControls) {
  // Projects are refused by scope before any card exists and addresses by a 403 from the server,
  // so both routes to the no-rights view are covered.
  refuse({pc::Right::projectRead});
  answers.addresses = test_support::FakeResponse::text(403, "forbidden");
  Parts projectParts;
  auto projects = makeCard<ProjectListDashboardWidget>(projectParts);
  Parts addressParts;
  auto addresses = makeCard<AddressListDashboardWidget>(addressParts);
  // The address card's refusal arrives with the server's answer, so it is awaited.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(addresses.get(), "noRightsWidget").empty(); }, 5000));
  EXPECT_TRUE(labelText(addresses.get(), "hintText1").contains(qTranslated("Addresses_read_right")));
  ASSERT_EQ(shown(projects.get(), "noRightsWidget").size(), 1u);
  EXPECT_TRUE(labelText(projects.get(), "hintText1").contains(qTranslated("Projects_read_right")));
  EXPECT_EQ(labelText(projects.get(), "dashboardCellTitle"), qTranslated("Projects_overview"));
  // In the no-rights view both cards hide their switch buttons and their refresh button.
  for (const Parts* parts : {&projectParts, &addressParts}) {
    EXPECT_FALSE(parts->buttons->isVisible());
    EXPECT_FALSE(parts->refresh->isVisible());
  }
}

TEST_F(ListCardsTest, ACardClosesItsHolderWhenItGoes) {
  Parts parts;
  auto card = makeCard<ProjectListDashboardWidget>(parts);
  // Holding a shared pointer keeps the holder alive after the card is gone, so its closed state
  // can still be read.
  const std::shared_ptr<DashboardProjectWidgetBloc> bloc = card->bloc();
  EXPECT_FALSE(bloc->isClosed());
  card.reset();
  EXPECT_TRUE(bloc->isClosed());
}

// --- calendar

pc::CalendarEventModel event(std::optional<std::string> key, std::optional<DateTime> start,
                             std::optional<DateTime> end, std::optional<std::string> category = std::nullopt,
                             std::optional<bool> wholeDay = std::nullopt) {
  // Every event gets the subject "Termin"; key, start and end stay optional so tests can build
  // events missing any of them.
  return pc::CalendarEventModel({.key = std::move(key),
                                 .eventCategory = std::move(category),
                                 .subject = std::string("Termin"),
                                 .startDateTime = start,
                                 .endDateTime = end,
                                 .wholeDayEvent = wholeDay});
}

pc::CalendarEventsSettingsModel settings(
    const std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>>& categories) {
  std::vector<pc::CalendarEventsSettingsModelEventCategoryIndexed> entries;
  for (const auto& [name, color] : categories) {
    // Each name and colour pair becomes one category entry with no index; either may be absent.
    entries.emplace_back(pc::CalendarEventsSettingsModelEventCategoryIndexed::Fields{
        .index = std::nullopt,
        .eventCategory = pc::CalendarEventsSettingsModelEventCategory({.name = name, .color = color})});
  }
  return pc::CalendarEventsSettingsModel({.eventCategories = entries});
}

CalendarDashboardState calendarState(std::optional<std::vector<pc::CalendarEventModel>> events,
                                     std::optional<pc::CalendarEventsSettingsModel> settings = std::nullopt) {
  // Starts from the initial state, so fields not set here, such as the request status, keep their
  // initial values.
  return CalendarDashboardState::initial().copyWith(
      {.calendarEventsModelList = std::move(events), .calendarEventsSettingsModel = std::move(settings)});
}

TEST(CalendarColours, HexadecimalTextsAndUnreadableOnesAsWhite) {
  // With or without '#' and in either letter case, six hex digits give an opaque colour; names,
  // non-hex digits and over-long texts fall back to opaque white, 0xFFFFFFFF.
  const std::pair<const char*, QRgb> cases[] = {
      {"#FF0000", 0xFFFF0000}, {"00ff00", 0xFF00FF00},  {"#0055AA", 0xFF0055AA},
      {"red", 0xFFFFFFFF},     {"#12345G", 0xFFFFFFFF}, {"0123456789abcdef01", 0xFFFFFFFF},
  };
  for (const auto& [text, color] : cases) {
    EXPECT_EQ(CalendarDashboardStateUtility::getColorFromHexString(text), color) << text;
  }
}

TEST(CalendarColours, TheLastCategoryOfTheEventsNameWins) {
  const auto meeting = event("C1", DateTime::utc(2024, 1, 1), DateTime::utc(2024, 1, 1), "Meeting");
  const auto colourOf = [&](const CalendarDashboardState& state, const pc::CalendarEventModel& e) {
    return CalendarDashboardStateUtility::getEventColorFromSettings(state, e);
  };
  // With two "Meeting" entries, the later one's colour is returned, not the first.
  const auto twoMeetings = settings({{"Meeting", "#FF0000"}, {"Other", "#0000FF"}, {"Meeting", "00FF00"}});
  EXPECT_EQ(colourOf(calendarState({}, twoMeetings), meeting), 0xFF00FF00);
  // A later entry without colour or without name does not take the colour away.
  EXPECT_EQ(
      colourOf(
          calendarState(
              {}, settings({{"Meeting", "#FF0000"}, {"Meeting", std::nullopt}, {std::nullopt, "#0000FF"}})),
          meeting),
      0xFFFF0000);
  // An unreadable colour on the matching category gives white; so do an unknown category, an event
  // without a category, no settings at all and settings with no categories.
  EXPECT_EQ(colourOf(calendarState({}, settings({{"Meeting", "red"}})), meeting), 0xFFFFFFFF);
  EXPECT_EQ(colourOf(calendarState({}, twoMeetings), event("C2", DateTime(), DateTime(), "Unknown")),
            0xFFFFFFFF);
  EXPECT_EQ(colourOf(calendarState({}, twoMeetings), event("C3", DateTime(), DateTime())), 0xFFFFFFFF);
  EXPECT_EQ(colourOf(calendarState({}), meeting), 0xFFFFFFFF);
  EXPECT_EQ(
      colourOf(calendarState({}, pc::CalendarEventsSettingsModel(pc::CalendarEventsSettingsModel::Fields{})),
               meeting),
      0xFFFFFFFF);
}

TEST(CalendarEvents, DisplayFormsSkipEventsWithoutKeyStartOrEnd) {
  test_support::ScopedTimeZone zone("Europe/Berlin");
  // A state without an event list gives no list at all, not an empty one.
  EXPECT_FALSE(CalendarDashboardStateUtility::getWdEventObjectListFromState(calendarState(std::nullopt)));
  const DateTime start = DateTime::utc(2024, 5, 6, 7, 30);
  const DateTime end = DateTime::utc(2024, 5, 6, 8);
  // Of five events, those without key, start or end are dropped; C4, with only key, start and end
  // set, keeps the default subject, colour and whole-day flag.
  const auto objects = CalendarDashboardStateUtility::getWdEventObjectListFromState(calendarState(
      std::vector{event(std::nullopt, start, end), event("C1", start, end), event("C2", std::nullopt, end),
                  event("C3", start, std::nullopt),
                  pc::CalendarEventModel({.key = "C4", .startDateTime = start, .endDateTime = end})}));
  ASSERT_TRUE(objects);
  ASSERT_EQ(objects->size(), 2u);
  EXPECT_EQ((*objects)[0].key, "C1");
  // Times are turned into local time: 07:30 UTC is 09:30 under the zone's offset at that moment,
  // so hour() is 9.
  EXPECT_EQ((*objects)[0].start, start.toLocal());
  EXPECT_EQ((*objects)[0].start.hour(), 9);
  EXPECT_EQ((*objects)[0].subject, "Termin");
  EXPECT_FALSE((*objects)[0].isWholeDay);
  EXPECT_EQ((*objects)[0].color, 0xFFFFFFFFu);
  EXPECT_EQ((*objects)[1], (WdEventObject{.key = "C4", .start = start.toLocal(), .end = end.toLocal()}));
}

WdEventObject at(const std::string& key, const DateTime& start, const DateTime& end) {
  return WdEventObject{.key = key, .start = start, .end = end};
}

TEST(CalendarWeek, EventsAreGroupedByTheDayTheyStartOnAndOrderedByStart) {
  test_support::ScopedTimeZone zone("Europe/Berlin");
  // Today is Friday 29 March 2024; summer time starts on Sunday; the week ends on 4 April.
  const DateTime today = DateTime::local(2024, 3, 29, 15, 20);
  const std::vector<WdEventObject> events{
      at("afternoon", DateTime::local(2024, 3, 29, 14), DateTime::local(2024, 3, 29, 15)),
      at("night", DateTime::local(2024, 3, 29, 22), DateTime::local(2024, 3, 30, 2)),
      at("morning", DateTime::local(2024, 3, 29, 9), DateTime::local(2024, 3, 29, 10)),
      at("monday", DateTime::local(2024, 4, 1, 8), DateTime::local(2024, 4, 1, 9)),
      at("yesterday", DateTime::local(2024, 3, 28, 23), DateTime::local(2024, 3, 29, 1)),
      at("weekEnd", DateTime::local(2024, 4, 5), DateTime::local(2024, 4, 5, 1)),
      at("lastDay", DateTime::local(2024, 4, 4, 23, 59), DateTime::local(2024, 4, 5)),
  };
  // The window begins at midnight of today, not at 15:20, so the morning event counts; "yesterday"
  // started before it and is left out though it ends today. "night" stays on the day it starts
  // although it ends the next day. "lastDay" at 23:59 of the last day is in and "weekEnd" at the
  // next midnight is out, so the time change inside the window does not move the boundaries.
  const std::vector<CalendarDaySection> sections = calendarWeekSections(events, today);
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_EQ(sections[0].day, DateTime::local(2024, 3, 29));
  std::vector<std::string> keys;
  for (const auto& e : sections[0].events) keys.push_back(e.key);
  // Within a day events are ordered by start, whatever their input order.
  EXPECT_EQ(keys, (std::vector<std::string>{"morning", "afternoon", "night"}));
  EXPECT_EQ(sections[1].day, DateTime::local(2024, 4, 1));
  ASSERT_EQ(sections[1].events.size(), 1u);
  EXPECT_EQ(sections[2].day, DateTime::local(2024, 4, 4));
  EXPECT_EQ(sections[2].events[0].key, "lastDay");

  // Rolling over into the next month and year.
  const auto newYear =
      calendarWeekSections({at("n", DateTime::local(2025, 1, 2, 10), DateTime::local(2025, 1, 2, 11))},
                           DateTime::local(2024, 12, 30));
  // Crossing the end of a month and a year still gives the event's own day as the section day.
  ASSERT_EQ(newYear.size(), 1u);
  EXPECT_EQ(newYear[0].day, DateTime::local(2025, 1, 2));
  // No events, or only events outside the window, give no sections: a day without events never
  // gets one.
  EXPECT_TRUE(calendarWeekSections({}, today).empty());
  EXPECT_TRUE(calendarWeekSections({events[4], events[5]}, today).empty());
}

class CalendarCardTest : public ::testing::Test, public DashboardViewsFixture {
 protected:
  // Below 2023.50 the holder sends nothing: the tests render states of their own.
  CalendarCardTest() : DashboardViewsFixture("2023.49") {}

  std::unique_ptr<CalendarDashboardWidget> makeCard() {
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    auto card = std::make_unique<CalendarDashboardWidget>(refreshButton, nullptr, clock);
    card->resize(400, 500);
    card->show();
    return card;
  }

  // Declared before clock, so the zone is in force when the clock's local start time is built; the
  // base fixture is constructed earlier still.
  test_support::ScopedTimeZone zone{"Europe/Berlin"};
  // The card is given this clock, so its week is worked out from this fixed moment.
  std::shared_ptr<test_support::FakeClock> clock =
      std::make_shared<test_support::FakeClock>(DateTime::local(2024, 3, 29, 15, 20));
  QWidget* refreshButton = new QWidget();
};

TEST_F(CalendarCardTest, ShowsTheSpinnerThenTheDaysWithTheirTiles) {
  auto card = makeCard();
  EXPECT_EQ(labelText(card.get(), "dashboardCellTitle"), qTranslated("Calendar"));
  // Before any render the card shows the spinner and the refresh button.
  EXPECT_EQ(shown(card.get(), "dashboardProgressIndicator").size(), 1u);
  EXPECT_TRUE(refreshButton->isVisible());

  // Three events on two days, with one readable category colour and one unreadable one.
  card->render(calendarState(
      std::vector{event("C2", DateTime::local(2024, 3, 29, 14), DateTime::local(2024, 3, 29, 15), "Meeting"),
                  event("C1", DateTime::local(2024, 3, 29, 22), DateTime::local(2024, 3, 30, 2), "Other"),
                  event("C3", DateTime::local(2024, 4, 1), DateTime::local(2024, 4, 2), "Meeting", true)},
      settings({{"Meeting", "#FF0000"}, {"Other", "nonsense"}})));
  EXPECT_TRUE(shown(card.get(), "dashboardProgressIndicator").empty());
  const auto headers = shown<QLabel>(card.get(), "calendarDayHeader");
  ASSERT_EQ(headers.size(), 2u);
  // Day, month and year are held together by no-break spaces: a narrow card wraps after the weekday only.
  EXPECT_EQ(headers[0]->text(), QStringLiteral("Freitag, 29\u00A0März,\u00A02024"));
  EXPECT_EQ(headers[1]->text(), QStringLiteral("Montag, 01\u00A0April,\u00A02024"));
  EXPECT_EQ(shown(card.get(), "listDivider").size(), 2u);
  const auto tiles = shown<EventTile>(card.get(), "eventTile");
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(labelText(tiles[0], "eventStart"), "14:00");
  EXPECT_EQ(labelText(tiles[1], "eventStart"), "22:00");
  // The overnight event shows its next-day end as 02:00 in the same tile, under the day it starts
  // on.
  EXPECT_EQ(labelText(tiles[1], "eventEnd"), "02:00");
  EXPECT_EQ(shown(tiles[1], "eventLocation").size(), 1u);
  EXPECT_EQ(tiles[0]->event().color, 0xFFFF0000u);
  // The unreadable "nonsense" colour falls back to white.
  EXPECT_EQ(tiles[1]->event().color, 0xFFFFFFFFu);
  EXPECT_TRUE(shown<QLabel>(tiles[0], "eventStart").front()->font().bold());
  // The whole-day tile: the subject only.
  EXPECT_TRUE(tiles[2]->isWholeDay());
  EXPECT_EQ(shown(tiles[2], "eventSubject").size(), 1u);
  EXPECT_TRUE(shown(tiles[2], "eventStart").empty());
  EXPECT_TRUE(shown(tiles[2], "eventEnd").empty());
  EXPECT_TRUE(shown(tiles[2], "eventLocation").empty());
  EXPECT_LT(shown(tiles[2], "eventRibbon").front()->height(),
            shown(tiles[0], "eventRibbon").front()->height());
}

TEST_F(CalendarCardTest, AWeekWithoutEventsShowsThePicture) {
  auto card = makeCard();
  for (const auto& events :
       {std::vector<pc::CalendarEventModel>{},
        std::vector{event("C1", DateTime::local(2024, 4, 5, 10), DateTime::local(2024, 4, 5, 11))}}) {
    // An empty list and a list whose only event lies after the window both give the no-events
    // picture at 54 by 54 pixels and no tiles.
    card->render(calendarState(events));
    ASSERT_EQ(shown(card.get(), "noEventsInWeek").size(), 1u);
    EXPECT_EQ(shown(card.get(), "noEventsPicture").front()->size(), QSize(54, 54));
    EXPECT_EQ(labelText(card.get(), "noEventsText"), qTranslated("no_existing_events_this_week"));
    EXPECT_TRUE(shown(card.get(), "eventTile").empty());
  }
}

TEST_F(CalendarCardTest, WithoutTheCommunicationRightOrAfterA403TheNoRightsViewKeepsTheRefreshButton) {
  auto card = makeCard();
  // A forbidden request status shows the no-rights view even with an empty list, and unlike the
  // list cards the refresh button stays visible.
  card->render(CalendarDashboardState::initial().copyWith(
      {.calendarEventsModelList = std::vector<pc::CalendarEventModel>{},
       .eCalendarEventsRequestStatus = ECalendarEventsServiceRequestStatus::eForbidden}));
  ASSERT_EQ(shown(card.get(), "noRightsWidget").size(), 1u);
  EXPECT_TRUE(labelText(card.get(), "hintText1").contains(qTranslated("Communication_system_read_right")));
  EXPECT_TRUE(refreshButton->isVisible());

  // A refused right takes precedence over loading: a state without a list shows no-rights rather
  // than the spinner.
  refuse({pc::Right::communicationSystem});
  card->render(calendarState(std::nullopt));
  EXPECT_EQ(shown(card.get(), "noRightsWidget").size(), 1u);
  EXPECT_TRUE(shown(card.get(), "dashboardProgressIndicator").empty());
}

TEST_F(CalendarCardTest, TheCardRendersItsHoldersEventsAndClosesItWhenItGoes) {
  // Raised to the fixture's default version so the holder requests events from the fake server;
  // the single event starts on the clock's day and so falls inside the window.
  versions->setVersion("2023.50");
  answers.calendarEvents = dashboard_test::calendarEventsAnswer(
      Json::array({{{"key", "C1"},
                    {"subject", "Kunde"},
                    {"startDateTime", DateTime::local(2024, 3, 29, 9).toIso8601String()},
                    {"endDateTime", DateTime::local(2024, 3, 29, 10).toIso8601String()}}}));
  auto card = makeCard();
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown(card.get(), "eventTile").size() == 1; }, 5000));
  // Kept past the card's destruction so the closing can be checked.
  const std::shared_ptr<CalendarDashboardBloc> bloc = card->bloc();
  card.reset();
  EXPECT_TRUE(bloc->isClosed());
}

}  // namespace
