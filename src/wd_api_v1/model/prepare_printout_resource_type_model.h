/*
 * Declares the single-value resource type enum, with an enumTable mapping document to "document"
 * and its EnumTypeTransformer alias.
 */
#pragma once

#include "foundation/model_fields.h"

namespace wd_api_v1 {

enum class PreparePrintoutResourceTypeModel { document };

// The enum-typed parameter is unnamed and serves only to pick this overload.
constexpr auto enumTable(PreparePrintoutResourceTypeModel) {
  using E = PreparePrintoutResourceTypeModel;
  return foundation::model::EnumTable<E, 1>{"PreparePrintoutResourceTypeModel", {{
      {E::document, "document"},
  }}};
}

using PreparePrintoutResourceTypeModelTypeTransformer = foundation::model::EnumTypeTransformer<PreparePrintoutResourceTypeModel>;

}  // namespace wd_api_v1
