/*
 * Declares another four-field printout request with the same bindings as
 * PreparePrintoutDocumentPrintoutTypeModel. Its printout type uses its own single-value enum, so
 * this struct is a separate type.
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

// A scoped enum separate from the other printout enums, holding only document. It does not convert
// implicitly into them.
enum class PreparePrintoutDocumentPrintoutTypeModelAllOfPrintoutTypeEnum { document };

constexpr auto enumTable(PreparePrintoutDocumentPrintoutTypeModelAllOfPrintoutTypeEnum) {
  using E = PreparePrintoutDocumentPrintoutTypeModelAllOfPrintoutTypeEnum;
  // Carries this enum's own name string, with document mapped to "document".
  return foundation::model::EnumTable<E, 1>{"PreparePrintoutDocumentPrintoutTypeModelAllOfPrintoutTypeEnum", {{
      {E::document, "document"},
  }}};
}

using PreparePrintoutDocumentPrintoutTypeModelAllOfPrintoutTypeEnumTypeTransformer = foundation::model::EnumTypeTransformer<PreparePrintoutDocumentPrintoutTypeModelAllOfPrintoutTypeEnum>;

struct PreparePrintoutDocumentPrintoutTypeModelAllOf {
  PreparePrintoutResourceTypeModel resourceType{};
  // Value-initialized to document, the only possible value.
  PreparePrintoutDocumentPrintoutTypeModelAllOfPrintoutTypeEnum printoutType{};
  std::vector<std::string> resourceKeys;
  std::optional<std::string> schemeName;

  static constexpr std::string_view className = "PreparePrintoutDocumentPrintoutTypeModelAllOf";
  // Both enum keys are required, the vector uses fm::list and the scheme uses fm::optional, in
  // member order.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("resourceType", &PreparePrintoutDocumentPrintoutTypeModelAllOf::resourceType),
        fm::required("printoutType", &PreparePrintoutDocumentPrintoutTypeModelAllOf::printoutType),
        fm::list("resourceKeys", &PreparePrintoutDocumentPrintoutTypeModelAllOf::resourceKeys),
        fm::optional("schemeName", &PreparePrintoutDocumentPrintoutTypeModelAllOf::schemeName)};
  }

  WD_MODEL_OPERATIONS(PreparePrintoutDocumentPrintoutTypeModelAllOf)
};

}  // namespace wd_api_v1
