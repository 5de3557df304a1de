// The whole program in-process against the sample host, drawn offscreen in the smallest window (900 x 600):
// where the caret stands when the login page opens, texts that must stand whole, the cards' height after a
// resize, and no English text in what the user sees.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "foundation/service_locator.h"
#include "support/demo_environment.h"
#include "support/demo_program_test.h"
#include "vidarivoz/elided_label.h"
#include "vidarivoz/focus_mark.h"
#include "vidarivoz/wd_dropdown_button.h"
#include "wd_desktop/app_router.h"
#include "wd_desktop/application/app_window.h"
#include "wd_desktop/home_page/cards_home_info.h"
#include "wd_desktop/home_page/home_page.h"
#include "wd_desktop/home_page/home_page_background.h"
#include "wd_desktop/home_page/home_page_plugins.h"
#include "wd_desktop/home_page/tile_to_pelmor.h"
#include "wd_desktop/login_page/log_in_card.h"
#include "wd_desktop/login_page/login_page.h"
#include "wd_desktop/login_page/password_field.h"
#include "wd_desktop/login_page/employee_dropdown.h"
#include "wd_desktop/login_page/firm_dropdown.h"
#include "vidarivoz/progress_button.h"
#include "wd_desktop/home_page/user_avatar.h"
#include "wd_desktop/home_page/user_logo.h"
#include "wd_desktop/login_page/widgets/date_tile.h"
#include "wd_desktop/login_page/widgets/license_data_widget.h"
#include "wd_desktop/my_app.h"
#include "wd_desktop/my_navigation_rail.h"
#include "wd_desktop/start_up.h"
#include "wd_desktop/widgets/wendrake_logo.h"

namespace {

using namespace std::chrono_literals;
using foundation::ServiceLocator;
using test_support::HostAnswer;
using test_support::HostRequest;

// Upper bound for each qWaitFor poll; a wait returns as soon as its condition holds, so the bound
// only matters when a check fails, which then shows after ten seconds.
constexpr int kWaitMs = 10'000;

// Tests reach the program and host through the base fixture's environment and started members; a
// test that changes a host route does so before startProgram, so the program's first requests
// already get that answer.
class WindowTest : public test_support::DemoProgramTest {
 protected:
  // The contract details come only after the pause.
  void delayContractDetails(std::chrono::milliseconds pause) {
    // The route gives the usual demo answer for the request, only held back; the lambda keeps its
    // own copy of pause because it is called long after this method has returned.
    environment->host().route("GET", "/v1/system/licenseDetails", [pause](const HostRequest& request) {
      HostAnswer answer = test_support::demoAnswer(request);
      answer.after(pause);
      return answer;
    });
  }

  void startProgram() {
    startDemoProgram();
    // A failed ASSERT inside startDemoProgram only leaves that helper, so the fatal failure is
    // checked here before the window is touched.
    if (HasFatalFailure()) return;
    started.window->activateWindow();
    // Key clicks sent to the window handle reach the focus widget only while the window is active,
    // hence the wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(started.window.get()));
  }

  wd_desktop::AppWindow& window() { return *started.window; }
  wd_desktop::AppRouter* router() { return started.app->router(); }
  wd_desktop::LoginPage* loginPage() { return router()->findChild<wd_desktop::LoginPage*>(); }

  // The login page counts as ready once the employee dropdown holds a value; the page is looked up
  // on every poll because it may not exist yet when polling starts, and false comes back after
  // kWaitMs.
  bool employeesShown() {
    return QTest::qWaitFor(
        [&] {
          wd_desktop::LoginPage* page = loginPage();
          return page != nullptr && page->logInCard()->employeeDropdown()->dropdown()->value().has_value();
        },
        kWaitMs);
  }

