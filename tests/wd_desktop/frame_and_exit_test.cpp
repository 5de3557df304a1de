// The router, the window frame with its menu, the exit dialog and the host watchdog, drawn offscreen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "foundation/run_sync.h"
#include "support/fake_clock.h"
#include "support/stand_in_host.h"
#include "vidarivoz/global_navigator.h"
#include "vidarivoz/messages/message_handler.h"
#include "vidarivoz/theme/theme_manager.h"
#include "wd_desktop/app_router.h"
#include "wd_desktop/application/app_close.h"
#include "wd_desktop/application/app_window.h"
#include "wd_desktop/application/exit_dialog.h"
#include "wd_desktop/base_scaffold.h"
#include "wd_desktop/my_navigation_rail.h"
#include "wd_desktop/start_up.h"
#include "wd_desktop/widgets/anti_spam_button.h"
#include "wd_desktop/win32/exe_opener.h"
#include "wd_desktop/window_buttons.h"

namespace {

using namespace std::chrono_literals;
using wd_desktop::AppRoute;
using wd_desktop::AppRouter;
using wd_desktop::AppWindow;
using wd_desktop::BaseScaffold;
using wd_desktop::ExeOpener;
using wd_desktop::MenuButton;
using wd_desktop::PageType;

constexpr int kWaitMs = 5000;

// The application's window with the router and two frame pages, as the program builds it.
class FrameTest : public testing::Test {
 protected:
  void SetUp() override {
    ExeOpener::reset();
    window = std::make_unique<AppWindow>();
    window->setCloseHandler([] { return wd_desktop::ExitDialog::windowCloseHandler(); });
    vidarivoz::globalNavigatorKey().mount(window.get());
    router = new AppRouter(
        {.loginPage =
             [this] {
               ++loginPagesBuilt;
               return new BaseScaffold(
                   {.headerRow = new QLabel(QStringLiteral("Kopfzeile")), .body = new QLabel(), .showHeaderBar = true});
             },
         .homePage =
             [this] {
               ++homePagesBuilt;
               return new BaseScaffold({.title = QStringLiteral("Muster GmbH"),
                                        .body = new QLabel(),
                                        .shortcuts = {{QKeySequence(Qt::Key_K), QStringLiteral("module")}},
                                        .actions = {{QStringLiteral("module"), [this] { ++shortcutsFired; }}},
                                        .showHomeButton = true});
             }},
        nullptr, 0ms);
    window->setContent(router);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override {
    window.reset();
    ExeOpener::reset();
  }

  QWidget* page() const { return router->currentWidget(); }
  template <class T = QWidget>
  T* inPage(const char* name) const {
    return page()->findChild<T*>(QLatin1String(name));
  }
  QDialog* exitDialog() const { return window->findChild<QDialog*>(QStringLiteral("exitDialog")); }
  void clickMenuButton() { QTest::mouseClick(inPage("menuButtonIcon"), Qt::LeftButton); }
  // QTest hands a widget's mouse events to that widget only: double-clicks the widget under the point.
  void doubleClickAt(QPoint inWindow) {
    QWidget* target = window->childAt(inWindow);
    if (target == nullptr) target = window.get();
    QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(window.get(), inWindow));
  }
  QMenu* menu() const { return window->findChild<QMenu*>(QStringLiteral("appMenu")); }
  // Waits until the widget's window has the keyboard; on failure, says where it is.
  static testing::AssertionResult getsTheKeyboard(QWidget* widget) {
    const QPointer<QWidget> guarded(widget);
    if (QTest::qWaitFor([&] { return guarded && QGuiApplication::focusWindow() == guarded->windowHandle(); },
                        kWaitMs)) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << keyboardOwner();
  }
  static std::string keyboardOwner() {
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus ? "the keyboard is with " + focus->objectName().toStdString() : "no window has the keyboard";
  }
  // The error box of a failed sign-in, as the program shows it.
  QPointer<QDialog> showErrorBox() {
    const pelmor_connection::IApiException failure(wd_api_v1::ApiException(401, "x"));
    vidarivoz::MessageHandler::showMessage("", std::nullopt, failure, "", "Benutzername passt nicht.");
    return window->findChild<QDialog*>(QStringLiteral("hardMessageDialog"));
  }
  // The stand-in host as Kro.exe, with these settings; the path of its record.
  QString useStandInHost(QStringList settings) {
    EXPECT_TRUE(hostDirectory.isValid());
    const QString record = hostDirectory.filePath(QStringLiteral("record.txt"));
    ExeOpener::setPlatform(std::make_shared<test_support::StandInHostPlatform>(
        QStringList{QStringLiteral("--record"), record} + settings));
    return record;
  }

