/*
 * Checks how IApiExceptionHandler turns one failure into exactly one callback, and what the
 * default callbacks do: log out on 401, show error dialogs, and turn non-API exceptions into
 * unknown failures that are crash-reported. Recorder replaces every callback so a test can see
 * which one ran and with which code. The fixture watches dialogs and crash reports, and
 * registerLogin puts a login holder into the service locator. registerLogin must run before
 * handle() for the 401 log-out path to find that holder. The destructor clears the locator and the
 * desktop override so each test starts from the same global state.
 */
#include "vidarivoz/api_exception/i_api_exception_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "foundation/service_locator.h"
#include "foundation/transport_errors.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "support/in_memory_state_store.h"
#include "vidarivoz/api_exception/error_codes.h"
#include "vidarivoz/error_dialog_watch.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "vidarivoz/recording_crash_reporter.h"
#include "vidarivoz/translations/translator.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"

namespace {

using pelmor_connection::ApiVersion;
using pelmor_connection::IApiException;
using vidarivoz::IApiExceptionHandler;

// Wraps a wd_api_v1::ApiException with the given status code and optional body into the
// IApiException the handler expects; without a body the message stays empty (nullopt).
IApiException failure(int code, std::optional<std::string> message = std::nullopt) {
  return IApiException(wd_api_v1::ApiException(code, std::move(message)));
}

// Every callback replaced by one that records its name and the code it got.
struct Recorder {
  std::vector<std::string> calls;
  std::vector<int> codes;
  std::vector<bool> loginPageFlags;

  // The callback captures this, so the Recorder must outlive every handler holding it; the code is
  // read back through apiException().code().
  IApiExceptionHandler::Callback named(std::string name) {
    return [this, name](IApiException& e) {
      calls.push_back(name);
      codes.push_back(e.apiException().code());
    };
  }
  // Fills all fourteen callbacks, so no default behaviour (dialog, log-out, crash report) can run;
  // onUnauthorized takes the extra login-page flag and so is written out here to record it too.
  IApiExceptionHandler::Callbacks all() {
    return {.onUnknown = named("onUnknown"),
            .onNoInternet = named("onNoInternet"),
            .onIgnore = named("onIgnore"),
            .onUnauthorized =
                [this](IApiException& e, bool isOnLogInPage) {
                  calls.push_back("onUnauthorized");
                  codes.push_back(e.apiException().code());
                  loginPageFlags.push_back(isOnLogInPage);
                },
            .onForbiden = named("onForbiden"),
            .onNotFound = named("onNotFound"),
            .onBadGateway = named("onBadGateway"),
            .onGatewayTimeout = named("onGatewayTimeout"),
            .onBadRequest = named("onBadRequest"),
            .onPreconditionFailed = named("onPreconditionFailed"),
            .onInternalServerError = named("onInternalServerError"),
            .onLocked = named("onLocked"),
            .onNotImplemented = named("onNotImplemented"),
            .onConflict = named("onConflict")};
  }
};

class IApiExceptionHandlerTest : public ::testing::Test {
 protected:
  // Forces the non-desktop path, in which foreign failures are crash-reported; the destructor sets
  // the override back to nullopt, so later tests use the default detection.
  IApiExceptionHandlerTest() { pelmor_connection::ApiInfoHelper::setDesktopOverride(false); }
  ~IApiExceptionHandlerTest() override {
    foundation::ServiceLocator::instance().reset();
    pelmor_connection::ApiInfoHelper::setDesktopOverride(std::nullopt);
  }

  // A registered LogInBloc; every log-out it handles sets API v0 once.
  void registerLogin() {
    auto& locator = foundation::ServiceLocator::instance();
    // A log-out is observed through this client: each change to ApiVersion::v0 counts as one
    // log-out in logOuts.
    locator.registerSingleton<pelmor_connection::SorvaneApiClient>(
        std::make_shared<pelmor_connection::SorvaneApiClient>(
            pelmor_connection::SorvaneApiClientCallbacks{.onApiVersionChanged = [this](ApiVersion v) {
              if (v == ApiVersion::v0) ++logOuts;
            }}));
    // Both holders share the fixture's store; LogInBloc gets a null second argument and a
    // firm-pick callback that does nothing.
    locator.registerSingleton<vidarivoz::VersionCubit>(
        std::make_shared<vidarivoz::VersionCubit>(store, vidarivoz::VersionInfo::fromString("2023.52")));
    locator.registerSingleton<vidarivoz::LogInBloc>(
        std::make_shared<vidarivoz::LogInBloc>(store, nullptr, [](vidarivoz::FirmPickEvent) {}));
    // Lets the queued start-up events of the new holders run before a test handles a failure.
    QCoreApplication::processEvents();
  }

