#pragma once
// The events of UsersBloc.

#include <string>
#include <variant>

namespace wd_desktop {

struct GetUsersList {
  bool operator==(const GetUsersList&) const = default;
  std::string toString() const;
};

// Secret: the text form shows the password redacted.
struct SetPass {
  std::string pass;
  bool operator==(const SetPass&) const = default;
  std::string toString() const;
};

using UsersEvent = std::variant<GetUsersList, SetPass>;

}  // namespace wd_desktop
