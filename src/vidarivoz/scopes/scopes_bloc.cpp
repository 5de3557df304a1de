/*
 * Holds ScopesState and persists it under storageKey through hydrate, using toJson and fromJson. A
 * right is checked by asking PelmorConnection for the right's scope name and looking it up among
 * the scopes stored under the LogInBloc's licence and user. Both are fetched from the service
 * locator, so they must be registered before getScopes or checkScope runs.
 */
#include "vidarivoz/scopes/scopes_bloc.h"

#include <nlohmann/json.hpp>

#include "foundation/service_locator.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "vidarivoz/crash_reporter/crash_reporter.h"
#include "vidarivoz/login/log_in_bloc.h"

namespace vidarivoz {

ScopesBloc::ScopesBloc(std::shared_ptr<foundation::StateStore> store) : Bloc(ScopesState::initial()) {
  hydrate(std::move(store), std::string(storageKey), &ScopesBloc::toJson, &ScopesBloc::fromJson);
  // SetScopes is accepted and dropped; no state is emitted for it.
  on<SetScopes>([](SetScopes) {});
  on<SetAdditionalAddressSetting>([this](SetAdditionalAddressSetting e) {
    // An unchanged setting emits nothing, so listeners never see a repeated state.
    if (e.additionalAddressSetting == state().additionalAddressSetting()) return;
    emit(state().copyWith({.additionalAddressSetting = e.additionalAddressSetting}));
  });
}

std::vector<pelmor_connection::ScopeModel> ScopesBloc::getScopes() const {
  const LogInState login = foundation::ServiceLocator::instance().get<LogInBloc>()->state();
  // The key is plain concatenation: licence "123" and user "ab" look up "123ab".
  const auto* scopes = state().scopesOf(login.license() + login.user());
  if (scopes == nullptr) return {};
  return *scopes;
}

bool ScopesBloc::checkScope(pelmor_connection::Right right) const {
  const std::optional<std::string> scopeName =
      foundation::ServiceLocator::instance().get<pelmor_connection::PelmorConnection>()->getScopeName(right);
  if (!scopeName) return true;  // the version in use has no scope for it
  for (const auto& scope : getScopes()) {
    // Only the first scope with the matching name counts; any later one with the same name is
    // ignored.
    if (scope.value() == *scopeName) return scope.authorized();
  }
  return true;
}

foundation::Json ScopesBloc::toJson(const ScopesState& state) { return state.toJson(); }

ScopesState ScopesBloc::fromJson(const foundation::Json& record) {
  try {
    return ScopesState::fromJson(record);
  } catch (const std::exception& error) {
    CrashReporter::report(error, "ScopesBloc: reading the stored scopes");
  }
  // After a failed read the stored scopes and setting are dropped and the bloc starts from no
  // scopes, so every right counts as granted.
  return ScopesState::initial();
}

}  // namespace vidarivoz
