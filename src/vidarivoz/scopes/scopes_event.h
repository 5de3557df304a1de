#pragma once
// The events of ScopesBloc; nothing in the application sends them.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "pelmor_connection/models/authorization/submodels/scope_model.h"

namespace vidarivoz {

// Accepted; changes nothing.
struct SetScopes {
  std::vector<pelmor_connection::ScopeModel> scopes;
  bool operator==(const SetScopes&) const = default;
  std::string toString() const;
};

// Replaces the setting; an absent flag clears it.
struct SetAdditionalAddressSetting {
  std::optional<bool> additionalAddressSetting;
  bool operator==(const SetAdditionalAddressSetting&) const = default;
  std::string toString() const;
};

using ScopesEvent = std::variant<SetScopes, SetAdditionalAddressSetting>;

}  // namespace vidarivoz