  // As in any gtest helper, a failed ASSERT here ends only this method, not the calling test.
  void signIn() {
    ASSERT_TRUE(employeesShown());
    auto* password = loginPage()->findChild<QLineEdit*>(QStringLiteral("PasswordInput"));
    QTest::keyClicks(password, QString::fromUtf8(test_support::DemoData::password));
    // Return submits from the password field; success is judged only by the router reaching the
    // home route.
    QTest::keyClick(password, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return router()->currentRoute() == wd_desktop::AppRoute::homeRoute; },
                                kWaitMs));
  }

  // The window's dialog of that name once it is shown; none when it does not come.
  QDialog* visibleDialog(const QString& name) {
    // A dialog that is found but still hidden when the wait ends counts as not shown, so nullptr
    // comes back in both cases.
    QDialog* dialog = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
          dialog = window().findChild<QDialog*>(name);
          return dialog != nullptr && dialog->isVisible();
        },
        kWaitMs);
    return shown ? dialog : nullptr;
  }
};

// A one-line text stands whole: drawn without an ellipsis, no wider than its box.
void expectWhole(const vidarivoz::ElidedLabel* label) {
  ASSERT_NE(label, nullptr);
  SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
  // Equal texts mean the label drew its text uncut; the width is measured with displayedFont, the
  // font the label draws with.
  EXPECT_EQ(label->displayedText(), label->text());
  EXPECT_LE(QFontMetrics(label->displayedFont()).horizontalAdvance(label->text()), label->width());
}

// Window coordinates let tests compare the left edges of widgets under different parents.
int leftInWindow(const QWidget* widget) { return widget->mapTo(widget->window(), QPoint(0, 0)).x(); }

TEST_F(WindowTest, TheLoginPageOpensWithTheCaretInThePasswordAndItsTextsWhole) {
  // The delay lets the first half of the test see the page before the contract details arrive and
  // the second half see it after.
  delayContractDetails(1500ms);
  startProgram();
  ASSERT_EQ(window().size(), QSize(900, 600));
  wd_desktop::LoginPage* page = loginPage();
  ASSERT_NE(page, nullptr);
  auto* password = page->findChild<QLineEdit*>(QStringLiteral("PasswordInput"));

  // Typing right after start writes the password.
  EXPECT_EQ(QApplication::focusWidget(), password);
  // The keys go to the window rather than to the field, so the text lands in the password only if
  // the field really holds the focus.
  for (const char key : std::string("demo")) QTest::keyClick(window().windowHandle(), key);
  EXPECT_EQ(password->text(), QStringLiteral("demo"));

  // Without contract details: the greeting and the maker's logo share the row five to one.
  auto* product = page->findChild<vidarivoz::ElidedLabel*>(QStringLiteral("LoginHeadingProduct"));
  auto* version = page->findChild<vidarivoz::ElidedLabel*>(QStringLiteral("LoginHeadingVersion"));
  ASSERT_EQ(product->text(), QStringLiteral("Willkommen bei PELMOR"));
  // Lets pending layout settle so the measurements see final sizes.
  QApplication::processEvents();
  expectWhole(product);
  expectWhole(version);
  const auto* logo = page->findChild<wd_desktop::WendrakeLogo*>(QStringLiteral("WendrakeLogo"));
  const auto* heading = page->findChild<QWidget*>(QStringLiteral("LoginHeading"));
  ASSERT_TRUE(logo != nullptr && heading != nullptr);
  // Five to one within 2 px: a heading 600 px wide needs a logo between 118 and 122 px.
  EXPECT_NEAR(heading->width() / 5.0, logo->width(), 2.0);
  EXPECT_GT(logo->width(), 100);

  // The header row starts beside the rail.
  const auto* headerTitle = page->findChild<QLabel*>(QStringLiteral("LoginHeaderTitle"));
  // The title must begin at least the rail's width plus 56 px from the window's left edge, and its
  // text must fit its width.
  EXPECT_GE(leftInWindow(headerTitle), wd_desktop::MyNavigationRail::railWidth + 16 + 24 + 16);
  EXPECT_LE(QFontMetrics(headerTitle->font()).horizontalAdvance(headerTitle->text()), headerTitle->width());

  // With them: the product, the active workplaces, and every label of the card whole.
  ASSERT_TRUE(QTest::qWaitFor([&] { return product->text() == QStringLiteral("Pelmor Lindar"); }, kWaitMs));
  QApplication::processEvents();
  expectWhole(product);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return page->findChild<QLabel*>(QStringLiteral("licenseWorkspace"))->text() == "2 von 5 aktiv"; },
      kWaitMs));
  // For each license row the label text fits its width and the value widget starts at or right of
  // the label's right edge, so label and value do not overlap.
  for (const auto* row : page->findChildren<wd_desktop::LicenseDataWidget*>()) {
    const QLabel* label = row->labelView();
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
    EXPECT_GE(leftInWindow(row->data()), leftInWindow(label) + label->width());
  }
  EXPECT_EQ(QApplication::focusWidget(), password) << "the arriving details leave the caret where it was";
}

