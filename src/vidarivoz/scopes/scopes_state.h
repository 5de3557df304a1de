#pragma once
// The access scopes the server granted, per licence and user, and a setting delivered with them.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/json_value.h"
#include "pelmor_connection/models/authorization/submodels/scope_model.h"

namespace vidarivoz {

class ScopesState {
 public:
  // Keyed by the licence number followed directly by the user's employee key; kept in the order read.
  using UsersScopesMap = std::vector<std::pair<std::string, std::vector<pelmor_connection::ScopeModel>>>;

  struct Changes {
    foundation::Given<std::optional<bool>> additionalAddressSetting;
  };

  ScopesState(UsersScopesMap usersScopesMap, std::optional<bool> additionalAddressSetting)
      : _usersScopesMap(std::move(usersScopesMap)), _additionalAddressSetting(additionalAddressSetting) {}
  // No scopes, no setting.
  static ScopesState initial();

  const UsersScopesMap& usersScopesMap() const { return _usersScopesMap; }
  // The scopes stored under the key; nullptr when there are none.
  const std::vector<pelmor_connection::ScopeModel>* scopesOf(const std::string& key) const;
  const std::optional<bool>& additionalAddressSetting() const { return _additionalAddressSetting; }

  ScopesState copyWith(Changes changes) const;

  bool operator==(const ScopesState&) const = default;

  // {"usersScopesMap": {key: [{"value", "authorized"}, ...]}, "additionalAddressSetting": flag or null}
  foundation::Json toJson() const;
  // Throws when "usersScopesMap" is no object, a scope lacks a key or has a key of the wrong type, or
  // "additionalAddressSetting" is neither a flag nor null; "additionalAddressSetting" may be missing.
  static ScopesState fromJson(const foundation::Json& json);

  std::string toString() const;

 private:
  UsersScopesMap _usersScopesMap;
  std::optional<bool> _additionalAddressSetting;
};

}  // namespace vidarivoz
