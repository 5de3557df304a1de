/*
 * Handles each of the three events with one fetch of the host state through the locator's
 * PelmorConnection, and replaces the whole state when a model comes back.
 */
#include "wd_desktop/login_page/pelmor_state_bloc/pelmor_state_bloc.h"

#include "foundation/service_locator.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "vidarivoz/api_exception/i_api_exception_handler.h"

namespace wd_desktop {

PelmorStateBloc::PelmorStateBloc() : Bloc(PelmorState::initial()) {
  on<GetActiveUsersCounter>([this](GetActiveUsersCounter) { return _fetch(); });
  on<GetBackupStatus>([this](GetBackupStatus) { return _fetch(); });
  on<GetLastBackupDateTime>([this](GetLastBackupDateTime) { return _fetch(); });
}

QCoro::Task<> PelmorStateBloc::_fetch() {
  const QPointer<const QObject> life = alive();
  std::optional<pelmor_connection::PelmorStateModel> model = co_await _getPelmorState();
  // A destroyed bloc or a failed fetch leaves the state as it was.
  if (life.isNull() || !model) co_return;
  emit(state().copyWith({.pelmorStateModel = std::move(model)}));
}

QCoro::Task<std::optional<pelmor_connection::PelmorStateModel>> PelmorStateBloc::_getPelmorState() {
  // Any failure, including one from the locator lookup, goes to the exception handler and is read
  // as no model.
  try {
    auto connection = foundation::ServiceLocator::instance().get<pelmor_connection::PelmorConnection>();
    co_return co_await connection->system.getPELMORstate();
  } catch (...) {
    // Default callbacks, not on behalf of the login page: a 401 logs out.
    vidarivoz::IApiExceptionHandler(std::current_exception()).handle();
  }
  co_return std::nullopt;
}

}  // namespace wd_desktop