  QTemporaryDir hostDirectory;

  std::unique_ptr<AppWindow> window;
  AppRouter* router = nullptr;
  int loginPagesBuilt = 0;
  int homePagesBuilt = 0;
  int shortcutsFired = 0;
};

std::vector<std::string> itemKeys(const std::vector<wd_desktop::MenuItem>& items) {
  std::vector<std::string> keys;
  for (const auto& item : items) keys.push_back(item.isDivider() ? "-" : item.textKey);
  return keys;
}

std::vector<QString> actionNames(QMenu* menu) {
  std::vector<QString> names;
  for (QAction* action : menu->actions()) names.push_back(action->isSeparator() ? QStringLiteral("-") : action->objectName());
  return names;
}

QWidget* filled(QWidget* widget, QColor colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
  return widget;
}

// A new page fades in from a visible opacity: the first frame with the page already shows it, not only the
// window's background (the fade lasts an hour here, so every frame the test sees is such a first frame).
TEST(RouterFadeIn, TheFirstFrameOfANewPageShowsThePage) {
  QWidget window;
  filled(&window, Qt::white);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto blackPage = [&] { return filled(new QWidget(), Qt::black); };
  layout->addWidget(new AppRouter({.loginPage = blackPage, .homePage = blackPage}, &window, std::chrono::hours(1)));
  window.resize(200, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // White where the page is still fully transparent; the fade starts visibly darker.
  const QColor centre = window.grab().toImage().pixelColor(100, 50);
  EXPECT_LT(centre.lightness(), 230) << centre.name().toStdString();
}

// The fade ends with the page as it is, nothing left over it; a route replaced during a fade fades in alone,
// and the fade follows the router's size.
TEST(RouterFadeIn, TheFadeEndsWithThePageFullyShown) {
  QWidget window;
  filled(&window, Qt::white);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto blackPage = [] { return filled(new QWidget(), Qt::black); };
  auto* router = new AppRouter({.loginPage = blackPage, .homePage = blackPage}, &window, std::chrono::milliseconds(80));
  layout->addWidget(router);
  window.resize(200, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  router->replace(wd_desktop::AppRoute::homeRoute);
  EXPECT_EQ(router->findChildren<QWidget*>(QStringLiteral("routeFadeVeil")).size(), 1);
  window.resize(300, 150);
  QApplication::processEvents();
  for (const QWidget* veil : router->findChildren<QWidget*>(QStringLiteral("routeFadeVeil"))) {
    EXPECT_EQ(veil->geometry(), router->rect());
  }

  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return router->findChildren<QWidget*>(QStringLiteral("routeFadeVeil")).isEmpty(); }, 2000));
  const QImage shown = window.grab().toImage();
  EXPECT_EQ(shown.pixelColor(150, 75), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(290, 140), QColor(Qt::black));
}

TEST(MenuItems, EachPageHasItsOwnItems) {
  EXPECT_EQ(itemKeys(MenuButton::getProperMenuItemsList(PageType::eLogInPage)),
            (std::vector<std::string>{"help_with_shortcut", "-", "zoom_dialog_settings", "browse_modules"}));
  const std::vector<std::string> home = {"help_with_shortcut", "zentrale_with_shortcut", "settings_menu_description",
                                         "-", "mein_PELMOR_dialog", "quit"};
  EXPECT_EQ(itemKeys(MenuButton::getProperMenuItemsList(PageType::eHomePage)), home);
  EXPECT_EQ(itemKeys(MenuButton::getProperMenuItemsList(PageType::eOtherPage)), home);
  EXPECT_EQ(wd_desktop::toString(PageType::eLogInPage), "PageType.eLogInPage");
}

// --- colours of the frame's controls

int colourDistance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The brightest pixel of a picture.
QColor brightest(const QImage& image) {
  QColor best(Qt::black);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.lightness() > best.lightness()) best = pixel;
    }
  }
  return best;
}

