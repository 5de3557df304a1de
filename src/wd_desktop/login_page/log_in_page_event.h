#pragma once
// The events of LogInPageBloc.

#include <string>
#include <variant>

namespace wd_desktop {

struct SetIsProcessing {
  bool isProcessing = false;
  bool operator==(const SetIsProcessing&) const = default;
  std::string toString() const;
};

// Secret: the text form shows the password redacted.
struct OnLogIn {
  std::string pass;
  bool operator==(const OnLogIn&) const = default;
  std::string toString() const;
};

using LogInPageEvent = std::variant<SetIsProcessing, OnLogIn>;

}  // namespace wd_desktop