TEST_F(WindowTest, OnTheHomePageTitlesStandWholeAndTheCardsFollowTheWindowsHeight) {
  // No delay here; after the home route is reached the calendar's day sections are still awaited,
  // since the measurements below need them in place.
  startProgram();
  signIn();
  auto* home = router()->findChild<wd_desktop::HomePage*>();
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !home->findChildren<QWidget*>(QStringLiteral("calendarDaySection")).isEmpty(); },
      kWaitMs));
  QApplication::processEvents();

  // Every word of every tile's title within its tile, the wrapped title within its height.
  auto* background = home->findChild<wd_desktop::HomePageBackground*>();
  ASSERT_NE(background, nullptr);
  // The tile checks below rely on exactly ten tiles.
  ASSERT_EQ(background->tiles().size(), 10u);
  for (const wd_desktop::TileToPelmor* tile : background->tiles()) {
    SCOPED_TRACE(tile->title().toStdString());
    const QFont font = tile->titleFont();
    const QFontMetrics metrics(font);
    // The room is the tile inset by 6 px on each side: a 120 x 100 tile leaves 108 x 88.
    const QRect room = tile->rect().adjusted(6, 6, -6, -6);
    // Word wrap cannot split a word, so each word must fit the room's width on its own before the
    // wrapped title is checked against the room's height.
    for (const QString& word : tile->title().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      EXPECT_LE(metrics.horizontalAdvance(word), room.width()) << word.toStdString();
    }
    EXPECT_LE(metrics.boundingRect(room, Qt::TextWordWrap, tile->title()).height(), room.height());
    // All tiles must share the first tile's pixel size, so a long title cannot be fitted by giving
    // its tile a smaller font.
    EXPECT_EQ(font.pixelSize(), background->tiles().front()->titleFont().pixelSize()) << "one size for all";
  }

  // The three list cards' titles stand whole.
  wd_desktop::LeftCard* leftCard = home->findChild<wd_desktop::LeftCard*>();
  for (const char* content : {"address", "project", "document"}) {
    SCOPED_TRACE(content);
    auto* button =
        home->findChild<QAbstractButton*>(QStringLiteral("leftCardButton_") + QLatin1String(content));
    ASSERT_NE(button, nullptr);
    // The click switches the left card's list; its cell titles appear only after the switch, hence
    // the wait before measuring.
    button->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return !leftCard->listCard()
                      ->findChildren<vidarivoz::ElidedLabel*>(QStringLiteral("dashboardCellTitle"))
                      .isEmpty();
        },
        kWaitMs));
    QApplication::processEvents();
    const auto titles =
        leftCard->listCard()->findChildren<vidarivoz::ElidedLabel*>(QStringLiteral("dashboardCellTitle"));
    ASSERT_FALSE(titles.isEmpty());
    expectWhole(titles.front());
    // The 16 px floor keeps the fit from coming from a shrunken font.
    EXPECT_GE(titles.front()->displayedFont().pixelSize(), 16);
  }

  // A day header wraps only after the weekday: day, month and year stand on one line.
  const auto headers = home->findChildren<QLabel*>(QStringLiteral("calendarDayHeader"));
  ASSERT_FALSE(headers.isEmpty());
  for (const QLabel* header : headers) {
    SCOPED_TRACE(header->text().toStdString());
    // The date part is what follows the first comma, trimmed; it must fit one line, and the header
    // may be at most two lines plus 2 px high, so with a line spacing of 18 px at most 38 px.
    const QString date = header->text().section(QLatin1Char(','), 1).trimmed();
    const QFontMetrics metrics(header->font());
    EXPECT_LE(metrics.horizontalAdvance(date), header->width());
    EXPECT_LE(header->height(), 2 * metrics.lineSpacing() + 2);
  }

  // The cards' height follows every resize, up and down.
  auto* cards = home->findChild<wd_desktop::CardsHomeInfo*>();
  ASSERT_NE(cards, nullptr);
  EXPECT_DOUBLE_EQ(cards->maxHeight(), 360);
  struct Size {
    QSize size;
    int maxHeight;
  };
  // The sizes go to the largest first and then back down to the starting size, so growing and
  // shrinking are both checked; the expected heights are fixed values, not derived here.
  for (const Size& c : {Size{{1920, 1080}, 680}, Size{{1280, 800}, 493}, Size{{900, 600}, 360}}) {
    SCOPED_TRACE(c.maxHeight);
    window().resize(c.size);
    QApplication::processEvents();
    ASSERT_EQ(window().size(), c.size);
    EXPECT_EQ(static_cast<int>(cards->maxHeight()), c.maxHeight);
    EXPECT_EQ(leftCard->maximumHeight(), c.maxHeight);
    EXPECT_EQ(leftCard->listCard()->maximumHeight(), c.maxHeight);
    EXPECT_EQ(cards->calendarCard()->maximumHeight(), c.maxHeight);
    // The cards area widget is capped: it takes the smaller of the area's own height and the max
    // height.
    EXPECT_EQ(cards->findChild<QWidget*>(QStringLiteral("cardsArea"))->height(),
              std::min(cards->cardsArea().height(), c.maxHeight));
  }
}

