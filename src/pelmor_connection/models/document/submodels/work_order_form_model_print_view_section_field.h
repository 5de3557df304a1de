/*
 * Carries every attribute of one printed field as an optional value: its number and id, its text
 * value, its horizontal extent, its font, its edit and import flags, and its checkbox and line
 * settings with enum-typed style, alignment, orientation and position. Fields is filled as a whole
 * and the class only hands values back. Any rule that links two values, such as line with
 * lineThickness, is left to callers.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/document/enums/field_alignment_enum.h"
#include "pelmor_connection/models/document/enums/field_line_orientation_enum.h"
#include "pelmor_connection/models/document/enums/field_line_position_enum.h"
#include "pelmor_connection/models/document/enums/field_line_style_enum.h"

namespace pelmor_connection {

// One positioned text, checkbox or line field of a work-order form row.
class WorkOrderFormModelPrintViewSectionField {
 public:
  struct Fields {
    // fieldNumber and fieldID are separate members of different types, and neither is checked
    // against the other here.
    std::optional<int64_t> fieldNumber;
    std::optional<std::string> fieldValue;
    std::optional<bool> fieldHTML;
    // startPos and endPos are kept as given; nothing here orders them or compares them with the
    // row or page size.
    std::optional<int64_t> startPos;
    std::optional<int64_t> endPos;
    std::optional<int64_t> fontSize;
    std::optional<bool> fontBold;
    std::optional<std::string> fontName;
    // fontColor is a bare integer, and this class does not split or decode it.
    std::optional<int64_t> fontColor;
    std::optional<bool> editable;
    std::optional<bool> importable;
    std::optional<std::string> fieldID;
    // checkbox and line are independent optional flags, so a field may set both, set neither, or
    // leave either unset.
    std::optional<bool> checkbox;
    std::optional<bool> line;
    std::optional<int64_t> lineThickness;
    std::optional<FieldLineStyleEnum> lineStyle;
    std::optional<FieldAlignmentEnum> alignment;
    std::optional<FieldLineOrientationEnum> lineOrientation;
    std::optional<FieldLinePositionEnum> linePosition;

    static constexpr std::string_view className = "WorkOrderFormModelPrintViewSectionField";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      // Nineteen entries, one per member, in declaration order; each key string keeps the member's
      // exact spelling, including fieldHTML and fieldID.
      return std::tuple{fm::optional("fieldNumber", &Fields::fieldNumber),
                        fm::optional("fieldValue", &Fields::fieldValue),
                        fm::optional("fieldHTML", &Fields::fieldHTML),
                        fm::optional("startPos", &Fields::startPos),
                        fm::optional("endPos", &Fields::endPos),
                        fm::optional("fontSize", &Fields::fontSize),
                        fm::optional("fontBold", &Fields::fontBold),
                        fm::optional("fontName", &Fields::fontName),
                        fm::optional("fontColor", &Fields::fontColor),
                        fm::optional("editable", &Fields::editable),
                        fm::optional("importable", &Fields::importable),
                        fm::optional("fieldID", &Fields::fieldID),
                        fm::optional("checkbox", &Fields::checkbox),
                        fm::optional("line", &Fields::line),
                        fm::optional("lineThickness", &Fields::lineThickness),
                        fm::optional("lineStyle", &Fields::lineStyle),
                        fm::optional("alignment", &Fields::alignment),
                        fm::optional("lineOrientation", &Fields::lineOrientation),
                        fm::optional("linePosition", &Fields::linePosition)};
    }
  };

  // Moves the Fields in, so strings such as fieldValue and fontName are not copied a second time.
  explicit WorkOrderFormModelPrintViewSectionField(Fields fields) : _fields(std::move(fields)) {}

  // No getter supplies a default: an unset fontSize or fontBold comes back as nothing, and the
  // caller picks the fallback.
  const std::optional<int64_t>& fieldNumber() const { return _fields.fieldNumber; }
  const std::optional<std::string>& fieldValue() const { return _fields.fieldValue; }
  const std::optional<bool>& fieldHTML() const { return _fields.fieldHTML; }
  const std::optional<int64_t>& startPos() const { return _fields.startPos; }
  const std::optional<int64_t>& endPos() const { return _fields.endPos; }
  const std::optional<int64_t>& fontSize() const { return _fields.fontSize; }
  const std::optional<bool>& fontBold() const { return _fields.fontBold; }
  const std::optional<std::string>& fontName() const { return _fields.fontName; }
  const std::optional<int64_t>& fontColor() const { return _fields.fontColor; }
  const std::optional<bool>& editable() const { return _fields.editable; }
  const std::optional<bool>& importable() const { return _fields.importable; }
  const std::optional<std::string>& fieldID() const { return _fields.fieldID; }
  const std::optional<bool>& checkbox() const { return _fields.checkbox; }
  const std::optional<bool>& line() const { return _fields.line; }
  const std::optional<int64_t>& lineThickness() const { return _fields.lineThickness; }
  const std::optional<FieldLineStyleEnum>& lineStyle() const { return _fields.lineStyle; }
  const std::optional<FieldAlignmentEnum>& alignment() const { return _fields.alignment; }
  const std::optional<FieldLineOrientationEnum>& lineOrientation() const { return _fields.lineOrientation; }
  const std::optional<FieldLinePositionEnum>& linePosition() const { return _fields.linePosition; }

  WD_APP_RECORD_OPERATIONS(WorkOrderFormModelPrintViewSectionField)
  WD_APP_RECORD_READER(WorkOrderFormModelPrintViewSectionField)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
