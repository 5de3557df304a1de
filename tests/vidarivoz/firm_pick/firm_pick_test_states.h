#pragma once
// Company lists and pick states of the company-pick tests, written as (name, data ready) pairs.

#include <string>
#include <utility>
#include <vector>

#include "vidarivoz/firm_pick/firm_pick_bloc.h"

namespace vidarivoz_test {

inline std::vector<vidarivoz::FirmPickModel> firms(std::vector<std::pair<const char*, bool>> entries) {
  std::vector<vidarivoz::FirmPickModel> out;
  for (const auto& [name, ready] : entries)
    out.emplace_back(vidarivoz::FirmPickModel::Fields{.firmName = name, .firmDataReadyToUse = ready});
  return out;
}

inline vidarivoz::FirmPickState stateOf(std::vector<std::pair<const char*, bool>> entries, std::string firm,
                                        bool isProcessing = false) {
  return vidarivoz::FirmPickState(
      {.firmData = firms(std::move(entries)), .firm = std::move(firm), .isProcessing = isProcessing});
}

}  // namespace vidarivoz_test
