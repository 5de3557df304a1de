#pragma once
// The events of ContractDetailsBloc.

#include <string>
#include <variant>

namespace wd_desktop {

// Fetch the contract details.
struct GetContractDetails {
  bool operator==(const GetContractDetails&) const = default;
  std::string toString() const;  // "ContractDetailsEvent.getContractDetails()"
};

using ContractDetailsEvent = std::variant<GetContractDetails>;

}  // namespace wd_desktop