TEST(WindowButtonColours, GlyphsInTheHeadersTextColourOverThemedHovers) {
  const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();
  QWidget header;
  header.setAutoFillBackground(true);
  QPalette band = header.palette();
  band.setColor(QPalette::Window, theme.primaryColor);
  header.setPalette(band);
  header.resize(wd_desktop::WindowButtons::fullWidth, 30);
  auto* buttons = new wd_desktop::WindowButtons(true, &header);
  buttons->setGeometry(header.rect());
  header.show();
  QApplication::processEvents();
  for (const char* name : {"minimizeButton", "maximizeButton", "closeButton"}) {
    SCOPED_TRACE(name);
    auto* button = buttons->findChild<QToolButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr);
    // The glyph stands out on the blue header: its brightest pixels are white.
    EXPECT_LT(colourDistance(brightest(button->grab().toImage()), Qt::white), 60);
    // Under the pointer the background takes the theme's hover colour.
    button->setAttribute(Qt::WA_UnderMouse, true);
    const QImage hovered = button->grab().toImage();
    button->setAttribute(Qt::WA_UnderMouse, false);
    const QColor expected =
        QLatin1String(name) == QLatin1String("closeButton") ? theme.indicatorColor : theme.primaryColorDark;
    EXPECT_LT(colourDistance(hovered.pixelColor(2, 2), expected), 12);
  }
}

TEST(WindowButtonLabels, GermanTooltipsAndAccessibleNames) {
  wd_desktop::WindowButtons buttons(true);
  const std::vector<std::pair<const char*, QString>> expected = {{"minimizeButton", QStringLiteral("Minimieren")},
                                                                 {"maximizeButton", QStringLiteral("Maximieren")},
                                                                 {"restoreButton", QStringLiteral("Wiederherstellen")},
                                                                 {"closeButton", QStringLiteral("Schließen")}};
  for (const auto& [name, label] : expected) {
    SCOPED_TRACE(name);
    auto* button = buttons.findChild<QToolButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), label);
    EXPECT_EQ(button->accessibleName(), label);
  }
}

TEST(RailColours, TheHoverShowsOnTheRail) {
  const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();
  wd_desktop::MyNavigationRail rail(true);
  rail.resize(wd_desktop::MyNavigationRail::railWidth, 400);
  rail.show();
  QApplication::processEvents();
  auto* home = rail.findChild<wd_desktop::MenuIcon*>(QStringLiteral("homeButton"));
  ASSERT_NE(home, nullptr);
  const QPoint besideTheIcon = home->mapTo(&rail, QPoint(9, 22));
  // The pointer may rest on the icon when the rail shows (offscreen it stands at the origin).
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(home, &leave);
  ASSERT_FALSE(home->isHovered());
  const QColor resting = rail.grab().toImage().pixelColor(besideTheIcon);
  QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
  QApplication::sendEvent(home, &enter);
  ASSERT_TRUE(home->isHovered());
  const QColor hovered = rail.grab().toImage().pixelColor(besideTheIcon);
  EXPECT_GE(colourDistance(resting, hovered), 30)
      << "the rail's background " << theme.scaffoldBackgroundColor.name().toStdString();
}

TEST_F(FrameTest, StartsOnTheLoginRouteAndTheHomeButtonRebuildsTheHomePage) {
  EXPECT_EQ(router->currentRouteName(), QStringLiteral("LoginRoute"));
  EXPECT_EQ(router->currentPath(), QStringLiteral("/"));
  EXPECT_EQ(vidarivoz::NavigatorKey::topmostRouteName(window.get()), QStringLiteral("LoginRoute"));
  EXPECT_EQ(inPage("homeButton"), nullptr) << "the login rail has only the menu button";

  router->replace(AppRoute::homeRoute);
  EXPECT_EQ(window->property("routeName").toString(), QStringLiteral("HomeRoute"));
  EXPECT_EQ(router->currentPath(), QStringLiteral("/home-page"));
  const QPointer<QWidget> firstHome = page();
  QTest::mouseClick(inPage("homeButton"), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return firstHome.isNull(); }, kWaitMs)) << "the replaced page goes";
  EXPECT_EQ(homePagesBuilt, 2);
  EXPECT_EQ(loginPagesBuilt, 1) << "nothing goes back to the login route";
  EXPECT_EQ(router->count(), 1);
  EXPECT_EQ(router->currentRouteName(), QStringLiteral("HomeRoute"));
}

