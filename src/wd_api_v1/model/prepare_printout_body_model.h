/*
 * Declares the full printout request: the base fields plus a resource type and a printout type.
 * Both types are single-value enums and both are required.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/prepare_printout_resource_type_model.h"

namespace wd_api_v1 {

// This enum has one enumerator, document, so a value-initialized printoutType already holds it.
enum class PreparePrintoutBodyModelPrintoutTypeEnum { document };

constexpr auto enumTable(PreparePrintoutBodyModelPrintoutTypeEnum) {
  using E = PreparePrintoutBodyModelPrintoutTypeEnum;
  // The first argument is the enum's own type name. The single pair maps document to the string
  // "document".
  return foundation::model::EnumTable<E, 1>{"PreparePrintoutBodyModelPrintoutTypeEnum", {{
      {E::document, "document"},
  }}};
}

using PreparePrintoutBodyModelPrintoutTypeEnumTypeTransformer = foundation::model::EnumTypeTransformer<PreparePrintoutBodyModelPrintoutTypeEnum>;

struct PreparePrintoutBodyModel {
  // Value-initialized to document, the only enumerator of PreparePrintoutResourceTypeModel.
  PreparePrintoutResourceTypeModel resourceType{};
  PreparePrintoutBodyModelPrintoutTypeEnum printoutType{};
  std::vector<std::string> resourceKeys;
  std::optional<std::string> schemeName;

  static constexpr std::string_view className = "PreparePrintoutBodyModel";
  // Entries follow member order: two required enum keys, the key list, then the optional scheme.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("resourceType", &PreparePrintoutBodyModel::resourceType),
        fm::required("printoutType", &PreparePrintoutBodyModel::printoutType),
        fm::list("resourceKeys", &PreparePrintoutBodyModel::resourceKeys),
        fm::optional("schemeName", &PreparePrintoutBodyModel::schemeName)};
  }

  WD_MODEL_OPERATIONS(PreparePrintoutBodyModel)
};

}  // namespace wd_api_v1
