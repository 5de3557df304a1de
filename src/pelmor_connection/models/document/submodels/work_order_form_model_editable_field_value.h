/*
 * Holds one editable field's entry as an immutable value: a required fieldID plus an optional text
 * value, bool value and EditableFieldValueTypeEnum. fieldTable maps each member to its key, and
 * const accessors read them.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/document/enums/editable_field_value_type_enum.h"

namespace pelmor_connection {

// The value entered into one editable field of a work-order form.
class WorkOrderFormModelEditableFieldValue {
 public:
  struct Fields {
    // The only Required member; fieldID() dereferences it and returns a plain string reference.
    foundation::Required<std::string> fieldID;
    // Text and bool values sit in separate members, and nothing here ties which one is set to
    // valueType, so readers check each member.
    std::optional<std::string> fieldValue;
    std::optional<bool> boolFieldValue;
    std::optional<EditableFieldValueTypeEnum> valueType;

    static constexpr std::string_view className = "WorkOrderFormModelEditableFieldValue";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("fieldID", &Fields::fieldID),
                        fm::optional("fieldValue", &Fields::fieldValue),
                        fm::optional("boolFieldValue", &Fields::boolFieldValue),
                        fm::optional("valueType", &Fields::valueType)};
    }
  };

  explicit WorkOrderFormModelEditableFieldValue(Fields fields) : _fields(std::move(fields)) {}

  const std::string& fieldID() const { return *_fields.fieldID; }
  const std::optional<std::string>& fieldValue() const { return _fields.fieldValue; }
  const std::optional<bool>& boolFieldValue() const { return _fields.boolFieldValue; }
  const std::optional<EditableFieldValueTypeEnum>& valueType() const { return _fields.valueType; }

  WD_APP_RECORD_OPERATIONS(WorkOrderFormModelEditableFieldValue)
  WD_APP_RECORD_READER(WorkOrderFormModelEditableFieldValue)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