TEST_F(FrameTest, TheMaximiseButtonIsOfferedOnTheHomePageOnly) {
  EXPECT_FALSE(inPage("maximizeButton")->isVisible());
  EXPECT_FALSE(inPage("restoreButton")->isVisible());
  EXPECT_TRUE(inPage("minimizeButton")->isVisible());
  EXPECT_TRUE(inPage("closeButton")->isVisible());

  router->replace(AppRoute::homeRoute);
  EXPECT_TRUE(inPage("maximizeButton")->isVisible());
  QTest::mouseClick(inPage("maximizeButton"), Qt::LeftButton);
  EXPECT_TRUE(window->isMaximized());
  EXPECT_TRUE(inPage("restoreButton")->isVisible());
  EXPECT_FALSE(inPage("maximizeButton")->isVisible());
}

TEST_F(FrameTest, DoubleClickOnTheMoveStripMaximisesAndRestores) {
  auto* scaffold = qobject_cast<BaseScaffold*>(page());
  ASSERT_NE(scaffold, nullptr);
  const QPoint inStrip(scaffold->moveStripRect().center().x() - 100, 10);  // on the title, left of the buttons
  EXPECT_EQ(window->minimumSize(), QSize(900, 600));
  doubleClickAt(scaffold->mapTo(window.get(), inStrip));
  EXPECT_TRUE(window->isMaximized());
  doubleClickAt(scaffold->mapTo(window.get(), inStrip));
  EXPECT_FALSE(window->isMaximized());
  // Below the strip a double click changes nothing.
  doubleClickAt(QPoint(400, 300));
  EXPECT_FALSE(window->isMaximized());
}

TEST_F(FrameTest, DraggingTheMoveStripMovesTheWindow) {
  auto* scaffold = qobject_cast<BaseScaffold*>(page());
  ASSERT_NE(scaffold, nullptr);
  const QPoint inStrip(scaffold->moveStripRect().center().x() - 100, 10);
  const QPoint before = window->pos();
  const QPoint pressedAt = scaffold->mapToGlobal(inStrip);
  QTest::mousePress(scaffold, Qt::LeftButton, {}, inStrip);
  // Offscreen there is no move by the window system: the window follows the pointer itself.
  for (const QPoint step : {QPoint(2, 1), QPoint(30, 20), QPoint(60, 40)}) {
    QMouseEvent move(QEvent::MouseMove, QPointF(inStrip + step), QPointF(pressedAt + step), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(scaffold, &move);
  }
  QTest::mouseRelease(scaffold, Qt::LeftButton, {}, inStrip + QPoint(60, 40));
  EXPECT_EQ(window->pos(), before + QPoint(60, 40));
  EXPECT_FALSE(window->isMaximized());
}

// A few pixels along the edges and corners resize the window, with the cursor that says which way; inside,
// and while maximised, nothing does.
TEST_F(FrameTest, TheEdgesAndCornersResizeWithTheirCursors) {
  const int w = window->width(), h = window->height();
  struct Case {
    QPoint at;
    Qt::Edges edges;
    Qt::CursorShape cursor;
  };
  const std::vector<Case> cases = {
      {{1, 1}, Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
      {{w - 2, h - 2}, Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
      {{w - 2, 2}, Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
      {{1, h - 10}, Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
      {{w - 1, h / 2}, Qt::RightEdge, Qt::SizeHorCursor},
      {{w / 2, h - 1}, Qt::BottomEdge, Qt::SizeVerCursor},
      {{w / 2, 0}, Qt::TopEdge, Qt::SizeVerCursor},
      {{w / 2, h / 2}, {}, Qt::ArrowCursor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x()) + "," + std::to_string(c.at.y()));
    EXPECT_EQ(window->resizeEdgesAt(c.at), c.edges);
    QTest::mouseMove(window->windowHandle(), c.at);
    QApplication::processEvents();
    EXPECT_EQ(window->windowHandle()->cursor().shape(), c.cursor);
  }
  window->showMaximized();
  QApplication::processEvents();
  EXPECT_EQ(window->resizeEdgesAt(QPoint(1, 1)), Qt::Edges());
}

TEST_F(FrameTest, TheLoginMenuOpensTheUnderConstructionDialog) {
  clickMenuButton();
  ASSERT_NE(menu(), nullptr);
  EXPECT_EQ(actionNames(menu()), (std::vector<QString>{"menuItem_help_with_shortcut", "-",
                                                        "menuItem_zoom_dialog_settings", "menuItem_browse_modules"}));
  EXPECT_EQ(menu()->size(), QSize(350, 170));
  menu()->findChild<QAction*>(QStringLiteral("menuItem_browse_modules"))->trigger();
  QDialog* dialog = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return (dialog = window->findChild<QDialog*>(QStringLiteral("underConstructionDialog"))) != nullptr; },
      kWaitMs));
  EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("underConstructionText"))->text(),
            QStringLiteral("Diese Funktion ist noch in Arbeit.\nSie kommt mit einer der nächsten Versionen."));
}

