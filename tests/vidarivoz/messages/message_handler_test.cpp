/*
 * Tests the blocking failure dialog that MessageHandler::showMessage opens over the window mounted
 * under the global navigator key. It also covers the five-tap gesture on SecretWidget that opens a
 * diagnostics sheet, SetupInstructionsUrl's choice of help address and UrlLauncher's reporting of
 * failures. The MessageDialogs fixture shows a 900×600 window in SetUp. Its TearDown closes every
 * dialog, unmounts the window and flushes posted deletions, so no dialog carries over into the
 * next test. Dialogs and their parts are found by object name among the top-level widgets.
 * SecretTaps drives SecretWidget with a FakeClock that moves only when the test advances it, and
 * ScopedOpener replaces the URL opener while it lives.
 */
#include "vidarivoz/messages/message_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/fake_clock.h"
#include "vidarivoz/global_navigator.h"
#include "vidarivoz/messages/dynamic_message_body.h"
#include "vidarivoz/messages/secret_widget.h"
#include "vidarivoz/messages/setup_instructions_url.h"
#include "vidarivoz/messages/url_launcher.h"
#include "vidarivoz/recording_crash_reporter.h"
#include "vidarivoz/translations/translator.h"

namespace {

using pelmor_connection::IApiException;
using vidarivoz::MessageHandler;
using vidarivoz::SecretWidget;
using vidarivoz::SetupInstructionsUrl;

// Wraps a v1 ApiException with the given code and optional message; the code and message reappear
// in the diagnostic text, e.g. failure(401, "x") yields "code: 401\nmessage: x…".
IApiException failure(int code, std::optional<std::string> message) {
  return IApiException(wd_api_v1::ApiException(code, std::move(message)));
}

// An underlined link style; TheLinkOpensTheSetupHelp checks that the shown label keeps the
// underline.
SetupInstructionsUrl link() {
  return SetupInstructionsUrl(
      {.text = "Hilfe zur Einrichtung", .color = QColor(0xFF0055AA), .underline = true});
}

// Installs an opener for the length of a test.
struct ScopedOpener {
  explicit ScopedOpener(vidarivoz::UrlLauncher::Opener opener) {
    vidarivoz::UrlLauncher::setOpener(std::move(opener));
  }
  // Clears the opener again, so a lambda that captured a finished test's locals by reference is
  // not reached by later tests.
  ~ScopedOpener() { vidarivoz::UrlLauncher::setOpener({}); }
};

// The application's window, mounted under the global navigator key.
class MessageDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    _window = std::make_unique<QWidget>();
    _window->resize(900, 600);
    _window->show();
    // showMessage needs a mounted window to open over; NothingWithoutMessageOrWithoutWindow shows
    // that nothing opens once it is unmounted.
    vidarivoz::globalNavigatorKey().mount(_window.get());
  }

  void TearDown() override {
    // Leftover dialogs, such as the secret sheet in the five-tap test, are closed so
    // visibleDialogs in the next test starts from none.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<QDialog*>(widget) != nullptr) widget->close();
    }
    vidarivoz::globalNavigatorKey().mount(nullptr);
    _window.reset();
    // Runs posted deletions now, since the tests run no event loop that would otherwise process
    // them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Closed dialogs can still be top-level widgets until deleted, so only visible ones with the
  // exact object name count.
  static std::vector<QDialog*> visibleDialogs(const char* objectName) {
    std::vector<QDialog*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QDialog*>(widget);
      if (dialog != nullptr && dialog->isVisible() && dialog->objectName() == QLatin1String(objectName)) {
        dialogs.push_back(dialog);
      }
    }
    return dialogs;
  }

  static QDialog* theHardMessage() {
    const auto dialogs = visibleDialogs("hardMessageDialog");
    // Returns null unless exactly one dialog matches, so a duplicate hard message fails the
    // ASSERT_NE checks instead of one being picked.
    return dialogs.size() == 1 ? dialogs.front() : nullptr;
  }

  static void pressOk(QDialog* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("hardMessageOkButton")), Qt::LeftButton);
  }

  std::unique_ptr<QWidget> _window;
};

