/*
 * Defines the value-type enum for an editable form field, its enum-to-string table, and the struct
 * holding one field's id, text value, bool value and value type. enumTable pairs each of the 23
 * enumerators with a string equal to its own name, and the EnumTypeTransformer alias is built over
 * the same enum. The struct enters all four members with fm::optional, so valueType is held as the
 * enum itself, not as text.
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

// Apart from other, the enumerators form two parallel groups of eleven, one prefixed material and
// one prefixed time, with the same suffixes in the same order.
enum class GetDocumentFormModelEditableFieldsValuesValueTypeEnum {
  other,
  materialArticleNumber,
  materialText,
  materialAmount,
  materialUnit,
  materialStartDate,
  materialStartTime,
  materialEndTime,
  materialBreakTime,
  materialRealized,
  materialToInvoice,
  materialServiceObject,
  timeArticleNumber,
  timeText,
  timeAmount,
  timeUnit,
  timeStartDate,
  timeStartTime,
  timeEndTime,
  timeBreakTime,
  timeRealized,
  timeToInvoice,
  timeServiceObject
};

// The unnamed parameter carries no value; it only lets overload resolution, and argument-dependent
// lookup in this namespace, pick this table by enum type. The 23 equals both the number of pairs
// below and the number of enumerators. Adding an enumerator means raising that count and adding
// its pair, or the new value has no string here.
constexpr auto enumTable(GetDocumentFormModelEditableFieldsValuesValueTypeEnum) {
  using E = GetDocumentFormModelEditableFieldsValuesValueTypeEnum;
  return foundation::model::EnumTable<E, 23>{"GetDocumentFormModelEditableFieldsValuesValueTypeEnum",
                                             {{
                                                 {E::other, "other"},
                                                 {E::materialArticleNumber, "materialArticleNumber"},
                                                 {E::materialText, "materialText"},
                                                 {E::materialAmount, "materialAmount"},
                                                 {E::materialUnit, "materialUnit"},
                                                 {E::materialStartDate, "materialStartDate"},
                                                 {E::materialStartTime, "materialStartTime"},
                                                 {E::materialEndTime, "materialEndTime"},
                                                 {E::materialBreakTime, "materialBreakTime"},
                                                 {E::materialRealized, "materialRealized"},
                                                 {E::materialToInvoice, "materialToInvoice"},
                                                 {E::materialServiceObject, "materialServiceObject"},
                                                 {E::timeArticleNumber, "timeArticleNumber"},
                                                 {E::timeText, "timeText"},
                                                 {E::timeAmount, "timeAmount"},
                                                 {E::timeUnit, "timeUnit"},
                                                 {E::timeStartDate, "timeStartDate"},
                                                 {E::timeStartTime, "timeStartTime"},
                                                 {E::timeEndTime, "timeEndTime"},
                                                 {E::timeBreakTime, "timeBreakTime"},
                                                 {E::timeRealized, "timeRealized"},
                                                 {E::timeToInvoice, "timeToInvoice"},
                                                 {E::timeServiceObject, "timeServiceObject"},
                                             }}};
}

using GetDocumentFormModelEditableFieldsValuesValueTypeEnumTypeTransformer =
    foundation::model::EnumTypeTransformer<GetDocumentFormModelEditableFieldsValuesValueTypeEnum>;

struct GetDocumentFormModelEditableFieldsValues {
  std::optional<std::string> fieldID;
  std::optional<std::string> fieldValue;
  // fieldValue and boolFieldValue are separate members, and nothing here ties which of them is set
  // to valueType.
  std::optional<bool> boolFieldValue;
  // valueType holds the enum itself, and enumTable above lists the string for each of its values.
  std::optional<GetDocumentFormModelEditableFieldsValuesValueTypeEnum> valueType;

  static constexpr std::string_view className = "GetDocumentFormModelEditableFieldsValues";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("fieldID", &GetDocumentFormModelEditableFieldsValues::fieldID),
        fm::optional("fieldValue", &GetDocumentFormModelEditableFieldsValues::fieldValue),
        fm::optional("boolFieldValue", &GetDocumentFormModelEditableFieldsValues::boolFieldValue),
        fm::optional("valueType", &GetDocumentFormModelEditableFieldsValues::valueType)};
  }

  WD_MODEL_OPERATIONS(GetDocumentFormModelEditableFieldsValues)
};

}  // namespace wd_api_v0