TEST_F(FrameTest, TheHomeMenuQuitsThroughTheExitDialog) {
  router->replace(AppRoute::homeRoute);
  clickMenuButton();
  ASSERT_NE(menu(), nullptr);
  EXPECT_EQ(actionNames(menu()),
            (std::vector<QString>{"menuItem_help_with_shortcut", "menuItem_zentrale_with_shortcut",
                                  "menuItem_settings_menu_description", "-", "menuItem_mein_PELMOR_dialog",
                                  "menuItem_quit"}));
  EXPECT_EQ(menu()->size(), QSize(350, 265));
  menu()->findChild<QAction*>(QStringLiteral("menuItem_quit"))->trigger();
  ASSERT_NE(exitDialog(), nullptr);
  EXPECT_TRUE(exitDialog()->isVisible());
  EXPECT_TRUE(window->isVisible()) << "quit closes nothing by itself";
}

TEST_F(FrameTest, NoAndAClickOutsideKeepTheWindowOpen) {
  QTest::mouseClick(inPage("closeButton"), Qt::LeftButton);
  ASSERT_NE(exitDialog(), nullptr);
  EXPECT_EQ(exitDialog()->findChild<QLabel*>(QStringLiteral("exitDialogTitle"))->text(),
            QStringLiteral("Möchten Sie die Anwendung wirklich beenden?"));
  exitDialog()->findChild<QPushButton*>(QStringLiteral("exitNoButton"))->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return exitDialog() == nullptr; }, kWaitMs));
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isAskingToClose());

  window->close();  // asked again
  ASSERT_NE(exitDialog(), nullptr);
  QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(450, 300));
  ASSERT_TRUE(QTest::qWaitFor([&] { return exitDialog() == nullptr; }, kWaitMs));
  EXPECT_TRUE(window->isVisible());
  window->close();
  EXPECT_NE(exitDialog(), nullptr);
}

TEST_F(FrameTest, YesWithoutAHostWindowClosesTheWindow) {
  window->close();
  ASSERT_NE(exitDialog(), nullptr);
  exitDialog()->findChild<QPushButton*>(QStringLiteral("exitYesButton"))->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, kWaitMs));
}

TEST_F(FrameTest, YesWithARunningHostClosesTheHostAndTheWatchdogEndsTheProgramAfterIt) {
  const QString record = useStandInHost({});
  ASSERT_TRUE(foundation::runSync(ExeOpener::startKRO("anna", "geheim", 1)));

  bool ended = false;
  wd_desktop::WindowHandle handleWhenEnded = -1;
  wd_desktop::AppClose watchdog({.interval = 50ms, .endProgram = [&] {
                                   ended = true;
                                   handleWhenEnded = ExeOpener::getKroHandle();
                                 }});
  QTest::qWait(300);
  EXPECT_FALSE(ended) << "the host is running";

  window->close();
  ASSERT_NE(exitDialog(), nullptr);
  exitDialog()->findChild<QPushButton*>(QStringLiteral("exitYesButton"))->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, kWaitMs));
  EXPECT_EQ(handleWhenEnded, 0);
  EXPECT_TRUE(window->isVisible()) << "the window is not closed first";
  ASSERT_NE(exitDialog(), nullptr);
  EXPECT_TRUE(exitDialog()->isVisible()) << "the dialog stays until the end";

  const auto messages = test_support::readStandInHostRecord(record.toStdString()).messages;
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[messages.size() - 2].text, "ACTIVATE APP ");
  EXPECT_EQ(messages.back().text, "SB MSG CLOSE KRO@0");
}

