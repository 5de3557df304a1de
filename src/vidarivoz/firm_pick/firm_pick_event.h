#pragma once
// The events of FirmPickBloc.

#include <string>
#include <variant>

namespace vidarivoz {

// Fetch the company list again.
struct GetFirms {
  bool operator==(const GetFirms&) const = default;
  std::string toString() const;
};

// Choose a company; it need not be in the list.
struct Pick {
  std::string firm;
  bool operator==(const Pick&) const = default;
  std::string toString() const;
};

// The start-up check of the remembered company.
struct VerifyFirm {
  bool operator==(const VerifyFirm&) const = default;
  std::string toString() const;
};

using FirmPickEvent = std::variant<GetFirms, Pick, VerifyFirm>;

}  // namespace vidarivoz
