/*
 * Debug texts of the two scopes events, both built through foundation::caseText under the type
 * name ScopesEvent.
 */
#include "vidarivoz/scopes/scopes_event.h"

#include "foundation/state_holder.h"

namespace vidarivoz {

namespace {
constexpr std::string_view scopesEventType = "ScopesEvent";
}  // namespace

std::string SetScopes::toString() const {
  std::string list = "[";
  for (std::size_t i = 0; i < scopes.size(); ++i) {
    if (i > 0) list += ", ";
    list += scopes[i].toString();
  }
  // Two scopes give "[a, b]" from their own texts, and no scopes give "[]".
  return foundation::caseText(scopesEventType, "setScopes", {{"scopes", list + "]"}});
}

std::string SetAdditionalAddressSetting::toString() const {
  std::string flag = "null";
  // An absent flag prints as null, so a cleared setting reads differently from false.
  if (additionalAddressSetting) flag = *additionalAddressSetting ? "true" : "false";
  return foundation::caseText(scopesEventType, "setAdditionalAddressSetting",
                              {{"additionalAddressSetting", flag}});
}

}  // namespace vidarivoz