// --- German only

// Words of the toolkit's own English texts.
const QRegularExpression& englishWords() {
  // Static, so the pattern is compiled once; the word boundaries keep a German word that merely
  // begins with an English one, such as Nordsee for No, from matching, and matching is
  // case-sensitive.
  static const QRegularExpression words(QStringLiteral(
      "\\b(Cancel|Paste|Select All|Copy|Cut|Undo|Redo|Delete|Close|Open|Apply|Save|Help|Previous|Next|Month|"
      "Year|Today|Settings|Quit|Yes|No|Loading|Error|Warning|Search|Reset|Clear|Minimize|Maximize|Restore|"
      "Back|Forward|Monday|Sunday|January|December|wd_desktop|window_at)\\b"));
  return words;
}

// The visible texts and tooltips under a widget (itself included) and of the menus' actions.
QStringList visibleTexts(QWidget* root) {
  // findChildren does not include the root, hence the prepend; visibility is judged relative to
  // the root, so a menu or dialog not yet on screen still yields its texts.
  QStringList texts;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    if (!widget->isVisibleTo(root) && widget != root) continue;
    texts << widget->toolTip();
    if (widget->isWindow()) texts << widget->windowTitle();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* label = qobject_cast<vidarivoz::ElidedLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      // Only a field that echoes its text normally adds it, so a typed password is never checked;
      // its placeholder always is.
      if (edit->echoMode() == QLineEdit::Normal) texts << edit->text();
      texts << edit->placeholderText();
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    }
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
      // Menu items are actions, not widgets, so their texts are read from the menu itself.
      for (const QAction* action : menu->actions()) texts << action->text() << action->toolTip();
    }
  }
  // Empty strings are dropped so that the caller's non-empty check means real text was found.
  texts.removeAll(QString());
  return texts;
}

