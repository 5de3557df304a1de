// The login page drawn offscreen: the presets of its dropdowns, the password field and the log-in button.

#include "wd_desktop/login_page/login_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "sign_in_fixture.h"
#include "vidarivoz/elided_label.h"
#include "vidarivoz/error_dialog_watch.h"
#include "vidarivoz/progress_button.h"
#include "vidarivoz/theme/readable_text_color.h"
#include "vidarivoz/theme/theme_manager.h"
#include "wd_desktop/login_page/firm_dropdown.h"
#include "wd_desktop/login_page/log_in_card.h"
#include "wd_desktop/login_page/log_in_page_bloc.h"
#include "wd_desktop/login_page/password_field.h"
#include "wd_desktop/login_page/users_bloc.h"
#include "wd_desktop/widgets/wendrake_logo.h"

namespace {

using namespace std::chrono_literals;
using login_page_tests::employeeList;
using wd_desktop::LoginPage;

// Builds LoginPage offscreen on the SignInTest fixture and checks what its widgets show and what
// user input does to blocs, stored values and requests. Most tests open the page with open, which
// settles the first round of events, then wait with QTest::qWaitFor on bloc states or request
// counts before reading the dropdowns, the password field and the log-in button through the log-in
// card's accessors. Typing and clicks are sent with QTest; tests that need keyboard focus first
// show the page as an active window with showActive. Request counts from requestsTo are read
// before an action and compared after it, so a test sees only the requests that action caused.
constexpr int kWaitMs = 5000;

class LoginPageTest : public login_page_tests::SignInTest {
 protected:
  // settle runs the events the construction queued, so the page's first states are applied when
  // the test reads it; requests it started are left to settleRequests.
  std::unique_ptr<LoginPage> open() {
    auto page = std::make_unique<LoginPage>(wd_desktop::LoginPageOptions{.services = services()});
    settle();
    return page;
  }
  // The dropdown's value, which tests compare separately from the combo box's shown text.
  static std::optional<std::string> employeeValue(const LoginPage& page) {
    return page.logInCard()->employeeDropdown()->dropdown()->value();
  }
  // Looked up by object name, so it returns null when the page has no child of that name and type.
  static QLineEdit* passwordInput(const LoginPage& page) {
    return page.findChild<QLineEdit*>(QStringLiteral("PasswordInput"));
  }
  // The page as the window the user sees, active.
  static void showActive(LoginPage& page) {
    // A fixed size and an active window let key events and focus reach the page as on screen; a
    // failed ASSERT returns only from this helper, not from the calling test.
    page.resize(900, 600);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  }
};

TEST_F(LoginPageTest, TheEmployeePresetComesFromTheStoredUserTheHostNameOrTheFirstKey) {
  struct Case {
    const char* name;
    std::string storedUser;
    std::string hostName;
    std::vector<std::string> keys;
    std::optional<std::string> preset;
    std::string userAfterwards;
  };
  // The stored user is matched ignoring case ("meier" finds MEIER), then the host name in capitals
  // ("pc-lager" finds PC-LAGER), then the first key; with no employees nothing is chosen and the
  // stored user stays.
  const std::vector<Case> cases{
      {"stored user without case", "meier", "ADMIN", {"ADMIN", "MEIER"}, "MEIER", "MEIER"},
      {"host name", "nobody", "pc-lager", {"ADMIN", "PC-LAGER"}, "PC-LAGER", "PC-LAGER"},
      {"first key", "nobody", "other-pc", {"ADMIN", "MEIER"}, "ADMIN", "ADMIN"},
      {"no employees", "nobody", "ADMIN", {}, std::nullopt, "nobody"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    registerHolders(c.storedUser, "Firma A", {"Firma A"});
    hostName = c.hostName;
    offeredEmployees = c.keys;
    auto page = open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->usersBloc().state().employees().count() == int64_t(c.keys.size()); },
                                kWaitMs));
    settle();
    settleRequests();
    // Counted after the page settled, so only company requests caused by the choice below are
    // compared.
    const int firmRequestsBefore = requestsTo("/v1/companies");
    EXPECT_EQ(employeeValue(*page), c.preset);
    EXPECT_EQ(page->logInCard()->editingForDropdown()->dropdown()->value(), c.preset);
    EXPECT_EQ(logIn->state().user(), c.userAfterwards);
    if (c.preset) {
      // The preset is also written into the token as its user.
      EXPECT_EQ(tokenUser(), *c.preset);
      EXPECT_EQ(page->logInCard()->employeeDropdown()->dropdown()->comboBox()->currentText().toStdString(), *c.preset);
    }
    // Choosing another employee writes it and asks for the companies again.
    if (c.keys.size() > 1) {
      auto* combo = page->logInCard()->employeeDropdown()->dropdown()->comboBox();
      // The other entry: 1 when the first is shown, otherwise 0.
      const int other = combo->currentIndex() == 0 ? 1 : 0;
      combo->setCurrentIndex(other);
      // setCurrentIndex does not emit activated, the signal of a user's choice, so the test emits
      // it itself.
      Q_EMIT combo->activated(other);
      settle();
      EXPECT_EQ(logIn->state().user(), c.keys[other]);
      EXPECT_EQ(tokenUser(), c.keys[other]);
      EXPECT_TRUE(QTest::qWaitFor([&] { return requestsTo("/v1/companies") >= firmRequestsBefore + 1; }, kWaitMs));
      settleRequests();
      // Exactly one more company request for the one choice.
      EXPECT_EQ(requestsTo("/v1/companies"), firmRequestsBefore + 1);
    }
    page.reset();
    unregisterHolders();
  }
}

