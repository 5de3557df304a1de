/*
 * Describes one fitter assigned to a document: the employee key, whether they lead, and a
 * realization state from a four-value enum. The enum's JSON strings come from its enumTable
 * overload, and an EnumTypeTransformer alias is declared for it.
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

// Four states; JSON uses the enumerator names exactly as spelled here.
enum class FittersModelFitterRealizationStateEnum { assigned, read, finished, rejected };

// The unnamed parameter picks this overload by type, and the 4 below must track the number of
// pairs.
constexpr auto enumTable(FittersModelFitterRealizationStateEnum) {
  using E = FittersModelFitterRealizationStateEnum;
  return foundation::model::EnumTable<E, 4>{"FittersModelFitterRealizationStateEnum", {{
      {E::assigned, "assigned"},
      {E::read, "read"},
      {E::finished, "finished"},
      {E::rejected, "rejected"},
  }}};
}

using FittersModelFitterRealizationStateEnumTypeTransformer = foundation::model::EnumTypeTransformer<FittersModelFitterRealizationStateEnum>;

struct FittersModelFitter {
  // Refers to an employee by key text only.
  std::optional<std::string> employeeKey;
  std::optional<bool> leader;
  std::optional<FittersModelFitterRealizationStateEnum> realizationState;

  static constexpr std::string_view className = "FittersModelFitter";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("employeeKey", &FittersModelFitter::employeeKey),
        fm::optional("leader", &FittersModelFitter::leader),
        fm::optional("realizationState", &FittersModelFitter::realizationState)};
  }

  WD_MODEL_OPERATIONS(FittersModelFitter)
};

}  // namespace wd_api_v1
