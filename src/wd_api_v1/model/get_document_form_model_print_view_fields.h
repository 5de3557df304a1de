/*
 * Describes one field of a form's print view: its value text, a position span, alignment, font
 * settings, edit and import flags, and optional line-drawing settings. Four enum types constrain
 * the alignment and the line's style, orientation and position. Each enum has an enumTable that
 * maps every enumerator to its string form, plus a transformer alias over that enum. The struct's
 * fieldTable lists all nineteen members as optional, so any of them may be left empty.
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

enum class GetDocumentFormModelPrintViewFieldsAlignmentEnum { left, center, right };

// The unnamed enum parameter only selects this overload by argument type; the body never reads it.
// The 3 in EnumTable<E, 3> equals the number of pairs listed, so a new alignment needs a new
// enumerator, a new pair and a larger count together.
constexpr auto enumTable(GetDocumentFormModelPrintViewFieldsAlignmentEnum) {
  using E = GetDocumentFormModelPrintViewFieldsAlignmentEnum;
  return foundation::model::EnumTable<E, 3>{"GetDocumentFormModelPrintViewFieldsAlignmentEnum", {{
      {E::left, "left"},
      {E::center, "center"},
      {E::right, "right"},
  }}};
}

using GetDocumentFormModelPrintViewFieldsAlignmentEnumTypeTransformer = foundation::model::EnumTypeTransformer<GetDocumentFormModelPrintViewFieldsAlignmentEnum>;

// Here enumerator names and strings match exactly, including the camel case of dashDot and
// dashDotDot. The string still comes from the table, so renaming an enumerator alone does not
// change its string form.
enum class GetDocumentFormModelPrintViewFieldsLineStyleEnum { solid, dash, dot, dashDot, dashDotDot };

constexpr auto enumTable(GetDocumentFormModelPrintViewFieldsLineStyleEnum) {
  using E = GetDocumentFormModelPrintViewFieldsLineStyleEnum;
  return foundation::model::EnumTable<E, 5>{"GetDocumentFormModelPrintViewFieldsLineStyleEnum", {{
      {E::solid, "solid"},
      {E::dash, "dash"},
      {E::dot, "dot"},
      {E::dashDot, "dashDot"},
      {E::dashDotDot, "dashDotDot"},
  }}};
}

using GetDocumentFormModelPrintViewFieldsLineStyleEnumTypeTransformer = foundation::model::EnumTypeTransformer<GetDocumentFormModelPrintViewFieldsLineStyleEnum>;

// Orientation and position are separate optional members, so nothing here stops both being set on
// one field, or either being set while line is false or empty.
enum class GetDocumentFormModelPrintViewFieldsLineOrientationEnum { horizontal, vertical };

constexpr auto enumTable(GetDocumentFormModelPrintViewFieldsLineOrientationEnum) {
  using E = GetDocumentFormModelPrintViewFieldsLineOrientationEnum;
  return foundation::model::EnumTable<E, 2>{"GetDocumentFormModelPrintViewFieldsLineOrientationEnum", {{
      {E::horizontal, "horizontal"},
      {E::vertical, "vertical"},
  }}};
}

using GetDocumentFormModelPrintViewFieldsLineOrientationEnumTypeTransformer = foundation::model::EnumTypeTransformer<GetDocumentFormModelPrintViewFieldsLineOrientationEnum>;

enum class GetDocumentFormModelPrintViewFieldsLinePositionEnum { top, bottom };

constexpr auto enumTable(GetDocumentFormModelPrintViewFieldsLinePositionEnum) {
  using E = GetDocumentFormModelPrintViewFieldsLinePositionEnum;
  return foundation::model::EnumTable<E, 2>{"GetDocumentFormModelPrintViewFieldsLinePositionEnum", {{
      {E::top, "top"},
      {E::bottom, "bottom"},
  }}};
}

using GetDocumentFormModelPrintViewFieldsLinePositionEnumTypeTransformer = foundation::model::EnumTypeTransformer<GetDocumentFormModelPrintViewFieldsLinePositionEnum>;

struct GetDocumentFormModelPrintViewFields {
  std::optional<int64_t> fieldNumber;
  std::optional<std::string> fieldValue;
  std::optional<bool> fieldHTML;
  // startPos and endPos are independent optionals; no order between them is enforced here, so
  // callers must handle endPos below startPos or only one of the two being present.
  std::optional<int64_t> startPos;
  std::optional<int64_t> endPos;
  std::optional<GetDocumentFormModelPrintViewFieldsAlignmentEnum> alignment;
  std::optional<int64_t> fontSize;
  std::optional<bool> fontBold;
  std::optional<std::string> fontName;
  std::optional<int64_t> fontColor;
  std::optional<bool> editable;
  std::optional<bool> importable;
  // fieldID is a string, unlike the numeric fieldNumber; the two sit side by side and nothing here
  // links them.
  std::optional<std::string> fieldID;
  std::optional<bool> checkbox;
  // line, lineThickness and the three line enums are all separate optionals; the enums can hold
  // values even when line is false.
  std::optional<bool> line;
  std::optional<int64_t> lineThickness;
  std::optional<GetDocumentFormModelPrintViewFieldsLineStyleEnum> lineStyle;
  std::optional<GetDocumentFormModelPrintViewFieldsLineOrientationEnum> lineOrientation;
  std::optional<GetDocumentFormModelPrintViewFieldsLinePositionEnum> linePosition;

  static constexpr std::string_view className = "GetDocumentFormModelPrintViewFields";
  // Keys repeat the member names letter for letter, including the capitals in fieldHTML and
  // fieldID; renaming a member must leave its key string unchanged unless the JSON name changes
  // too.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("fieldNumber", &GetDocumentFormModelPrintViewFields::fieldNumber),
        fm::optional("fieldValue", &GetDocumentFormModelPrintViewFields::fieldValue),
        fm::optional("fieldHTML", &GetDocumentFormModelPrintViewFields::fieldHTML),
        fm::optional("startPos", &GetDocumentFormModelPrintViewFields::startPos),
        fm::optional("endPos", &GetDocumentFormModelPrintViewFields::endPos),
        fm::optional("alignment", &GetDocumentFormModelPrintViewFields::alignment),
        fm::optional("fontSize", &GetDocumentFormModelPrintViewFields::fontSize),
        fm::optional("fontBold", &GetDocumentFormModelPrintViewFields::fontBold),
        fm::optional("fontName", &GetDocumentFormModelPrintViewFields::fontName),
        fm::optional("fontColor", &GetDocumentFormModelPrintViewFields::fontColor),
        fm::optional("editable", &GetDocumentFormModelPrintViewFields::editable),
        fm::optional("importable", &GetDocumentFormModelPrintViewFields::importable),
        fm::optional("fieldID", &GetDocumentFormModelPrintViewFields::fieldID),
        fm::optional("checkbox", &GetDocumentFormModelPrintViewFields::checkbox),
        fm::optional("line", &GetDocumentFormModelPrintViewFields::line),
        fm::optional("lineThickness", &GetDocumentFormModelPrintViewFields::lineThickness),
        fm::optional("lineStyle", &GetDocumentFormModelPrintViewFields::lineStyle),
        fm::optional("lineOrientation", &GetDocumentFormModelPrintViewFields::lineOrientation),
        fm::optional("linePosition", &GetDocumentFormModelPrintViewFields::linePosition)};
  }

  WD_MODEL_OPERATIONS(GetDocumentFormModelPrintViewFields)
};

}  // namespace wd_api_v1