// The host's window came only after the sign-in had given up on it, so no watchdog runs: "Ja" (Enter)
// asks the host to close and answers yes once its window has gone; a second Enter meanwhile does not
// reach "Nein".
TEST_F(FrameTest, YesAfterALateHostWindowClosesTheHostAndThenTheWindow) {
  const QString windowWhen = hostDirectory.filePath(QStringLiteral("window"));
  const QString record = useStandInHost({QStringLiteral("--window-when"), windowWhen});
  ExeOpener::setTiming({.pollInterval = 20ms, .limit = 200ms});
  ASSERT_FALSE(foundation::runSync(ExeOpener::startKRO("anna", "geheim", 1)));
  ASSERT_TRUE(QFile(windowWhen).open(QIODevice::WriteOnly));
  ASSERT_TRUE(QTest::qWaitFor([] { return ExeOpener::getKroHandle() != 0; }, kWaitMs)) << "the late window";

  // The button's pause lasts until the test ends.
  auto clock = std::make_shared<test_support::FakeClock>();
  clock->setAutoAdvance(false);
  window->setCloseHandler([clock] { return wd_desktop::ExitDialog::windowCloseHandler(clock); });
  window->close();
  const QPointer<QDialog> dialog = exitDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->activateWindow();
  // A dialog counts as active while its parent window is: wait for the dialog itself.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }, kWaitMs));
  const QPointer<QPushButton> yes = dialog->findChild<QPushButton*>(QStringLiteral("exitYesButton"));
  ASSERT_EQ(QApplication::focusWidget(), yes);
  std::optional<int> result;
  wd_desktop::WindowHandle hostWhenAnswered = -1;
  QElapsedTimer sinceYes;
  qint64 answeredAfterMs = -1;
  QObject answer;  // the connection ends with the test
  QObject::connect(dialog, &QDialog::finished, &answer, [&](int code) {
    result = code;
    hostWhenAnswered = ExeOpener::getKroHandle();
    answeredAfterMs = sinceYes.elapsed();
  });
  sinceYes.start();
  QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
  // On a busy machine the host may have gone and the question been answered already.
  if (!result && dialog) {
    EXPECT_FALSE(yes->isEnabled());
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);  // during the pause
    EXPECT_NE(result, std::optional<int>(QDialog::Rejected)) << "the second Enter answered no";
  }

  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, kWaitMs)) << "the program ends";
  EXPECT_EQ(result, std::optional<int>(QDialog::Accepted));
  EXPECT_EQ(hostWhenAnswered, 0) << "not before the host's window has gone";
  EXPECT_GE(answeredAfterMs, 900) << "not before the dialog's watchdog looked for it, a second later";
  const auto messages = test_support::readStandInHostRecord(record.toStdString()).messages;
  std::vector<std::string> texts;
  for (const auto& message : messages) texts.push_back(message.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"ACTIVATE APP ", "SB MSG CLOSE KRO@0"}));
}

// Keys that still go to the program's window while the exit question is open (no window manager has moved
// the keyboard yet) are dropped: none answers the question, is typed or fires a shortcut of the page behind.
TEST_F(FrameTest, KeysTypedToTheProgramsWindowWhileTheExitQuestionIsOpenAreDropped) {
  struct Case {
    const char* name;
    AppRoute route;  // on the login page a field has the focus, on the home page a button
    Qt::Key key;
  };
  const std::vector<Case> cases = {
      {"Space in a field", AppRoute::loginRoute, Qt::Key_Space},
      {"Return in a field", AppRoute::loginRoute, Qt::Key_Return},
      {"keypad Enter in a field", AppRoute::loginRoute, Qt::Key_Enter},
      {"a letter in a field", AppRoute::loginRoute, Qt::Key_X},
      {"a shortcut of the home page", AppRoute::homeRoute, Qt::Key_K},
  };
  QPointer<QLineEdit> field;
  const auto typeToTheWindow = [&](AppRoute route, Qt::Key key) {
    QWidget* focused = route == AppRoute::loginRoute ? static_cast<QWidget*>(field = new QLineEdit(page()))
                                                     : new QPushButton(page());
    focused->show();
    window->activateWindow();
    focused->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == focused; }, kWaitMs));
    QTest::keyClick(window->windowHandle(), key);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    router->replace(c.route);
    window->close();
    const QPointer<QDialog> dialog = exitDialog();
    ASSERT_NE(dialog, nullptr);
    typeToTheWindow(c.route, c.key);
    QApplication::processEvents();
    EXPECT_TRUE(dialog && dialog->isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(field.isNull() || field->text().isEmpty());
    EXPECT_EQ(shortcutsFired, 0);
    dialog->findChild<QPushButton*>(QStringLiteral("exitNoButton"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, kWaitMs));
  }
  // Without the question the same key fires the shortcut.
  typeToTheWindow(AppRoute::homeRoute, Qt::Key_K);
  EXPECT_EQ(shortcutsFired, 1);
}

