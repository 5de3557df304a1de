/*
 * Pairs a form field ID with a value given either as text in fieldValue or as a flag in
 * boolFieldValue. All three members are optional, and nothing here requires exactly one of the two
 * values to be set.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v0 {

struct PatchDocumentFormModelEditableFieldsValues {
  std::optional<std::string> fieldID;
  std::optional<std::string> fieldValue;
  std::optional<bool> boolFieldValue;

  static constexpr std::string_view className = "PatchDocumentFormModelEditableFieldsValues";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("fieldID", &PatchDocumentFormModelEditableFieldsValues::fieldID),
        fm::optional("fieldValue", &PatchDocumentFormModelEditableFieldsValues::fieldValue),
        fm::optional("boolFieldValue", &PatchDocumentFormModelEditableFieldsValues::boolFieldValue)};
  }

  WD_MODEL_OPERATIONS(PatchDocumentFormModelEditableFieldsValues)
};

}  // namespace wd_api_v0
