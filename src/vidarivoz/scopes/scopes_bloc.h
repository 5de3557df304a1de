#pragma once
// Whether the signed-in user holds a right: the scopes stored for the licence and user of the LogInBloc
// decide, looked up by the scope name of the API version in use. A right without a stored scope, or
// without a scope name in the version in use, counts as granted.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/state_holder.h"
#include "pelmor_connection/data_accessor/rights/right.h"
#include "vidarivoz/scopes/scopes_event.h"
#include "vidarivoz/scopes/scopes_state.h"

namespace vidarivoz {

class ScopesBloc : public foundation::Bloc<ScopesEvent, ScopesState> {
 public:
  static constexpr std::string_view storageKey = "ScopesBloc";

  explicit ScopesBloc(std::shared_ptr<foundation::StateStore> store);

  // The scopes stored under the licence number and user of the LogInBloc of the service locator, joined
  // without separator; empty when there are none.
  std::vector<pelmor_connection::ScopeModel> getScopes() const;

  // The first stored scope named like the right in the API version in use decides; true without one.
  bool checkScope(pelmor_connection::Right right) const;

  static foundation::Json toJson(const ScopesState& state);
  // The initial state when the record cannot be read (the failure goes to the crash reporter).
  static ScopesState fromJson(const foundation::Json& record);
};

}  // namespace vidarivoz