// Keys typed to the exit question answer it as they would any dialog: its first focus is on "Ja", so Return
// answers "Ja" and Tab then Return "Nein"; Escape dismisses it.
TEST_F(FrameTest, KeysTypedToTheExitQuestionAnswerIt) {
  struct Case {
    const char* name;
    std::vector<Qt::Key> keys;
    bool windowCloses;
  };
  const std::vector<Case> cases = {
      {"Escape", {Qt::Key_Escape}, false},
      {"Tab, Return", {Qt::Key_Tab, Qt::Key_Return}, false},
      {"Return", {Qt::Key_Return}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->close();
    const QPointer<QDialog> dialog = exitDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == dialog->windowHandle(); }, kWaitMs));
    for (const Qt::Key key : c.keys) QTest::keyClick(dialog->windowHandle(), key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isNull() || !dialog->isVisible(); }, kWaitMs))
        << "the keys did not answer the question";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isVisible() != c.windowCloses; }, kWaitMs));
  }
}

// A box opened over the exit question (the error of a sign-in that was still running) takes its keys and
// clicks as usual; closing it leaves the question open.
TEST_F(FrameTest, ABoxOverTheExitQuestionTakesItsOwnInput) {
  const std::vector<std::pair<const char*, std::function<void(QDialog*)>>> cases = {
      {"Return", [](QDialog* box) { QTest::keyClick(box->windowHandle(), Qt::Key_Return); }},
      {"Escape", [](QDialog* box) { QTest::keyClick(box->windowHandle(), Qt::Key_Escape); }},
      {"a click on OK", [](QDialog* box) {
         QTest::mouseClick(box->findChild<QWidget*>(QStringLiteral("hardMessageOkButton")), Qt::LeftButton);
       }}};
  window->close();
  const QPointer<QDialog> question = exitDialog();
  ASSERT_NE(question, nullptr);
  for (const auto& [name, input] : cases) {
    SCOPED_TRACE(name);
    const QPointer<QDialog> box = showErrorBox();
    ASSERT_TRUE(getsTheKeyboard(box));
    input(box);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.isNull(); }, kWaitMs)) << "the box did not take its input";
    ASSERT_TRUE(question && question->isVisible()) << "the box's input dismissed the question";
  }
}

// A later start's request to show the program while the exit question is open gives the keyboard back to
// the question, or to the box in front of it: Escape dismisses that one.
TEST_F(FrameTest, AShowRequestGivesTheExitQuestionTheKeyboard) {
  for (const bool withBox : {false, true}) {
    SCOPED_TRACE(withBox ? "a box in front" : "the question alone");
    window->close();
    const QPointer<QDialog> question = exitDialog();
    window->activateWindow();  // where the keyboard may be when the request comes
    ASSERT_TRUE(getsTheKeyboard(window.get()));
    const QPointer<QDialog> front = withBox ? showErrorBox() : question;
    ASSERT_TRUE(wd_desktop::showAgain(window.get()));
    ASSERT_TRUE(getsTheKeyboard(front));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return front.isNull() || !front->isVisible(); }, kWaitMs));
    if (question && question->isVisible()) question->reject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return question.isNull() && !window->isAskingToClose(); }, kWaitMs));
    EXPECT_TRUE(window->isVisible());
  }
}