TEST_F(LoginPageTest, AStoredCompanyNoLongerOfferedGivesWayToTheFirst) {
  struct Case {
    const char* name;
    std::string stored;
    std::vector<std::string> offered;
    std::optional<std::string> shown;
  };
  // Matching is case sensitive: "Firma B" does not find "firma b", so the first company is shown;
  // "firma b" is kept; with none offered nothing is shown and the stored name stays.
  const std::vector<Case> cases{
      {"case matters", "Firma B", {"Firma A", "firma b"}, "Firma A"},
      {"still offered", "firma b", {"Firma A", "firma b"}, "firma b"},
      {"no companies", "Firma B", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    registerHolders("MEIER", c.stored, c.offered);
    const int firmRequestsBefore = requestsTo("/v1/companies");
    auto page = open();
    auto* firms = page->logInCard()->firmDropdown()->dropdown();
    // Until the company list has come and been applied.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          return requestsTo("/v1/companies") > firmRequestsBefore && !firmPick->state().isProcessing() &&
                 firms->comboBox()->count() == static_cast<int>(c.offered.size()) &&
                 firmPick->state().firm() == c.shown.value_or(c.stored);
        },
        kWaitMs));
    settle();
    EXPECT_EQ(firms->value(), c.shown);
    EXPECT_EQ(firmPick->state().firm(), c.shown.value_or(c.stored));
    // The store keeps the same company the state holds, under the FirmPickBloc record.
    EXPECT_EQ(store->record("FirmPickBloc").value().at("firm"), c.shown.value_or(c.stored));
    EXPECT_GT(requestsTo("/v1/companies"), firmRequestsBefore) << "the company list is asked for at start";
    EXPECT_EQ(firms->comboBox()->count(), static_cast<int>(c.offered.size()));
    page.reset();
    unregisterHolders();
  }
}

