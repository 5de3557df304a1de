// The whole sign-in through the login page's own controls: the employee list and the credential check
// from the fake server, Kro.exe played by the stand-in host process, the router's home route at the end.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "sign_in_fixture.h"
#include "support/stand_in_host.h"
#include "vidarivoz/elided_label.h"
#include "wd_desktop/app_router.h"
#include "wd_desktop/login_page/log_in_card.h"
#include "wd_desktop/login_page/login_page.h"

namespace {

using namespace std::chrono_literals;
using wd_desktop::AppRoute;
using wd_desktop::AppRouter;
using wd_desktop::ExeOpener;

// Upper bound for each qWaitFor, in milliseconds.
constexpr int kWaitMs = 10'000;

class SignInStandInHostTest : public login_page_tests::SignInTest {
 protected:
  void SetUp() override {
    SignInTest::SetUp();
    ASSERT_TRUE(directory.isValid());
    ExeOpener::reset();
    ExeOpener::setPlatform(std::make_shared<test_support::StandInHostPlatform>(QStringList{
        QStringLiteral("--record"), recordPath(), QStringLiteral("--busy-ms"), QStringLiteral("300")}));
    // The employees the fake server offers.
    offeredEmployees = {"ADMIN", "MEIER"};
  }
  void TearDown() override {
    ExeOpener::closeKro();
    // Waits up to 100 × 50 ms = 5 s for the Kro handle to drop to 0 before the router and fixture
    // are torn down.
    for (int i = 0; i < 100 && ExeOpener::getKroHandle() != 0; ++i) QTest::qWait(50);
    // The test owns the router; if it never made one, deleting nullptr does nothing.
    delete router;
    SignInTest::TearDown();
  }
  QString recordPath() const { return directory.filePath(QStringLiteral("record.txt")); }

  QTemporaryDir directory;
  AppRouter* router = nullptr;
};

TEST_F(SignInStandInHostTest, SigningInThroughThePageReachesTheHomeRoute) {
  registerHolders("meier", "Firma B", {"Firma A", "Firma B"});
  auto s = services();
  s.openHomePage = nullptr;   // the router's home route
  s.licenseNumber = nullptr;  // from the contract details
  // Set before the router builds the page, so the page's licence details request gets this answer;
  // L-4711 is what the credential check must then carry.
  contractDetails =
      R"({"product":"Pelmor Lindar","licenseHolder":"Muster GmbH","licenseNumber":"L-4711","maxUsers":5,"modules":[]})";
  router = new AppRouter({.loginPage = [s] { return new wd_desktop::LoginPage({.services = s}); },
                          .homePage = [] { return new QLabel(QStringLiteral("home")); }},
                         nullptr, 0ms);
  auto* page = router->findChild<wd_desktop::LoginPage*>();
  ASSERT_NE(page, nullptr);
  // MEIER as the dropdown's value shows that the employee list from the fake server has arrived.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return page->logInCard()->employeeDropdown()->dropdown()->value() == std::optional<std::string>("MEIER"); },
      kWaitMs));

  auto* product = page->findChild<vidarivoz::ElidedLabel*>(QStringLiteral("LoginHeadingProduct"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return product->text() == QStringLiteral("Pelmor Lindar"); }, kWaitMs));

  auto* password = page->findChild<QLineEdit*>(QStringLiteral("PasswordInput"));
  QTest::keyClicks(password, QStringLiteral("geheim"));
  QTest::keyClick(password, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return router->currentRoute() == AppRoute::homeRoute; }, kWaitMs));

  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(watchdogsStarted, 1);
  EXPECT_EQ(programEnds, 0);
  const auto sent = checks();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].license, "L-4711");
  // The last recorded request carries L-4711 in its token load as well.
  EXPECT_EQ(hostServer.requests().back().tokenLoad.license, "L-4711");
  EXPECT_EQ(sent[0].user, "MEIER");
  EXPECT_EQ(sent[0].pass, "geheim");
  // Every request after the log-in carries the credentials in its token load.
  EXPECT_EQ(hostServer.requests().back().tokenLoad.pass, "geheim");
  const auto record = test_support::readStandInHostRecord(recordPath().toStdString());
  // Firma B, the stored firm, is second in the offered list, matching /Firma:2; the password
  // reaches Kro upper-cased.
  EXPECT_EQ(record.arguments,
            (std::vector<std::string>{"/Benutzer:MEIER", "/Passwort:GEHEIM", "/Firma:2", "/Mode:SILENT"}));
  ASSERT_FALSE(record.messages.empty());
  EXPECT_EQ(record.messages.back().text, "SB MSG SYNC IS KRO INITIALIZED@0");
  EXPECT_EQ(record.messages.back().reply, 3);
}

}  // namespace
