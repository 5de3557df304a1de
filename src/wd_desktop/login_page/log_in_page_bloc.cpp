/*
 * Implements the log-in flow of LogInPageBloc. An OnLogIn event reads the license from the
 * services, and the user and company from the locator's LogInBloc and FirmPickBloc. It raises the
 * processing flag through a SetIsProcessing event, checks the credentials, starts the host process
 * with the company index and waits for it to be ready. A success hands over to openHomePage. Each
 * failure after the flag was raised lowers it again through _endAttempt, but only while the bloc
 * still exists.
 */
#include "wd_desktop/login_page/log_in_page_bloc.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "foundation/redaction.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "vidarivoz/firm_pick/firm_pick_bloc.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "wd_desktop/application/app_close.h"
#include "wd_desktop/win32/exe_opener.h"

namespace wd_desktop {

namespace {
constexpr std::string_view logInPageEventType = "LogInPageEvent";
}  // namespace

std::string SetIsProcessing::toString() const {
  return foundation::caseText(logInPageEventType, "setIsProcessing",
                              {{"isProcessing", isProcessing ? "true" : "false"}});
}

std::string OnLogIn::toString() const {
  return foundation::caseText(logInPageEventType, "onLogIn", {{"pass", foundation::redact(pass)}});
}

// Only the flag feeds the hash, which matches operator==, since that compares only this one field.
std::size_t LogInPageState::hashCode() const { return std::hash<bool>()(_isProcessing); }

std::string LogInPageState::toString() const {
  return std::string("LogInPageState(isProcessing: ") + (_isProcessing ? "true" : "false") + ")";
}

LogInPageBloc::LogInPageBloc(SignInServices services)
    : Bloc(LogInPageState::initial()), _services(services.withDefaults()) {
  on<SetIsProcessing>([this](SetIsProcessing e) { emit(state().copyWith(e.isProcessing)); });
  on<OnLogIn>(&LogInPageBloc::_onLogIn);
}

QCoro::Task<bool> LogInPageBloc::isCredentialsOk(std::string licenseNumber, std::string user,
                                                 std::string password) {
  // Copies: the bloc may end while the server answers.
  const auto verify = _services.verifyCredentials;
  const auto handleFailure = _services.handleFailure;
  std::exception_ptr failure;
  // A failure of the check, of any type, is kept and handed to handleFailure with isOnLogInPage
  // set to true. An std::exception thrown by that handler goes to onError, and the answer is
  // false.
  try {
    const pelmor_connection::PostTokenPasswordModel model(
        {.license = std::move(licenseNumber), .user = std::move(user), .pass = std::move(password)});
    co_await verify(model);
    co_return true;
  } catch (...) {
    failure = std::current_exception();
  }
  try {
    handleFailure(failure, true);
  } catch (const std::exception& error) {
    onError(error);
  }
  co_return false;
}

QCoro::Task<> LogInPageBloc::_onLogIn(OnLogIn event) {
  // One attempt at a time, also for an Enter that came before the flag's change was handled.
  if (_attemptRunning || state().isProcessing()) co_return;
  auto& locator = foundation::ServiceLocator::instance();
  const std::string license = _services.licenseNumber();
  const std::string user = locator.get<vidarivoz::LogInBloc>()->state().user();
  const auto firmPick = locator.get<vidarivoz::FirmPickBloc>();
  const std::string company = firmPick->state().firm();
  const int companyIndex = static_cast<int>(firmPick->getFirmIndex());
  // Without a user or a company nothing starts, and the flag stays as it was.
  if (user.empty() || company.empty()) co_return;

  _attemptRunning = true;
  add(SetIsProcessing{true});
  locator.get<pelmor_connection::SorvaneApiClient>()->updateSocketTokenLoad(user, license, event.pass);

  // The pointer turns null when the watched object is destroyed, so each step that resumes after a
  // wait tests it before touching members.
  const QPointer<const QObject> life = alive();
  // A copy, so openHomePage can still be called after the last wait without touching the bloc.
  const SignInServices services = _services;
  const bool credentialsOk = co_await isCredentialsOk(license, user, event.pass);
  if (!credentialsOk) {
    if (!life.isNull()) _endAttempt();
    co_return;
  }

  const bool started = co_await ExeOpener::startKRO(user, event.pass, companyIndex);
  if (!started) {
    if (!life.isNull()) _endAttempt();
    co_return;
  }
  locator.get<AppClose>();  // the first lookup starts the host watchdog
  ExeOpener::kroCheckAfterLogin();
  const bool initialized = co_await ExeOpener::waitForKroInitialization();
  // On success the attempt is not ended: the flag stays set, and later OnLogIn events return at
  // once.
  if (initialized) {
    services.openHomePage();
    co_return;
  }
  ExeOpener::closeKro();
  if (!life.isNull()) _endAttempt();
}

void LogInPageBloc::_endAttempt() {
  _attemptRunning = false;
  add(SetIsProcessing{false});
}

}  // namespace wd_desktop