TEST_F(LoginPageTest, TypingDoesNotRebuildOrPresetTheEmployeeFields) {
  registerHolders("MEIER", "Firma A", {"Firma A"});
  offeredEmployees = {"ADMIN", "MEIER"};
  auto page = open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return page->usersBloc().state().employees().count() == 2; }, kWaitMs));
  settle();
  auto* editingFor = page->logInCard()->editingForDropdown();
  auto* combo = page->logInCard()->employeeDropdown()->dropdown()->comboBox();
  combo->setCurrentIndex(0);  // shown, not chosen: a rebuild would select MEIER again
  settleRequests();
  const int firmRequests = requestsTo("/v1/companies");

  // Typing changes the bloc's password but must leave the shown employee and the company list
  // untouched.
  QTest::keyClicks(passwordInput(*page), QStringLiteral("geh"));
  settle();
  EXPECT_EQ(page->usersBloc().state().pass(), "geh");
  EXPECT_EQ(combo->currentIndex(), 0);
  settleRequests();
  // Typing starts no company request.
  EXPECT_EQ(requestsTo("/v1/companies"), firmRequests);
  EXPECT_EQ(page->logInCard()->editingForDropdown(), editingFor) << "the card was not rebuilt";
}

TEST_F(LoginPageTest, ThePasswordFieldIsObscuredAndOffersOnlyPasteAndSelectAll) {
  registerHolders("MEIER", "Firma A", {"Firma A"});
  auto page = open();
  auto* input = passwordInput(*page);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->echoMode(), QLineEdit::Password);
  // The obscuring character is the bullet, U+2022.
  EXPECT_EQ(wd_desktop::PasswordLineEdit::obscuringCharacter, QChar(0x2022));
  // The style sheet names the same character in decimal, 8226 being 0x2022.
  EXPECT_TRUE(input->styleSheet().contains(QStringLiteral("8226")));
  QTest::keyClicks(input, QStringLiteral("geheim"));
  // The menu is owned here and deleted with the unique_ptr.
  std::unique_ptr<QMenu> menu(static_cast<wd_desktop::PasswordLineEdit*>(input)->createPasswordContextMenu());
  QStringList actions;
  for (QAction* action : menu->actions()) actions << action->text();
  EXPECT_EQ(actions, (QStringList{QStringLiteral("Einfügen"), QStringLiteral("Alles auswählen")}));
  // Select all marks the whole of "geheim", six characters.
  menu->actions().at(1)->trigger();
  EXPECT_EQ(input->selectionLength(), 6);
  // Copy and cut do nothing in a password field: the text stays and reaches no clipboard.
  QTest::keyClick(input, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(input->text(), QStringLiteral("geheim"));
  EXPECT_NE(page->findChild<wd_desktop::WendrakeLogo*>(QStringLiteral("WendrakeLogo")), nullptr);
  // The heading shows this product text when no contract details are filled in.
  EXPECT_EQ(page->findChild<vidarivoz::ElidedLabel*>(QStringLiteral("LoginHeadingProduct"))->text(),
            QStringLiteral("Willkommen bei PELMOR"));
  EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("LoginHeaderTitle"))->text(), QStringLiteral("Anmelden"));
}

// The maker's logo stands out from the light page: every pixel it draws has a contrast of 3:1 or more
// against the page's background.
TEST_F(LoginPageTest, TheLogoStandsOutFromThePage) {
  registerHolders("MEIER", "Firma A", {"Firma A"});
  auto page = open();
  const auto* logo = page->findChild<wd_desktop::WendrakeLogo*>(QStringLiteral("WendrakeLogo"));
  ASSERT_NE(logo, nullptr);
  // The background the logo is drawn on, taken from the current theme.
  const QColor page_ = vidarivoz::ThemeManager::current().scaffoldBackgroundColor;
  const auto luminance = [](const QColor& c) { return vidarivoz::ReadableTextColor::relativeLuminance(c); };
  const QImage picture = logo->picture(QSize(256, 256));
  int drawn = 0;
  // 21 is the highest contrast ratio possible, so any opaque pixel can only lower it.
  double lowest = 21;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      if (qAlpha(pixel) < 255) continue;  // edges blend into the page
      ++drawn;
      // Contrast ratio is (lighter + 0.05) / (darker + 0.05); black against white gives 1.05 /
      // 0.05 = 21.
      const double a = luminance(QColor(pixel)), b = luminance(page_);
      lowest = std::min(lowest, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
    }
  }
  // More than 1000 opaque pixels, so the minimum is not taken over a nearly empty picture.
  EXPECT_GT(drawn, 1000);
  EXPECT_GE(lowest, 3.0);
}

