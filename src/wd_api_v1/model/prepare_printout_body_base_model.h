/*
 * Declares the shared part of a printout request: the keys of the resources to print and an
 * optional scheme name.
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

struct PreparePrintoutBodyBaseModel {
  // Bound with fm::list, the binding every vector member in these models uses, rather than with
  // required or optional.
  std::vector<std::string> resourceKeys;
  // Holds nullopt by default, so an unset scheme stays distinct from an empty string.
  std::optional<std::string> schemeName;

  static constexpr std::string_view className = "PreparePrintoutBodyBaseModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("resourceKeys", &PreparePrintoutBodyBaseModel::resourceKeys),
        fm::optional("schemeName", &PreparePrintoutBodyBaseModel::schemeName)};
  }

  WD_MODEL_OPERATIONS(PreparePrintoutBodyBaseModel)
};

}  // namespace wd_api_v1
