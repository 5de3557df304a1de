#include "wd_desktop/login_page/contract_details_bloc/contract_details_bloc.h"

#include <QString>
#include <QWidget>

#include "foundation/service_locator.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "vidarivoz/api_exception/i_api_exception_handler.h"
#include "vidarivoz/global_navigator.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"
#include "wd_desktop/login_page/login_page.h"

namespace wd_desktop {

namespace {
// The host version assumed until the server reports its own.
constexpr std::string_view kAssumedHostVersion = "2023.52";
}  // namespace

ContractDetailsBloc::ContractDetailsBloc()
    : ContractDetailsBloc(&ContractDetailsBloc::setApplicationWindowTitle) {}

ContractDetailsBloc::ContractDetailsBloc(WindowTitleSetter setWindowTitle, Retry retry)
    : Bloc(ContractDetailsState::initial()), _setWindowTitle(std::move(setWindowTitle)), _retry(std::move(retry)) {
  if (!_retry.clock) _retry.clock = foundation::systemClock();
  if (!_retry.keepAsking) _retry.keepAsking = &LoginPage::isOpen;
  on<GetContractDetails>(&ContractDetailsBloc::_onGetContractDetails);
  add(GetContractDetails{});
}

std::string ContractDetailsBloc::licenseNumber() const {
  const auto& details = state().contractDetailsModel();
  return details ? details->licenseNumber() : std::string();
}

void ContractDetailsBloc::setApplicationWindowTitle(const std::string& title) {
  if (QWidget* context = vidarivoz::globalNavigatorKey().currentContext()) {
    context->window()->setWindowTitle(QString::fromStdString(title));
  }
}

QCoro::Task<> ContractDetailsBloc::_onGetContractDetails(GetContractDetails) {
  foundation::ServiceLocator::instance().get<vidarivoz::VersionCubit>()->setVersion(kAssumedHostVersion);
  const QPointer<const QObject> life = alive();
  const Retry retry = _retry;
  DetailsAnswer answer = co_await _getContractDetails();
  if (life.isNull()) co_return;
  if (!answer.details) {
    // The failed state as before; then, while the login page needs the details, ask again silently until
    // they come or the answer is unauthorised.
    emit(state().copyWith({.contractDetailsModel = std::nullopt}));
    while (!answer.details && !answer.unauthorized && retry.keepAsking()) {
      if (!co_await retry.clock->delay(retry.delay, lifetime())) co_return;
      if (!retry.keepAsking()) co_return;
      answer = co_await _getContractDetails(true);
      if (life.isNull()) co_return;
    }
    if (!answer.details) co_return;
  }
  if (_setWindowTitle) _setWindowTitle(answer.details->product());
  emit(state().copyWith({.contractDetailsModel = std::move(answer.details)}));
}

QCoro::Task<ContractDetailsBloc::DetailsAnswer> ContractDetailsBloc::_getContractDetails(bool silent) {
  std::exception_ptr failure;
  try {
    auto connection = foundation::ServiceLocator::instance().get<pelmor_connection::PelmorConnection>();
    // Awaited into a local first: GCC 12 destroys a co_await result inside an aggregate initialiser twice.
    pelmor_connection::ContractDetailsModel details = co_await connection->system.getContractDetails();
    DetailsAnswer answer;
    answer.details = std::move(details);
    co_return answer;
  } catch (...) {
    failure = std::current_exception();
  }
  const bool unauthorized = vidarivoz::IApiExceptionHandler::isUnauthorized(failure);
  // Default callbacks, not on behalf of the login page: a 401 logs out.
  if (!silent || unauthorized) vidarivoz::IApiExceptionHandler(failure).handle();
  co_return DetailsAnswer{.unauthorized = unauthorized};
}

}  // namespace wd_desktop