TEST_F(MessageDialogs, OneDialogAtATime) {
  // While a hard message is visible, a second failure is dropped rather than queued: after OK only
  // the third text ever appears.
  MessageHandler::showMessage("", std::nullopt, failure(500, "a"), "Erster Fehler", "Text eins");
  MessageHandler::showMessage("", std::nullopt, failure(502, "b"), "Zweiter Fehler", "Text zwei");
  ASSERT_EQ(visibleDialogs("hardMessageDialog").size(), 1u) << "the second failure is dropped";
  QDialog* first = theHardMessage();
  // True while the hard message is the topmost route on the window; the five-tap test shows it
  // turns false once the sheet is above it.
  EXPECT_TRUE(MessageHandler::isHardMessageRoute(_window.get()));
  EXPECT_EQ(first->findChild<QLabel*>(QStringLiteral("hardMessageHeader"))->text(),
            QStringLiteral("Erster Fehler"));
  EXPECT_EQ(first->findChild<QPushButton*>(QStringLiteral("hardMessageOkButton"))->text(),
            vidarivoz::qTranslated("OK"));

  pressOk(first);
  EXPECT_TRUE(visibleDialogs("hardMessageDialog").empty());
  EXPECT_FALSE(MessageHandler::isHardMessageRoute(_window.get()));

  MessageHandler::showMessage("", std::nullopt, failure(502, "c"), "Dritter Fehler", "Text drei");
  ASSERT_NE(theHardMessage(), nullptr) << "after OK the next failure shows a new dialog";
  EXPECT_EQ(theHardMessage()->findChild<QLabel*>(QStringLiteral("messageText"))->text(),
            QStringLiteral("Text drei"));
}

TEST_F(MessageDialogs, NothingWithoutMessageOrWithoutWindow) {
  // An empty message text opens nothing, even with details and a link.
  MessageHandler::showMessage("Details", link(), failure(500, "a"), "Kopf", "");
  EXPECT_TRUE(visibleDialogs("hardMessageDialog").empty());

  vidarivoz::globalNavigatorKey().mount(nullptr);
  MessageHandler::showMessage("", std::nullopt, failure(500, "a"), "Kopf", "Text");
  EXPECT_TRUE(visibleDialogs("hardMessageDialog").empty());
}

TEST_F(MessageDialogs, BodyByDetailsAndLink) {
  struct Case {
    const char* name;
    std::string details;
    bool withLink;
    bool expander;
    bool detailsShown;
    bool linkShown;
  };
  // Details alone or a link alone add the More expander; with both, the details are shown and the
  // link is not; plain text has neither. The empty header also means no header label.
  const std::vector<Case> cases = {
      {"plain text", "", false, false, false, false},
      {"details", "Mögliche Ursachen", false, true, true, false},
      {"link", "", true, true, false, true},
      {"details win over the link", "Mögliche Ursachen", true, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<SetupInstructionsUrl> setupLink;
    if (c.withLink) setupLink = link();
    MessageHandler::showMessage(c.details, setupLink, failure(403, "x"), "", "Die Nachricht");
    QDialog* dialog = theHardMessage();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("hardMessageHeader")), nullptr)
        << "no header, no title";
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("messageText"))->text(),
              QStringLiteral("Die Nachricht"));
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("moreButton")) != nullptr, c.expander);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("detailsText")) != nullptr, c.detailsShown);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("setupInstructionsUrl")) != nullptr, c.linkShown);
    // Each case's dialog is ended so the next showMessage is not dropped as a second dialog.
    pressOk(dialog);
  }
}

TEST_F(MessageDialogs, MoreShowsAndHidesTheDetails) {
  const std::string details = vidarivoz::translated("No_connection_common_reasons");
  MessageHandler::showMessage(details, std::nullopt, failure(502, "x"), "", "Keine Verbindung");
  QDialog* dialog = theHardMessage();
  ASSERT_NE(dialog, nullptr);
  auto* more = dialog->findChild<QPushButton*>(QStringLiteral("moreButton"));
  auto* detailsText = dialog->findChild<QLabel*>(QStringLiteral("detailsText"));
  ASSERT_NE(more, nullptr);
  ASSERT_NE(detailsText, nullptr);
  // The details label must show the passed text unchanged.
  EXPECT_EQ(detailsText->text().toStdString(), details);
  EXPECT_EQ(more->findChild<QLabel*>(QStringLiteral("moreButtonText"))->text(),
            vidarivoz::qTranslated("More"));

  // The details start hidden, and each click on More toggles them.
  EXPECT_FALSE(detailsText->isVisible()) << "collapsed when first shown";
  QTest::mouseClick(more, Qt::LeftButton);
  EXPECT_TRUE(detailsText->isVisible());
  QTest::mouseClick(more, Qt::LeftButton);
  EXPECT_FALSE(detailsText->isVisible());
  // Clicks on More must not count as taps on the message text, so no sheet may open.
  EXPECT_TRUE(visibleDialogs("secretSheet").empty()) << "presses on the button are no taps on the text";
}