void expectGerman(QWidget* root, const char* where) {
  SCOPED_TRACE(where);
  ASSERT_NE(root, nullptr);
  const QStringList texts = visibleTexts(root);
  // An empty list would let the loop below pass without checking anything.
  EXPECT_FALSE(texts.isEmpty());
  for (const QString& text : texts) {
    EXPECT_FALSE(englishWords().match(text).hasMatch()) << text.toStdString();
  }
}

TEST_F(WindowTest, EveryTextTheUserSeesIsGerman) {
  // The contract details fail: the error dialog has no heading of its own.
  environment->host().route(
      "GET", "/v1/system/licenseDetails",
      HostAnswer::json(502, R"({"errorCode":"bad_gateway","errorMessage":"Lizenzserver nicht erreichbar"})"));
  // The 502 answer for the contract details leads to hardMessageDialog, checked below.
  startProgram();
  ASSERT_TRUE(employeesShown());
  expectGerman(&window(), "login page");

  QDialog* dialog = visibleDialog(QStringLiteral("hardMessageDialog"));
  ASSERT_NE(dialog, nullptr);
  expectGerman(dialog, "error dialog");
  EXPECT_EQ(dialog->windowTitle(), window().windowTitle())
      << "the caption of a dialog without heading: "
      << visibleTexts(dialog).join(QStringLiteral(" | ")).toStdString();
  // The dialog is dismissed through its OK button before the page is used further.
  dialog->findChild<QAbstractButton*>(QStringLiteral("hardMessageOkButton"))->click();

  // The static_cast relies on the field being a PasswordLineEdit; findChild only guarantees a
  // QLineEdit.
  auto* password = static_cast<wd_desktop::PasswordLineEdit*>(
      loginPage()->findChild<QLineEdit*>(QStringLiteral("PasswordInput")));
  // Owned by the field, which goes with the login page.
  QMenu* contextMenu = password->createPasswordContextMenu();
  expectGerman(contextMenu, "password context menu");
  delete contextMenu;

  // The date picker, looked at while it is open.
  QTimer::singleShot(0, [&] {
    QDialog* picker = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == QLatin1String("datePickerDialog")) picker = qobject_cast<QDialog*>(widget);
    }
    ASSERT_NE(picker, nullptr);
    expectGerman(picker, "date picker");
    EXPECT_FALSE(picker->windowTitle().isEmpty());
    EXPECT_EQ(picker->findChild<QCalendarWidget*>()->locale().language(), QLocale::German);
    picker->reject();
  });
  // The lambda queued above runs on a later event-loop pass, where it looks for the picker this
  // call has opened and rejects it; its ASSERT ends only the lambda.
  loginPage()->findChild<wd_desktop::DateTile*>()->onDateFilter();

  // openMenu hands back the shown menu, which is checked and closed before the next step.
  QMenu* loginMenu = loginPage()->findChild<wd_desktop::MenuButton*>()->openMenu();
  expectGerman(loginMenu, "login menu");
  loginMenu->close();

  signIn();
  auto* home = router()->findChild<wd_desktop::HomePage*>();
  // As in the resize test, the day sections are awaited so that the home page's texts are read
  // once they are complete.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !home->findChildren<QWidget*>(QStringLiteral("calendarDaySection")).isEmpty(); },
      kWaitMs));
  expectGerman(&window(), "home page");
  QMenu* homeMenu = home->findChild<wd_desktop::MenuButton*>()->openMenu();
  expectGerman(homeMenu, "home menu");
  homeMenu->close();
  QMenu* moreMenu = home->findChild<wd_desktop::HomePageBackground*>()->openMoreMenu();
  expectGerman(moreMenu, "more menu");
  moreMenu->close();
}