  // Expected dialog text, taken from the same ErrorCodes lookup the handler's dialogs use, so
  // tests need not hard-code translations.
  static QString dialogTextFor(IApiException exception) {
    const auto texts = vidarivoz::ErrorCodes::getApiExceptionMessage(exception);
    return QString::fromStdString(texts.message());
  }

  // dialogs records every error dialog shown while the fixture lives; crashes collects the reasons
  // passed to the crash reporter.
  vidarivoz_test::ErrorDialogWatch dialogs;
  std::shared_ptr<test_support::InMemoryStateStore> store =
      std::make_shared<test_support::InMemoryStateStore>();
  std::shared_ptr<vidarivoz_test::RecordingCrashReporter> crashes =
      vidarivoz_test::RecordingCrashReporter::install();
  int logOuts = 0;
};

TEST_F(IApiExceptionHandlerTest, RunsExactlyTheCallbackOfTheCode) {
  // Every listed code has its own callback; codes without one (405, 418, 503, -1) fall back to
  // onUnknown.
  const std::vector<std::pair<int, std::string>> table = {
      {0, "onUnknown"},
      {1, "onNoInternet"},
      {2, "onIgnore"},
      {400, "onBadRequest"},
      {401, "onUnauthorized"},
      {403, "onForbiden"},
      {404, "onNotFound"},
      {409, "onConflict"},
      {412, "onPreconditionFailed"},
      {423, "onLocked"},
      {500, "onInternalServerError"},
      {501, "onNotImplemented"},
      {502, "onBadGateway"},
      {504, "onGatewayTimeout"},
      {405, "onUnknown"},
      {418, "onUnknown"},
      {503, "onUnknown"},
      {-1, "onUnknown"},
  };
  for (const auto& [code, expected] : table) {
    SCOPED_TRACE(code);
    // A fresh Recorder per row, so the expected lists hold exactly one call and one code.
    Recorder recorder;
    // Built from an exception_ptr here and from the exception object itself in later tests; both
    // forms must dispatch alike.
    IApiExceptionHandler(std::make_exception_ptr(failure(code, "body")), recorder.all()).handle();
    EXPECT_EQ(recorder.calls, std::vector<std::string>{expected});
    EXPECT_EQ(recorder.codes, std::vector<int>{code});
  }
  EXPECT_TRUE(dialogs.shown().empty());
  // Because every callback is replaced, not even onUnknown may show a dialog or report a crash.
  EXPECT_TRUE(crashes->reasons.empty()) << "failures of the system are not crash reports";
}

TEST_F(IApiExceptionHandlerTest, PassesTheLoginPageFlagOnlyToOnUnauthorized) {
  Recorder recorder;
  // handle(true) marks the call as coming from the login page; handle() with no argument passes
  // false, so the flags read true then false.
  IApiExceptionHandler(failure(401), recorder.all()).handle(true);
  IApiExceptionHandler(failure(401), recorder.all()).handle();
  EXPECT_EQ(recorder.loginPageFlags, (std::vector<bool>{true, false}));
}

TEST_F(IApiExceptionHandlerTest, UnauthorizedOutsideTheLoginPageLogsOutOnceWithoutDialog) {
  registerLogin();
  // No callbacks are passed, so the default onUnauthorized runs.
  IApiExceptionHandler(std::make_exception_ptr(failure(401, "{}"))).handle();
  // The log-out runs through queued events, so they are processed before logOuts is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(logOuts, 1);
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(IApiExceptionHandlerTest, UnauthorizedOnTheLoginPageShowsTheDialogAndStaysLoggedIn) {
  registerLogin();
  // On the login page a 401 means wrong credentials: the default shows the mismatch dialog and
  // must not log out.
  IApiExceptionHandler(std::make_exception_ptr(failure(401, "{}"))).handle(true);
  QCoreApplication::processEvents();
  EXPECT_EQ(logOuts, 0);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shownMessage(),
            vidarivoz::qTranslated("Username_and_login_data_do_not_match_Enter_correct_login_data"));
}

TEST_F(IApiExceptionHandlerTest, UnauthorizedWithoutLoginHolderFailsNothing) {
  // No login holder is registered here, so the default 401 path must neither throw nor show a
  // dialog.
  EXPECT_NO_THROW(IApiExceptionHandler(failure(401)).handle());
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(IApiExceptionHandlerTest, UnknownStatusShowsTheDialogOfItsBodyAndReturns) {
  const std::string body = R"({"errorMessage":"nope","errorCode":null})";
  // 405 has no callback of its own; the default onUnknown shows one dialog and returns without
  // rethrowing.
  EXPECT_NO_THROW(IApiExceptionHandler(failure(405, body)).handle());
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shownMessage(), dialogTextFor(failure(405, body)));
  // The dialog text for 405 equals the one for 500 with the same body, i.e. an unknown status is
  // treated as an internal server error.
  EXPECT_EQ(dialogs.shownMessage(), dialogTextFor(failure(500, body))) << "read as internal_server_error";
}

TEST_F(IApiExceptionHandlerTest, IgnoreIsSilentByDefault) {
  // The ignore failure carries code 2 and an empty message; its default callback shows nothing.
  IApiExceptionHandler(std::make_exception_ptr(IApiExceptionHandler::getIgnoreIApiException())).handle();
  EXPECT_TRUE(dialogs.shown().empty());
  const IApiException ignore = IApiExceptionHandler::getIgnoreIApiException();
  EXPECT_EQ(ignore.apiException().code(), 2);
  EXPECT_EQ(ignore.messageText(), "");
}

TEST_F(IApiExceptionHandlerTest, OverridingOneCallbackKeepsTheDefaultsOfTheOthers) {
  int forbidden = 0;
  // Designated initializers leave every other field at its default, so only onForbiden is
  // replaced.
  const IApiExceptionHandler::Callbacks onlyForbidden{.onForbiden = [&](IApiException&) { ++forbidden; }};
  IApiExceptionHandler(failure(403, "{}"), onlyForbidden).handle();
  EXPECT_EQ(forbidden, 1);
  EXPECT_TRUE(dialogs.shown().empty());
  // 404 still goes to the default onNotFound, which shows one dialog while the counter stays at 1.
  IApiExceptionHandler(failure(404, "{}"), onlyForbidden).handle();
  EXPECT_EQ(forbidden, 1);
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(IApiExceptionHandlerTest, ConvertsForeignFailures) {
  struct Case {
    const char* name;
    std::exception_ptr error;
    const char* callback;
    bool reported;
  };
  const std::string closedEarly = "Connection closed before full header was received";
  // Only an HttpClientException with exactly this text is ignored; the same text on a
  // SocketException is treated as unknown, so both the type and the text decide. A null
  // exception_ptr and a non-std::exception value also become unknown failures.
  const std::vector<Case> cases = {
      {"connection closed early", std::make_exception_ptr(foundation::HttpClientException(closedEarly)),
       "onIgnore", false},
      {"other HTTP-client failure", std::make_exception_ptr(foundation::HttpClientException("Bad header")),
       "onUnknown", true},
      {"closed-early text on a socket failure",
       std::make_exception_ptr(foundation::SocketException(closedEarly)), "onUnknown", true},
      {"programming error", std::make_exception_ptr(foundation::StateError("oops")), "onUnknown", true},
      {"standard library failure", std::make_exception_ptr(std::out_of_range("map::at")), "onUnknown", true},
      {"no std::exception", std::make_exception_ptr(42), "onUnknown", true},
      {"no failure at all", nullptr, "onUnknown", true},
  };
  // The body every converted failure carries: the translated unknown-error text with the code
  // unknown_error.
  const std::string unknownBody =
      pelmor_connection::errorBodyJson(vidarivoz::translated("Unknown_error"), "unknown_error");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared per case, so each expectation counts only that case's report.
    crashes->reasons.clear();
    Recorder recorder;
    std::optional<std::string> message;
    IApiExceptionHandler::Callbacks callbacks = recorder.all();
    // These two replace the recorder's versions to capture messageText(), which the recorder does
    // not keep.
    callbacks.onUnknown = [&](IApiException& e) {
      recorder.calls.push_back("onUnknown");
      message = e.messageText();
    };
    callbacks.onIgnore = [&](IApiException& e) {
      recorder.calls.push_back("onIgnore");
      message = e.messageText();
    };
    IApiExceptionHandler(c.error, callbacks).handle();
    EXPECT_EQ(recorder.calls, std::vector<std::string>{c.callback});
    // An ignored failure carries an empty message; every other converted failure carries
    // unknownBody.
    EXPECT_EQ(message, std::string(c.callback) == "onIgnore" ? "" : unknownBody);
    EXPECT_EQ(crashes->reasons.size(), c.reported ? 1u : 0u);
  }
  // Guards against the comparison above passing only because the key is returned untranslated.
  EXPECT_NE(vidarivoz::translated("Unknown_error"), "Unknown_error") << "a translated text";
}

TEST_F(IApiExceptionHandlerTest, ForeignFailureShowsTheUnexpectedErrorDialogAndIsNotReportedOnTheDesktop) {
  // With the desktop override on, foreign failures are not crash-reported but still show the
  // unexpected-error dialog.
  pelmor_connection::ApiInfoHelper::setDesktopOverride(true);
  IApiExceptionHandler(std::runtime_error("boom")).handle();
  EXPECT_TRUE(crashes->reasons.empty());
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shownMessage(), vidarivoz::qTranslated("Unknown_error"));
  EXPECT_EQ(dialogs.shown().front()->windowTitle(), vidarivoz::qTranslated("Something_ran_unexpectedly"));
}

}  // namespace
