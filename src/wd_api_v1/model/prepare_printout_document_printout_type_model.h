/*
 * Declares a printout request with the same four fields and bindings as PreparePrintoutBodyModel.
 * Its printout type uses an enum of its own, so it is a separate type.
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

// Distinct from the other single-value printout enums. As scoped enums, they do not convert into
// each other implicitly.
enum class PreparePrintoutDocumentPrintoutTypeModelPrintoutTypeEnum { document };

constexpr auto enumTable(PreparePrintoutDocumentPrintoutTypeModelPrintoutTypeEnum) {
  using E = PreparePrintoutDocumentPrintoutTypeModelPrintoutTypeEnum;
  // The table carries this enum's own name string, although its one pair matches the other
  // printout tables.
  return foundation::model::EnumTable<E, 1>{"PreparePrintoutDocumentPrintoutTypeModelPrintoutTypeEnum", {{
      {E::document, "document"},
  }}};
}

using PreparePrintoutDocumentPrintoutTypeModelPrintoutTypeEnumTypeTransformer = foundation::model::EnumTypeTransformer<PreparePrintoutDocumentPrintoutTypeModelPrintoutTypeEnum>;

struct PreparePrintoutDocumentPrintoutTypeModel {
  PreparePrintoutResourceTypeModel resourceType{};
  // Value-initialized to document, the sole enumerator, so a default object already has a valid
  // printout type.
  PreparePrintoutDocumentPrintoutTypeModelPrintoutTypeEnum printoutType{};
  std::vector<std::string> resourceKeys;
  std::optional<std::string> schemeName;

  static constexpr std::string_view className = "PreparePrintoutDocumentPrintoutTypeModel";
  // Both enum keys are required. resourceKeys uses fm::list and schemeName uses fm::optional, as
  // in the body model.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("resourceType", &PreparePrintoutDocumentPrintoutTypeModel::resourceType),
        fm::required("printoutType", &PreparePrintoutDocumentPrintoutTypeModel::printoutType),
        fm::list("resourceKeys", &PreparePrintoutDocumentPrintoutTypeModel::resourceKeys),
        fm::optional("schemeName", &PreparePrintoutDocumentPrintoutTypeModel::schemeName)};
  }

  WD_MODEL_OPERATIONS(PreparePrintoutDocumentPrintoutTypeModel)
};

}  // namespace wd_api_v1