// With nothing in front of it the exit question has the keyboard: once a box over it has closed, whether the
// window it covers then becomes active (a window manager hands it the keyboard) or nothing does (none runs),
// the question takes the keyboard back, and Escape answers no.
TEST_F(FrameTest, TheExitQuestionTakesTheKeyboardBackOnceABoxOverItHasClosed) {
  for (const bool windowActivated : {true, false}) {
    SCOPED_TRACE(windowActivated ? "the covered window activated" : "nothing activated");
    window->close();
    const QPointer<QDialog> question = exitDialog();
    const QPointer<QDialog> box = showErrorBox();
    ASSERT_TRUE(getsTheKeyboard(box));
    QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.isNull(); }, kWaitMs));
    bool windowWasActive = !windowActivated;
    QObject watch;  // the connection ends with the case
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &watch, [&](QWindow* focus) {
      if (focus == window->windowHandle()) windowWasActive = true;
    });
    if (windowActivated) window->activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return windowWasActive && QApplication::activeWindow() == question; }, kWaitMs))
        << (windowWasActive ? "" : "the window never had the keyboard; ") << keyboardOwner();
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return question.isNull() && !window->isAskingToClose(); }, kWaitMs));
    EXPECT_TRUE(window->isVisible());
  }
}

// A show request brings forward a dialog that belongs to a widget inside the window (as the contract card's
// date picker does), modal or not, so that it gets the keyboard.
TEST_F(FrameTest, AShowRequestGivesADialogInsideTheWindowTheKeyboard) {
  for (const bool modal : {true, false}) {
    SCOPED_TRACE(modal ? "modal" : "not modal");
    QDialog picker(new QWidget(page()));
    picker.setModal(modal);
    picker.show();
    window->activateWindow();
    ASSERT_TRUE(getsTheKeyboard(window.get()));
    ASSERT_TRUE(wd_desktop::showAgain(window.get()));
    EXPECT_TRUE(getsTheKeyboard(&picker));
  }
}

TEST(AppClose, TheFirstCheckComesOneIntervalLaterAndEndsOnce) {
  ExeOpener::reset();  // no host: no window
  int ended = 0;
  QElapsedTimer sinceBuilt;
  sinceBuilt.start();
  qint64 firstEndAfterMs = 0;
  wd_desktop::AppClose watchdog({.interval = 200ms, .endProgram = [&] {
                                   if (++ended == 1) firstEndAfterMs = sinceBuilt.elapsed();
                                 }});
  EXPECT_TRUE(QTest::qWaitFor([&] { return ended > 0; }, kWaitMs));
  EXPECT_GE(firstEndAfterMs, 200) << "not before one interval";
  QTest::qWait(450);
  EXPECT_EQ(ended, 1);
}

TEST(AppClose, TheDefaultEndRunsAfterEventsPostedBefore) {
  std::vector<std::string> order;
  QObject context;
  QMetaObject::invokeMethod(&context, [&] { order.push_back("posted"); }, Qt::QueuedConnection);
  wd_desktop::AppClose::endProgram();
  QTimer missedEnd;  // an exit() that came too early leaves the loop running: end it with another code
  missedEnd.setSingleShot(true);
  QObject::connect(&missedEnd, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  missedEnd.start(kWaitMs);
  // The application's own loop: it clears the quit flag exit() sets, which a loop of its own would leave
  // behind for every later dialog's exec() to return at once.
  const int code = QCoreApplication::exec();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(order, (std::vector<std::string>{"posted"}));
}

TEST(AntiSpamButton, FiresOnceInThreeSeconds) {
  auto clock = std::make_shared<test_support::FakeClock>();
  clock->setAutoAdvance(false);
  int pressed = 0;
  wd_desktop::AntiSpamButton button([&] { ++pressed; }, QStringLiteral("Ja"), nullptr, clock);
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(button.isEnabled());
  EXPECT_TRUE(button.findChild<QWidget*>(QStringLiteral("antiSpamProgress"))->isVisible());
  clock->advance(2999ms);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(pressed, 1);
  clock->advance(1ms);
  EXPECT_TRUE(button.isEnabled());
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(pressed, 2);
}

TEST(AntiSpamButton, APauseEndingAfterTheButtonIsGoneDoesNothing) {
  auto clock = std::make_shared<test_support::FakeClock>();
  clock->setAutoAdvance(false);
  auto button = std::make_unique<wd_desktop::AntiSpamButton>([] {}, QStringLiteral("Ja"), nullptr, clock);
  button->click();
  button.reset();
  clock->advance(3s);
  EXPECT_EQ(clock->pendingDelays(), 0u);
}

}  // namespace