// --- Keyboard

// The focus mark stands around the control with the focus, visibly: outside it, over its window.
void expectFocusMark(QWidget* control) {
  const vidarivoz::FocusMark* mark = vidarivoz::FocusMark::instance();
  ASSERT_NE(mark, nullptr);
  ASSERT_EQ(mark->target(), control);
  const QWidget* outline = mark->outline();
  ASSERT_NE(outline, nullptr);
  EXPECT_TRUE(outline->isVisible());
  // The control's rect in window coordinates, the frame the outline's geometry is compared in;
  // containing it and being wider means the outline lies around the control, not inside it.
  const QRect around(control->mapTo(control->window(), QPoint(0, 0)), control->size());
  EXPECT_TRUE(outline->geometry().contains(around));
  EXPECT_GT(outline->width(), around.width());
}

// Tab goes once round the page, top to bottom, each stop a visible control with a visible mark.
TEST_F(WindowTest, TabFollowsTheLoginPageFromTopToBottomWithAVisibleMarkOnEachStop) {
  startProgram();
  ASSERT_TRUE(employeesShown());
  wd_desktop::LoginPage* page = loginPage();
  wd_desktop::LogInCard* card = page->logInCard();
  // The expected Tab order: the card's four fields and its button, then the date text and the menu
  // icon.
  const std::vector<QWidget*> expected = {
      card->employeeDropdown()->dropdown()->comboBox(),
      card->passwordField()->lineEdit(),
      card->firmDropdown()->dropdown()->comboBox(),
      card->editingForDropdown()->dropdown()->comboBox(),
      card->logInButton(),
      page->findChild<QLineEdit*>(QStringLiteral("dateTileText")),
      page->findChild<QWidget*>(QStringLiteral("menuButtonIcon")),
  };
  // Focus starts on the first stop with a tab reason, as the keyboard would give it.
  expected.front()->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> stops;
  // One Tab per stop: after seven presses focus must have wrapped back to the first stop, which is
  // checked after the loop.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    stops.push_back(focus);
    SCOPED_TRACE(focus->metaObject()->className() + std::string(" ") + focus->objectName().toStdString());
    EXPECT_TRUE(focus->isVisible() && !focus->visibleRegion().isEmpty()) << "an invisible stop";
    expectFocusMark(focus);
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  EXPECT_EQ(stops, expected);
  EXPECT_EQ(QApplication::focusWidget(), expected.front()) << "once round";
}