TEST_F(LoginPageTest, EnterSignsInAndTheButtonIsDisabledWhileProcessing) {
  registerHolders("MEIER", "Firma A", {"Firma A"});
  // With auto advance off, the one-hour delay in the check below stays pending until advance is
  // called.
  clock->setAutoAdvance(false);
  std::vector<login_page_tests::Credentials> checks;
  auto services = this->services();
  // Replaces the fixture's check with one that records each call and answers only after the delay.
  services.verifyCredentials = [this, &checks](pelmor_connection::PostTokenPasswordModel model) -> QCoro::Task<bool> {
    checks.push_back({model.license(), model.user(), model.pass()});
    co_await clock->delay(1h, nullptr);  // an answer that takes its time
    co_return true;
  };
  auto page = std::make_unique<LoginPage>(wd_desktop::LoginPageOptions{.services = services});
  showActive(*page);
  settle();
  auto* button = page->logInCard()->logInButton();
  EXPECT_TRUE(button->isEnabled());

  QTest::keyClicks(passwordInput(*page), QStringLiteral("geheim"));
  QTest::keyClick(passwordInput(*page), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return page->logInPageBloc().state().isProcessing(); }, kWaitMs));
  settle();
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].pass, "geheim");
  EXPECT_TRUE(button->isProcessing());
  EXPECT_FALSE(button->isEnabled());
  EXPECT_TRUE(passwordInput(*page)->hasFocus()) << "the card's rebuild keeps the caret in the password field";

  QTest::mouseClick(button, Qt::LeftButton);
  settle();
  EXPECT_EQ(checks.size(), 1u) << "the disabled button starts nothing";
  QTest::keyClick(passwordInput(*page), Qt::Key_Return);
  settle();
  EXPECT_EQ(checks.size(), 1u) << "Enter does nothing while an attempt runs, like the disabled button";
  // Releasing the clock lets the pending check finish with true, so the sign-in runs through to
  // the home page.
  clock->setAutoAdvance(true);
  clock->advance(1h);
  ASSERT_TRUE(QTest::qWaitFor([&] { return homePagesOpened == 1; }, kWaitMs));
  settle();
  EXPECT_EQ(host->starts.size(), 1u);
}

TEST_F(LoginPageTest, TwoQuickEntersStartOneAttempt) {
  registerHolders("MEIER", "Firma A", {"Firma A"});
  auto page = std::make_unique<LoginPage>(wd_desktop::LoginPageOptions{.services = services()});
  showActive(*page);
  settle();
  QTest::keyClicks(passwordInput(*page), QStringLiteral("geheim"));
  QTest::keyClick(passwordInput(*page), Qt::Key_Return);
  // A second Enter straight after the first must start neither a second check nor a second host.
  QTest::keyClick(passwordInput(*page), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return homePagesOpened == 1; }, kWaitMs));
  settle();
  EXPECT_EQ(checks().size(), 1u);
  EXPECT_EQ(host->starts.size(), 1u);
}