// Escape and a close request of the window system (its close button, Alt+F4) close the dialog as "OK"
// does; Enter confirms also while "More" has the focus. Each way lets the next failure show again.
TEST_F(MessageDialogs, EscapeCloseAndEnterEndTheDialogAsOkDoes) {
  // Every way must leave the dialog closed with result Accepted, exactly as OK does.
  const std::vector<std::pair<const char*, std::function<void(QDialog*)>>> ways = {
      {"Escape", [](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }},
      {"close request", [](QDialog* dialog) { dialog->close(); }},
      {"Enter on More",
       [](QDialog* dialog) {
         auto* more = dialog->findChild<QPushButton*>(QStringLiteral("moreButton"));
         more->setFocus();
         QTest::keyClick(more, Qt::Key_Return);
       }},
      {"keypad Enter on More",
       [](QDialog* dialog) {
         auto* more = dialog->findChild<QPushButton*>(QStringLiteral("moreButton"));
         more->setFocus();
         QTest::keyClick(more, Qt::Key_Enter, Qt::KeypadModifier);
       }},
  };
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    MessageHandler::showMessage("Details", std::nullopt, failure(502, "x"), "Kopf", "Keine Verbindung");
    QDialog* dialog = theHardMessage();
    ASSERT_NE(dialog, nullptr);
    dialog->activateWindow();
    // The dialog is made active before keys are sent, so the focus set on More applies inside an
    // active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << "the frame offers a close button";
    close(dialog);
    EXPECT_TRUE(visibleDialogs("hardMessageDialog").empty());
    // Escape and close would make a plain QDialog reject; here they must accept, as OK does.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(MessageHandler::isHardMessageRoute(_window.get()));
    // Deletes the ended dialog before the next way opens a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(MessageDialogs, DiagnosticTextHasFourLines) {
  MessageHandler::showMessage("", std::nullopt, failure(401, "x"), "", "Nicht angemeldet");
  QDialog* dialog = theHardMessage();
  ASSERT_NE(dialog, nullptr);
  auto* secret = dialog->findChild<SecretWidget*>();
  ASSERT_NE(secret, nullptr);
  // Four lines: code, message, innerException and stackTrace, with "null" for an absent part; the
  // space before "stackTrace" and the missing space after its colon are expected exactly.
  EXPECT_EQ(secret->secret().toStdString(), "code: 401\nmessage: x\ninnerException: null\n stackTrace:null");
  pressOk(dialog);

  // The second failure has no message but does have an inner exception and a stack trace; the
  // inner one is printed through foundation::describe.
  const auto inner = std::make_shared<foundation::Exception>("socket closed");
  auto withInner =
      std::make_shared<wd_api_v1::ApiException>(500, std::nullopt, inner, std::string("#0 main"));
  MessageHandler::showMessage("", std::nullopt, IApiException(withInner), "", "Fehler");
  dialog = theHardMessage();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(
      dialog->findChild<SecretWidget*>()->secret().toStdString(),
      "code: 500\nmessage: null\ninnerException: " + foundation::describe(*inner) + "\n stackTrace:#0 main");
}

TEST_F(MessageDialogs, FiveTapsOnTheTextOpenTheDiagnosticsFourDoNot) {
  MessageHandler::showMessage("", std::nullopt, failure(401, "x"), "", "Nicht angemeldet");
  QDialog* dialog = theHardMessage();
  ASSERT_NE(dialog, nullptr);
  auto* text = dialog->findChild<QLabel*>(QStringLiteral("messageText"));
  // Four taps open nothing; the fifth opens one sheet that shows the same text as
  // SecretWidget::secret().
  for (int tap = 0; tap < 4; ++tap) QTest::mouseClick(text, Qt::LeftButton);
  EXPECT_TRUE(visibleDialogs("secretSheet").empty());
  QTest::mouseClick(text, Qt::LeftButton);
  const auto sheets = visibleDialogs("secretSheet");
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets.front()->findChild<QLabel*>(QStringLiteral("secretText"))->text(),
            dialog->findChild<SecretWidget*>()->secret());
  // The mounted window is 600 high, and 0.9 × 600 = 540.
  EXPECT_EQ(sheets.front()->height(), 540) << "0.9 of the window's height";
  EXPECT_FALSE(MessageHandler::isHardMessageRoute(_window.get())) << "the sheet is the topmost route now";
}

TEST_F(MessageDialogs, TheLinkOpensTheSetupHelp) {
  std::vector<QUrl> opened;
  // Records the URLs instead of opening them, and reports success by returning true.
  const ScopedOpener opener([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  MessageHandler::showMessage("", link(), failure(403, "x"), "", "Fehlende Rechte");
  QDialog* dialog = theHardMessage();
  ASSERT_NE(dialog, nullptr);
  // The link sits in the collapsed part, so More is clicked first to make it visible and
  // clickable.
  QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("moreButton")), Qt::LeftButton);
  auto* setupLink = dialog->findChild<QLabel*>(QStringLiteral("setupInstructionsUrl"));
  ASSERT_TRUE(setupLink->isVisible());
  EXPECT_TRUE(setupLink->font().underline());
  QTest::mouseClick(setupLink, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.front().toString().toStdString(), SetupInstructionsUrl::helpAddress());
}