// A click on what is not a control (the title strip, the page around the cards, a drag of the window, the
// date field that opens the picker) leaves the caret in the password field: typing goes on there.
TEST_F(WindowTest, AClickBesideTheControlsLeavesTheCaretInThePasswordField) {
  // The cases run in order on one page and never clear the field, so typed grows by one x per
  // case: starting from an empty field, after the third case it must read xxx.
  startProgram();
  ASSERT_TRUE(employeesShown());
  wd_desktop::LoginPage* page = loginPage();
  auto* password = page->findChild<QLineEdit*>(QStringLiteral("PasswordInput"));
  QWindow* handle = window().windowHandle();
  const auto centreOf = [&](const char* name) {
    auto* widget = page->findChild<QWidget*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    // A missing widget yields QPoint() after the failure is recorded, so the remaining points are
    // still computed.
    return widget == nullptr ? QPoint() : widget->mapTo(&window(), widget->rect().center());
  };
  const QPoint strip = centreOf("LoginHeaderTitle");
  // Beside the heading, above the login card.
  auto* heading = page->findChild<QWidget*>(QStringLiteral("LoginHeading"));
  // A point 8 px below the middle of the heading, in the gap above the login card.
  const QPoint empty = heading->mapTo(&window(), QPoint(heading->width() / 2, heading->height() + 8));
  // The point must not lie on a widget that takes focus, or the case would be clicking a control.
  ASSERT_EQ(window().childAt(empty)->focusPolicy(), Qt::NoFocus) << "no control there";
  const QPoint dateField = centreOf("dateTileText");

  struct Case {
    const char* name;
    std::function<void()> act;
  };
  const std::vector<Case> cases = {
      {"the title strip", [&] { QTest::mouseClick(handle, Qt::LeftButton, {}, strip); }},
      {"the page", [&] { QTest::mouseClick(handle, Qt::LeftButton, {}, empty); }},
      {"moving the window",
       [&] {
         // Press on the strip, drag by 40 x 20 and release, then click the empty page.
         QTest::mousePress(handle, Qt::LeftButton, {}, strip);
         QTest::mouseMove(handle, strip + QPoint(40, 20));
         QTest::mouseRelease(handle, Qt::LeftButton, {}, strip + QPoint(40, 20));
         QTest::mouseClick(handle, Qt::LeftButton, {}, empty);
       }},
      {"the date picker, closed again",
       [&] {
         // Queued before the click, this rejects any visible dialog named datePickerDialog once
         // the click has opened it.
         QTimer::singleShot(0, [] {
           for (QWidget* widget : QApplication::topLevelWidgets()) {
             if (widget->objectName() == QLatin1String("datePickerDialog") && widget->isVisible()) {
               static_cast<QDialog*>(widget)->reject();
             }
           }
         });
         QTest::mouseClick(handle, Qt::LeftButton, {}, dateField);
         // As the window manager does when the picker has gone.
         window().activateWindow();
         ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window(); }, kWaitMs));
         QTest::mouseClick(handle, Qt::LeftButton, {}, empty);
       }},
  };
  QString typed;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    EXPECT_EQ(QApplication::focusWidget(), password);
    // An X sent to the window lands only where the focus is, so the text shows whether the caret
    // stayed in the password.
    QTest::keyClick(handle, Qt::Key_X);
    typed += QLatin1Char('x');
    EXPECT_EQ(password->text(), typed);
  }
}

TEST_F(WindowTest, TheMenuButtonOpensTheMenuFromTheKeyboard) {
  startProgram();
  ASSERT_TRUE(employeesShown());
  auto* icon = loginPage()->findChild<QWidget*>(QStringLiteral("menuButtonIcon"));
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    // Each pass starts from the active main window with the icon focused, whatever the previous
    // pass left open.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    icon->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(icon->hasFocus());
    // Both Return and Space must open the menu with its first item active.
    QTest::keyClick(icon, key);
    QMenu* menu = window().findChild<QMenu*>(QStringLiteral("appMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->activeAction() != nullptr; }, kWaitMs)) << "the first item is chosen";
    EXPECT_EQ(menu->activeAction()->objectName(), QStringLiteral("menuItem_help_with_shortcut"));
    // The Space pass closes the menu with Escape and waits until it is hidden; the Return pass
    // goes on to choose the second item.
    if (key == Qt::Key_Space) {
      QTest::keyClick(menu, Qt::Key_Escape);
      ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, kWaitMs));
      continue;
    }
    // Down to the next item and Enter: its dialog opens once the menu has closed.
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(menu->activeAction()->objectName(), QStringLiteral("menuItem_zoom_dialog_settings"));
    QTest::keyClick(menu, Qt::Key_Return);
    // The chosen item's dialog is looked up by name on the main window.
    QDialog* dialog = visibleDialog(QStringLiteral("underConstructionDialog"));
    ASSERT_NE(dialog, nullptr);
    dialog->close();
  }
}

// --- Nothing overlaps

// Where a widget's text or picture is drawn, in the page's coordinates.
QRect drawnRect(const QWidget* widget, const QWidget* page) {
  // Widgets other than labels count with their whole rectangle; a label counts only where its text
  // lies, laid out with its alignment and word wrap inside its contents rect, so the result may
  // reach below the label, which the caller checks.
  QRect drawn = widget->rect();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    drawn = QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text());
  }
  return QRect(widget->mapTo(page, drawn.topLeft()), drawn.size());
}