// The host drops the connection while it answers the first request for the employees and fails the first
// one for the contract details: the page asks again, fills in and signs in, without a restart.
TEST_F(LoginPageTest, EmployeesAndContractDetailsMissingAtFirstArriveAndSigningInWorks) {
  vidarivoz_test::ErrorDialogWatch dialogs;
  // No stored user, so the employee preset falls to the first key, ADMIN, which the test checks
  // later.
  registerHolders("", "Firma A", {"Firma A"});
  offeredEmployees = {"ADMIN", "MEIER"};
  contractDetails =
      R"({"product":"Pelmor Lindar","licenseHolder":"Muster GmbH","licenseNumber":"L-4711","maxUsers":5,"modules":[]})";
  std::map<std::string, int> asked;
  hostServer.route("GET", "/v1/employees", [&](const test_support::HostRequest& request) {
    // The first request for the list gets a body cut after 40 bytes and a dropped connection;
    // later ones the normal answer.
    return ++asked[request.path()] == 1 ? answer(request).cutAfter(40).thenDrop() : answer(request);
  });
  hostServer.route("GET", "/v1/system/licenseDetails", [&](const test_support::HostRequest& request) {
    // The first request for the licence details fails with 500; later ones get the normal answer.
    return ++asked[request.path()] == 1 ? test_support::HostAnswer::json(500, R"({"errorMessage":"x","errorCode":null})")
                                        : answer(request);
  });
  // The contract bloc is registered again, now with the fixture's clock for its retries, in place
  // of the earlier registration.
  locator.unregister<wd_desktop::ContractDetailsBloc>();
  locator.registerLazySingleton<wd_desktop::ContractDetailsBloc>([this] {
    return std::make_shared<wd_desktop::ContractDetailsBloc>([](const std::string&) {},
                                                             wd_desktop::ContractDetailsBloc::Retry{.clock = clock});
  });
  auto services = this->services();
  services.clock = clock;
  services.licenseNumber = nullptr;  // the contract details' licence number
  auto page = std::make_unique<LoginPage>(wd_desktop::LoginPageOptions{.services = services});
  const auto contract = locator.get<wd_desktop::ContractDetailsBloc>();

  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return page->usersBloc().state().employees().count() == 2 && contract->state().contractDetailsModel(); },
      kWaitMs));
  settle();
  EXPECT_GE(asked["/v1/employees"], 2);
  EXPECT_GE(asked["/v1/system/licenseDetails"], 2);
  EXPECT_EQ(failures.size(), 1u) << "the employee list's first failure only";
  EXPECT_EQ(dialogs.shown().size(), 1u) << "the contract details' first failure only";
  EXPECT_EQ(employeeValue(*page), "ADMIN");
  EXPECT_EQ(tokenUser(), "ADMIN");
  // The heading now shows the product from the contract details.
  EXPECT_EQ(page->findChild<vidarivoz::ElidedLabel*>(QStringLiteral("LoginHeadingProduct"))->text(), QStringLiteral("Pelmor Lindar"));

  QTest::keyClicks(passwordInput(*page), QStringLiteral("demo"));
  QTest::keyClick(passwordInput(*page), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return homePagesOpened == 1; }, kWaitMs));
  ASSERT_EQ(checks().size(), 1u);
  // The licence number comes from the contract details once they arrived.
  EXPECT_EQ(checks()[0].license, "L-4711");
  EXPECT_EQ(checks()[0].user, "ADMIN");

  // Once they are there nothing more is asked.
  const auto before = asked;
  settleRequests();
  // No request of either kind was made after both arrived.
  EXPECT_EQ(asked, before);
}

// Typing right after the page opens writes the password: the caret stands in the password field, not on the
// frame that takes the focus for its shortcuts.
TEST_F(LoginPageTest, TheShownPageOpensWithTheCaretInThePasswordField) {
  registerHolders("MEIER", "Firma A", {"Firma A"});
  auto page = open();
  showActive(*page);
  settle();
  // Focus stands in the password field right after showing, without a click.
  EXPECT_EQ(QApplication::focusWidget(), passwordInput(*page));
  // Keys go to the window, not to a widget, so they land wherever the focus is.
  for (const char key : std::string("abc")) QTest::keyClick(page->windowHandle(), key);
  settle();
  EXPECT_EQ(passwordInput(*page)->text(), QStringLiteral("abc"));
  EXPECT_EQ(page->usersBloc().state().pass(), "abc");
}

TEST_F(LoginPageTest, TheButtonSignsInWithTheTypedPassword) {
  registerHolders("MEIER", "Firma A", {"Firma A"});
  auto page = open();
  QTest::keyClicks(passwordInput(*page), QStringLiteral("abc"));
  settle();
  // A click on the button signs in with what was typed, as Enter does.
  QTest::mouseClick(page->logInCard()->logInButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return homePagesOpened == 1; }, kWaitMs));
  ASSERT_EQ(checks().size(), 1u);
  EXPECT_EQ(checks()[0].pass, "abc");
}

}  // namespace
