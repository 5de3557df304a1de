#include "wd_desktop/login_page/contract_details_bloc/contract_details_bloc.h"

#include <QString>
#include <QWidget>

#include "foundation/service_locator.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "vidarivoz/global_navigator.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"
#include "wd_desktop/login_page/api_failure.h"

namespace wd_desktop {

namespace {
// The host version assumed until the server reports its own.
constexpr std::string_view kAssumedHostVersion = "2023.52";
}  // namespace

ContractDetailsBloc::ContractDetailsBloc() : ContractDetailsBloc(&ContractDetailsBloc::setApplicationWindowTitle) {}

ContractDetailsBloc::ContractDetailsBloc(WindowTitleSetter setWindowTitle)
    : Bloc(ContractDetailsState::initial()), _setWindowTitle(std::move(setWindowTitle)) {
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
  const std::weak_ptr<const void> life = alive();
  std::optional<pelmor_connection::ContractDetailsModel> details = co_await _getContractDetails();
  if (life.expired()) co_return;
  if (details && _setWindowTitle) _setWindowTitle(details->product());
  emit(state().copyWith({.contractDetailsModel = std::move(details)}));
}

QCoro::Task<std::optional<pelmor_connection::ContractDetailsModel>> ContractDetailsBloc::_getContractDetails() {
  try {
    auto connection = foundation::ServiceLocator::instance().get<pelmor_connection::PelmorConnection>();
    co_return co_await connection->system.getContractDetails();
  } catch (...) {
    handleApiFailure(std::current_exception());
  }
  co_return std::nullopt;
}

}  // namespace wd_desktop
