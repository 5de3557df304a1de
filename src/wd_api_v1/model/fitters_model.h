/*
 * Pairs an index string with an optional fitter, forming one element of DocumentModel's fitters
 * list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/fitters_model_fitter.h"

namespace wd_api_v1 {

struct FittersModel {
  std::optional<std::string> index;
  // Nested object holding an employee key, a leader flag and a realization state.
  std::optional<FittersModelFitter> fitter;

  static constexpr std::string_view className = "FittersModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &FittersModel::index),
        fm::optional("fitter", &FittersModel::fitter)};
  }

  WD_MODEL_OPERATIONS(FittersModel)
};

}  // namespace wd_api_v1