TEST_F(WindowTest, NothingOnTheHomePageOverlapsFromTheSmallestToALargeWindow) {
  startProgram();
  signIn();
  auto* home = router()->findChild<wd_desktop::HomePage*>();
  ASSERT_NE(home, nullptr);
  auto* background = home->background();
  // Besides common sizes, a tall narrow and a short wide window push the layout to both extremes.
  for (const QSize size : {QSize(900, 600), QSize(1280, 720), QSize(1920, 1080), QSize(2560, 1440), QSize(900, 1440),
                           QSize(2560, 600)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    window().resize(size);
    // Several passes let a resize's layout changes post and handle their follow-up events before
    // measuring.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    ASSERT_EQ(window().size(), size);
    // Every box is mapped into the background's parent so all rectangles share one frame.
    const QWidget* layers = background->parentWidget();
    struct Box {
      std::string name;
      QRect rect;
    };
    std::vector<Box> boxes;
    // The avatar counts only with its cell rectangle, the two card frames with their whole
    // rectangles.
    const QRect cell = home->avatar()->cellRect();
    boxes.push_back({"user picture", QRect(home->avatar()->mapTo(layers, cell.topLeft()), cell.size())});
    for (const char* name : {"leftCardFrame", "calendarCardFrame"}) {
      const auto* frame = home->cards()->findChild<QWidget*>(QLatin1String(name));
      boxes.push_back({name, QRect(frame->mapTo(layers, QPoint(0, 0)), frame->size())});
    }
    for (const QWidget* widget : background->findChildren<QWidget*>()) {
      if (!widget->isVisibleTo(background)) continue;
      const auto* label = qobject_cast<const QLabel*>(widget);
      // Only content counts: labels with text, the maker's logo and the tiles; containers and
      // empty labels are skipped.
      const bool content = (label != nullptr && !label->text().isEmpty()) ||
                           qobject_cast<const wd_desktop::WendrakeLogo*>(widget) != nullptr ||
                           qobject_cast<const wd_desktop::TileToPelmor*>(widget) != nullptr;
      if (!content) continue;
      // The company logo's card holds its own label.
      bool inLogo = false;
      // Walks up from the widget to the background looking for a UserLogo ancestor; widgets found
      // inside one are skipped.
      for (const QWidget* up = widget->parentWidget(); up != nullptr && up != background; up = up->parentWidget()) {
        inLogo = inLogo || qobject_cast<const wd_desktop::UserLogo*>(up) != nullptr;
      }
      if (inLogo) continue;
      const QRect drawn = drawnRect(widget, layers);
      if (label != nullptr) {
        // The text may reach at most one pixel below the label's last row, height - 1.
        EXPECT_LE(drawn.bottom(), widget->mapTo(layers, QPoint(0, widget->height() - 1)).y() + 1)
            << label->objectName().toStdString() << " is cut at its bottom";
      }
      boxes.push_back({widget->objectName().toStdString() + " " + (label ? label->text().left(20).toStdString() : ""),
                       drawn});
    }
    // Each pair is compared once: n boxes give n(n-1)/2 checks, each naming both boxes and their
    // rectangles on failure.
    for (std::size_t a = 0; a < boxes.size(); ++a) {
      for (std::size_t b = a + 1; b < boxes.size(); ++b) {
        const auto text = [](const QRect& r) {
          return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                 std::to_string(r.height());
        };
        EXPECT_FALSE(boxes[a].rect.intersects(boxes[b].rect))
            << boxes[a].name << " " << text(boxes[a].rect) << " and " << boxes[b].name << " " << text(boxes[b].rect);
      }
    }
  }
}

}  // namespace
