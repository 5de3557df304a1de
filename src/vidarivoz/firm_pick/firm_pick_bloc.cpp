/*
 * Carries out FirmPickBloc's handlers: fetching the company list through the service locator's
 * PelmorConnection, storing a picked company, and the start-up check of the remembered one, whose
 * outcome goes to the login holder. Each handler that awaits captures `alive()` first and returns
 * without emitting once the holder is gone. The check asks the list fetch to repeat until an
 * answer or a 401, then either adds GetFirms to this holder or tells the login holder to drop its
 * refresh token. State is stored through hydrate, with a fallback reader that can keep just the
 * chosen company.
 */
#include "vidarivoz/firm_pick/firm_pick_bloc.h"

#include <exception>
#include <optional>

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "vidarivoz/api_exception/i_api_exception_handler.h"
#include "vidarivoz/crash_reporter/crash_reporter.h"
#include "vidarivoz/login/log_in_bloc.h"

namespace vidarivoz {

namespace {

// The company list's failure handling: missing network and bad gateway pass silently, since it retries.
void handleFirmListFailure(std::exception_ptr failure) {
  // Only the no-internet and bad-gateway cases get callbacks here; every other failure goes
  // through the handler as it stands.
  IApiExceptionHandler::Callbacks callbacks;
  callbacks.onNoInternet = &IApiExceptionHandler::doNothing;
  callbacks.onBadGateway = &IApiExceptionHandler::doNothing;
  IApiExceptionHandler(std::move(failure), std::move(callbacks)).handle();
}

// Only name and readiness are asked for; toFirmPickModels reads exactly these two.
std::vector<pelmor_connection::CompanyField> firmListFields() {
  return {pelmor_connection::CompanyField::companyName,
          pelmor_connection::CompanyField::companyDataReadyToUse};
}

// One model per company in the server's order; an answer without companies gives an empty list,
// which the verify handler reads as a bad token.
std::vector<FirmPickModel> toFirmPickModels(const pelmor_connection::CompanyCountedListModel& answer) {
  std::vector<FirmPickModel> firms;
  for (const pelmor_connection::CompanyModel& company : answer.companies()) {
    firms.emplace_back(
        FirmPickModel::Fields{.firmName = company.name(), .firmDataReadyToUse = company.dataReadyToUse()});
  }
  return firms;
}

}  // namespace

FirmPickBloc::FirmPickBloc(std::shared_ptr<foundation::StateStore> store,
                           std::shared_ptr<IFirmPickService2> service,
                           std::shared_ptr<foundation::Clock> clock, LogInSender sendToLogIn)
    : Bloc(FirmPickState::initial()),
      _service(std::move(service)),
      _clock(clock ? std::move(clock) : foundation::systemClock()),
      _logInSender(std::move(sendToLogIn)) {
  // Restores the stored record under storageKey, read through the fallback fromJson, before any
  // handler is registered.
  hydrate(std::move(store), std::string(storageKey), &FirmPickBloc::toJson, &FirmPickBloc::fromJson);
  on<GetFirms>(&FirmPickBloc::_onGetFirms);
  on<Pick>(&FirmPickBloc::_onPick);
  on<VerifyFirm>(&FirmPickBloc::_onVerifyFirm);
}

// Matching is by firmName, and the first match wins. Example: firms [A, B] with B chosen give 2;
// with C or "" chosen they give 3.
std::size_t FirmPickBloc::getFirmIndex() const {
  const auto& firms = state().firmData();
  for (std::size_t i = 0; i < firms.size(); ++i) {
    if (firms[i].firmName() == state().firm()) return i + 1;
  }
  return firms.size() + 1;
}

foundation::Json FirmPickBloc::toJson(const FirmPickState& state) { return state.toJson(); }

// Example: a record without "firmData" but with "firm": "X" fails the first step, is reported, and
// becomes the initial state with firm "X".
FirmPickState FirmPickBloc::fromJson(const foundation::Json& record) {
  try {
    return FirmPickState::fromJson(record);
  } catch (const std::exception& error) {
    CrashReporter::report(error, "FirmPickBloc: reading the whole record");
  }
  try {
    // The key is checked before it is read, so a non-object record or a missing key goes to the
    // TypeError path.
    const auto* firm = record.is_object() && record.contains("firm") ? &record["firm"] : nullptr;
    if (!firm || !firm->is_string()) throw foundation::TypeError("FirmPickBloc: \"firm\" must be a text");
    return FirmPickState::initial().copyWith({.firm = firm->get<std::string>()});
  } catch (const std::exception& error) {
    CrashReporter::report(error, "FirmPickBloc: reading the chosen company");
  }
  return FirmPickState::initial();
}

// The list is replaced even when the fetch failed, so a failure empties the dropdown.
QCoro::Task<> FirmPickBloc::_onGetFirms(GetFirms) {
  const QPointer<const QObject> life = alive();
  emit(state().copyWith({.isProcessing = true}));
  std::vector<FirmPickModel> firms = co_await _getFirmList();
  if (life.isNull()) co_return;
  emit(state().copyWith({.firmData = std::move(firms), .isProcessing = false}));
}

// The firm is taken as given, without a look in the list, and a running request's flag is cleared
// too.
void FirmPickBloc::_onPick(Pick event) {
  emit(state().copyWith({.firm = std::move(event.firm), .isProcessing = false}));
}

QCoro::Task<> FirmPickBloc::_onVerifyFirm(VerifyFirm) {
  const QPointer<const QObject> life = alive();
  emit(state().copyWith({.isProcessing = true}));
  const std::vector<FirmPickModel> firms = co_await _getFirmList(true);
  if (life.isNull()) co_return;

  // An empty list counts as a bad token, whether the server sent no companies or no answer came at
  // all.
  const bool isTokenOK = !firms.empty();
  bool isFirmValid = false;
  if (isTokenOK) {
    bool available = false;
    bool ready = false;
    // Every entry named like the chosen firm is looked at: it is valid if any of them is ready.
    // Example: two entries "A", one not ready and one ready, make "A" valid.
    for (const FirmPickModel& firm : firms) {
      if (firm.firmName() != state().firm()) continue;
      available = true;
      ready = ready || firm.firmDataReadyToUse();
    }
    isFirmValid = available && ready;
    if (!isFirmValid) {
      CrashReporter::report(
          foundation::Exception(available ? "the stored company is not ready to use"
                                          : "the stored company is not in the company list"),
          "FirmPickBloc: verifyFirm");
      // An invalid company clears the list and the choice; the processing flag is cleared
      // afterwards by the last emit.
      emit(FirmPickState::initial());
    }
  }

  // The outcome is sent before this holder reacts: with a good token it fetches the list again,
  // else the login holder drops its refresh token.
  _sendToLogIn(VerifyFirmFinished{.isFirmValid = isFirmValid, .isTokenOK = isTokenOK});
  if (isTokenOK) {
    add(GetFirms{});
  } else {
    _sendToLogIn(SetRefreshToken{std::nullopt});
  }
  emit(state().copyWith({.isProcessing = false}));
}

// The clock is copied so the coroutine keeps it alive across its awaits.
QCoro::Task<std::vector<FirmPickModel>> FirmPickBloc::_getFirmList(bool makeSureRequestIsDone) {
  const QPointer<const QObject> life = alive();
  const std::shared_ptr<foundation::Clock> clock = _clock;
  std::optional<pelmor_connection::CompanyCountedListModel> answer;
  while (true) {
    std::exception_ptr failure;
    try {
      const auto connection =
          foundation::ServiceLocator::instance().get<pelmor_connection::PelmorConnection>();
      // The connection is looked up on every attempt.
      answer = co_await connection->companies.getCompanies(firmListFields());
    } catch (const std::exception&) {
      failure = std::current_exception();
    }
    // A holder gone during the request yields an empty list without touching state.
    if (life.isNull()) co_return std::vector<FirmPickModel>{};
    if (!failure) break;
    handleFirmListFailure(failure);
    const bool isFinal = IApiExceptionHandler::isUnauthorized(failure);
    // The pause follows every failure, a final one too; a delay cut short by the holder's lifetime
    // ends with an empty list. Without makeSureRequestIsDone one attempt and one pause are made.
    if (!co_await clock->delay(retryDelay, lifetime())) co_return std::vector<FirmPickModel>{};
    if (isFinal || !makeSureRequestIsDone) break;
  }

  // Reached after a final or single failure with no answer.
  if (!answer) co_return std::vector<FirmPickModel>{};
  co_return toFirmPickModels(*answer);
}

// An empty sender falls back to the LogInBloc of the service locator.
void FirmPickBloc::_sendToLogIn(LogInEvent event) {
  if (_logInSender) {
    _logInSender(std::move(event));
  } else {
    foundation::ServiceLocator::instance().get<LogInBloc>()->add(std::move(event));
  }
}

}  // namespace vidarivoz
