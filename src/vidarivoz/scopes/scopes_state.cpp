/*
 * Construction, lookup, copying and the JSON round trip of ScopesState. The per-user scopes are a
 * vector of key and list pairs, so a lookup scans them in order. copyWith changes only the
 * additional address setting; the scopes are set only at construction or by fromJson.
 */
#include "vidarivoz/scopes/scopes_state.h"

#include <nlohmann/json.hpp>

#include "foundation/errors.h"

namespace vidarivoz {

ScopesState ScopesState::initial() { return ScopesState({}, std::nullopt); }

const std::vector<pelmor_connection::ScopeModel>* ScopesState::scopesOf(const std::string& key) const {
  for (const auto& [entryKey, scopes] : _usersScopesMap) {
    // The scan returns the first pair with the key; a later pair with the same key is never found.
    if (entryKey == key) return &scopes;
  }
  return nullptr;
}

ScopesState ScopesState::copyWith(Changes changes) const {
  ScopesState next = *this;
  // Only the setting is touched; the scopes are carried over from the copy of this state.
  changes.additionalAddressSetting.applyTo(next._additionalAddressSetting);
  return next;
}

foundation::Json ScopesState::toJson() const {
  foundation::Json map = foundation::Json::object();
  for (const auto& [key, scopes] : _usersScopesMap) {
    foundation::Json list = foundation::Json::array();
    for (const auto& scope : scopes) list.push_back(scope.toJson());
    map[key] = std::move(list);
  }
  foundation::Json json = foundation::Json::object();
  json["usersScopesMap"] = std::move(map);
  json["additionalAddressSetting"] =
      _additionalAddressSetting ? foundation::Json(*_additionalAddressSetting) : foundation::Json(nullptr);
  return json;
}

ScopesState ScopesState::fromJson(const foundation::Json& json) {
  if (!json.is_object()) throw foundation::TypeError("ScopesState: the record is no JSON object");
  const auto map = json.find("usersScopesMap");
  // A missing key and a non-object value fail alike, so a record without scopes is rejected rather
  // than read as empty.
  if (map == json.end() || !map->is_object()) {
    throw foundation::TypeError("ScopesState: \"usersScopesMap\" must be an object");
  }
  UsersScopesMap usersScopesMap;
  for (const auto& [key, list] : map->items()) {
    if (!list.is_array()) throw foundation::TypeError("ScopesState: the scopes of a user must be an array");
    std::vector<pelmor_connection::ScopeModel> scopes;
    // Each scope is read by ScopeModel::fromJson, and one bad scope fails the whole record;
    // nothing read so far is kept.
    for (const auto& scope : list) scopes.push_back(pelmor_connection::ScopeModel::fromJson(scope));
    usersScopesMap.emplace_back(key, std::move(scopes));
  }
  std::optional<bool> additionalAddressSetting;
  // A missing key and null both leave the setting unset: {"usersScopesMap": {}} gives no scopes
  // and no setting.
  if (const auto flag = json.find("additionalAddressSetting"); flag != json.end() && !flag->is_null()) {
    if (!flag->is_boolean()) {
      throw foundation::TypeError("ScopesState: \"additionalAddressSetting\" must be a flag or null");
    }
    additionalAddressSetting = flag->get<bool>();
  }
  return ScopesState(std::move(usersScopesMap), additionalAddressSetting);
}

std::string ScopesState::toString() const {
  std::string text = "ScopesState(usersScopesMap: {";
  bool firstEntry = true;
  for (const auto& [key, scopes] : _usersScopesMap) {
    if (!firstEntry) text += ", ";
    firstEntry = false;
    text += key + ": [";
    for (std::size_t i = 0; i < scopes.size(); ++i) {
      if (i > 0) text += ", ";
      text += scopes[i].toString();
    }
    text += "]";
  }
  text += "}, additionalAddressSetting: ";
  // Three cases: true, false, or null when unset.
  text += _additionalAddressSetting ? (*_additionalAddressSetting ? "true" : "false") : "null";
  return text + ")";
}

}  // namespace vidarivoz