// Locale "pl" yields one address whatever the flag. Other locales choose by the flag: true gives a
// different address from false. "pl_PL" is not matched as "pl" and falls to the false-flag
// address.
TEST(SetupInstructionsUrl, HelpAddressByLocaleThenPlatform) {
  const std::string polish = SetupInstructionsUrl::helpAddressFor("pl", false);
  const std::string pdf = SetupInstructionsUrl::helpAddressFor("de", true);
  const std::string setup = SetupInstructionsUrl::helpAddressFor("de", false);
  EXPECT_EQ(SetupInstructionsUrl::helpAddressFor("pl", true), polish) << "the locale is tested first";
  EXPECT_EQ(SetupInstructionsUrl::helpAddressFor("pl_PL", false), setup);
  EXPECT_NE(polish, pdf);
  EXPECT_NE(pdf, setup);
  EXPECT_EQ(SetupInstructionsUrl::helpAddress(), setup) << "the desktop's locale is de";
}

// A relative text never reaches the opener, and an opener returning false also counts as a
// failure; each of the two failures leaves one reason.
TEST(UrlLauncher, AFailureGoesToTheCrashReporterOnly) {
  auto reporter = vidarivoz_test::RecordingCrashReporter::install();
  int calls = 0;
  const ScopedOpener opener([&](const QUrl&) {
    ++calls;
    return false;
  });
  vidarivoz::UrlLauncher::launchURL("no address at all");
  EXPECT_EQ(calls, 0) << "a relative text is not handed on";
  vidarivoz::UrlLauncher::launchURL("https://help.example.invalid/setup");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(reporter->reasons.size(), 2u);
}

// The tap window, with time that moves only when the test moves it.
class SecretTaps : public ::testing::Test {
 protected:
  void SetUp() override {
    // Time moves only through advance(), so each tap's five-second window is exact.
    _clock->setAutoAdvance(false);
    _child = new QLabel(QStringLiteral("Nachricht"));
    // The widget takes the fake clock, so its tap window and counter resets run on test time.
    _secret = std::make_unique<SecretWidget>(_child, QStringLiteral("code: 0"), _clock);
    _secret->resize(300, 100);
    _secret->show();
  }
  void TearDown() override {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == QLatin1String("secretSheet")) widget->close();
    }
    _secret.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void tap() { QTest::mouseClick(_child, Qt::LeftButton); }

  static int openSheets() {
    int sheets = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == QLatin1String("secretSheet") && widget->isVisible()) ++sheets;
    }
    return sheets;
  }

  std::shared_ptr<test_support::FakeClock> _clock = std::make_shared<test_support::FakeClock>();
  QLabel* _child = nullptr;
  std::unique_ptr<SecretWidget> _secret;
};

// Four taps at t=0, then t=6 s: the counter is back at 0, so the next tap starts a new run and
// opens nothing.
TEST_F(SecretTaps, FourTapsThenAPauseThenOneOpenNothing) {
  for (int i = 0; i < 4; ++i) tap();
  EXPECT_EQ(_secret->tapCounter(), 4);
  _clock->advance(std::chrono::seconds(6));
  EXPECT_EQ(_secret->tapCounter(), 0);
  tap();
  EXPECT_EQ(openSheets(), 0);
}

// Taps land at t=0, 1, 2 and 3 s, and the fifth at 4 s, still inside the first tap's window, so it
// opens the sheet.
TEST_F(SecretTaps, FiveTapsWithinFourSecondsOpenTheSheetOnTheFifth) {
  for (int i = 0; i < 4; ++i) {
    tap();
    _clock->advance(std::chrono::seconds(1));
  }
  EXPECT_EQ(openSheets(), 0);
  tap();
  EXPECT_EQ(openSheets(), 1);
}

// Trace: one tap at t=0 (count 1), three at t=3 (count 4). At t=5 the first tap's reset zeroes the
// count even though later taps came after it, so the tap at t=5 counts as 1.
TEST_F(SecretTaps, EachTapResetsFiveSecondsAfterItselfAndNoTapCountsAfterTheWindow) {
  tap();
  _clock->advance(std::chrono::seconds(3));
  for (int i = 0; i < 3; ++i) tap();
  _clock->advance(std::chrono::seconds(2));  // the first tap's reset runs
  EXPECT_EQ(_secret->tapCounter(), 0);
  tap();
  EXPECT_EQ(openSheets(), 0) << "the five taps did not fall within five seconds of the first";
  // Resets from the taps at 3 s and 5 s are still due at 8 s and 10 s; the widget is destroyed
  // before they fire.
  _secret.reset();
  _clock->advance(std::chrono::seconds(10));  // resets due after the view has gone do nothing
}

}  // namespace
