/*
 * Defines the kinds of value an editable work-order form field can hold, with their text names.
 * Apart from other, the kinds form two parallel groups, material and time. Each group has the same
 * eleven suffixes in the same order: article number, text, amount, unit, start date, start time,
 * end time, break time, realized, to invoice and service object. The table pairs each value with a
 * name spelled exactly like its enumerator.
 */
#pragma once

#include "foundation/model_fields.h"

namespace pelmor_connection {

// The kind of value entered into an editable work-order form field.
enum class EditableFieldValueTypeEnum {
  // The only kind outside the two groups.
  other,
  // First of the eleven material kinds; their order mirrors the time kinds below.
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
  // First of the eleven time kinds, with suffixes in the same order as the material ones.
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

// Each name matches its enumerator's spelling, so a new kind needs both an enumerator and a row.
constexpr auto enumTable(EditableFieldValueTypeEnum) {
  using E = EditableFieldValueTypeEnum;
  // 23 is other plus eleven kinds in each of the two groups.
  return foundation::model::EnumTable<E, 23>{"EditableFieldValueTypeEnum",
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

}  // namespace pelmor_connection
