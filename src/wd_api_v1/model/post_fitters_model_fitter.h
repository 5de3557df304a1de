/*
 * Holds an optional employeeKey and an optional leader flag for one fitter entry.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v1 {

struct PostFittersModelFitter {
  std::optional<std::string> employeeKey;
  // std::optional<bool> has three states (absent, false and true), so an absent value is not the
  // same as false.
  std::optional<bool> leader;

  static constexpr std::string_view className = "PostFittersModelFitter";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("employeeKey", &PostFittersModelFitter::employeeKey),
        fm::optional("leader", &PostFittersModelFitter::leader)};
  }

  WD_MODEL_OPERATIONS(PostFittersModelFitter)
};

}  // namespace wd_api_v1
