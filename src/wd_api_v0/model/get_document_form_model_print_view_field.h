/*
 * Defines one printable field of a print-view row: its value, position span, alignment, font,
 * editing flags and an optional drawn line. Three small enums for alignment, line orientation and
 * line position each get a constexpr enumTable overload, which pairs every enumerator with its
 * string. Each enum also gets a transformer alias built on EnumTypeTransformer. The field struct
 * then registers its nineteen members in fieldTable, and three of those members are typed with
 * these enums.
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

enum class GetDocumentFormModelPrintViewFieldAlignmentEnum { left, center, right };

// The enum parameter is unnamed and serves only to select this overload by type, so a call passing
// any value of this enum resolves here. The 3 in EnumTable<E, 3> counts the pairs listed below.
// Adding an enumerator therefore needs both a new pair and a larger count.
constexpr auto enumTable(GetDocumentFormModelPrintViewFieldAlignmentEnum) {
  using E = GetDocumentFormModelPrintViewFieldAlignmentEnum;
  // The first string names the enum type as a whole and is separate from the per-value strings
  // that follow.
  return foundation::model::EnumTable<E, 3>{"GetDocumentFormModelPrintViewFieldAlignmentEnum",
                                            {{
                                                {E::left, "left"},
                                                {E::center, "center"},
                                                {E::right, "right"},
                                            }}};
}

using GetDocumentFormModelPrintViewFieldAlignmentEnumTypeTransformer =
    foundation::model::EnumTypeTransformer<GetDocumentFormModelPrintViewFieldAlignmentEnum>;

enum class GetDocumentFormModelPrintViewFieldLineOrientationEnum { horizontal, vertical };

// Same pattern as the alignment table, with two pairs that match the count of 2.
constexpr auto enumTable(GetDocumentFormModelPrintViewFieldLineOrientationEnum) {
  using E = GetDocumentFormModelPrintViewFieldLineOrientationEnum;
  return foundation::model::EnumTable<E, 2>{"GetDocumentFormModelPrintViewFieldLineOrientationEnum",
                                            {{
                                                {E::horizontal, "horizontal"},
                                                {E::vertical, "vertical"},
                                            }}};
}

using GetDocumentFormModelPrintViewFieldLineOrientationEnumTypeTransformer =
    foundation::model::EnumTypeTransformer<GetDocumentFormModelPrintViewFieldLineOrientationEnum>;

enum class GetDocumentFormModelPrintViewFieldLinePositionEnum { top, bottom };

constexpr auto enumTable(GetDocumentFormModelPrintViewFieldLinePositionEnum) {
  using E = GetDocumentFormModelPrintViewFieldLinePositionEnum;
  return foundation::model::EnumTable<E, 2>{"GetDocumentFormModelPrintViewFieldLinePositionEnum",
                                            {{
                                                {E::top, "top"},
                                                {E::bottom, "bottom"},
                                            }}};
}

using GetDocumentFormModelPrintViewFieldLinePositionEnumTypeTransformer =
    foundation::model::EnumTypeTransformer<GetDocumentFormModelPrintViewFieldLinePositionEnum>;

// Every member is optional, so a default-constructed field carries no values at all. Readers must
// check has_value before using any position, font or flag member.
struct GetDocumentFormModelPrintViewField {
  std::optional<int64_t> fieldNumber;
  std::optional<std::string> fieldValue;
  std::optional<bool> fieldHTML;
  // startPos and endPos are independent integers, and this struct does not require startPos to be
  // at most endPos.
  std::optional<int64_t> startPos;
  std::optional<int64_t> endPos;
  std::optional<GetDocumentFormModelPrintViewFieldAlignmentEnum> alignment;
  std::optional<int64_t> fontSize;
  std::optional<bool> fontBold;
  std::optional<std::string> fontName;
  // fontColor is held as a single 64-bit integer rather than separate channels.
  std::optional<int64_t> fontColor;
  std::optional<bool> editable;
  std::optional<bool> importable;
  std::optional<std::string> fieldID;
  std::optional<bool> checkbox;
  // line, lineThickness, lineStyle, lineOrientation and linePosition together describe a drawn
  // line. Each one is optional on its own, so a line flag may arrive without any of its style
  // values.
  std::optional<bool> line;
  std::optional<int64_t> lineThickness;
  std::optional<int64_t> lineStyle;
  std::optional<GetDocumentFormModelPrintViewFieldLineOrientationEnum> lineOrientation;
  std::optional<GetDocumentFormModelPrintViewFieldLinePositionEnum> linePosition;

  static constexpr std::string_view className = "GetDocumentFormModelPrintViewField";
  // Entries follow declaration order. The three enum-typed members use the same fm::optional call
  // as the plain members, with no enum-specific wrapper in this table.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("fieldNumber", &GetDocumentFormModelPrintViewField::fieldNumber),
                      fm::optional("fieldValue", &GetDocumentFormModelPrintViewField::fieldValue),
                      fm::optional("fieldHTML", &GetDocumentFormModelPrintViewField::fieldHTML),
                      fm::optional("startPos", &GetDocumentFormModelPrintViewField::startPos),
                      fm::optional("endPos", &GetDocumentFormModelPrintViewField::endPos),
                      fm::optional("alignment", &GetDocumentFormModelPrintViewField::alignment),
                      fm::optional("fontSize", &GetDocumentFormModelPrintViewField::fontSize),
                      fm::optional("fontBold", &GetDocumentFormModelPrintViewField::fontBold),
                      fm::optional("fontName", &GetDocumentFormModelPrintViewField::fontName),
                      fm::optional("fontColor", &GetDocumentFormModelPrintViewField::fontColor),
                      fm::optional("editable", &GetDocumentFormModelPrintViewField::editable),
                      fm::optional("importable", &GetDocumentFormModelPrintViewField::importable),
                      fm::optional("fieldID", &GetDocumentFormModelPrintViewField::fieldID),
                      fm::optional("checkbox", &GetDocumentFormModelPrintViewField::checkbox),
                      fm::optional("line", &GetDocumentFormModelPrintViewField::line),
                      fm::optional("lineThickness", &GetDocumentFormModelPrintViewField::lineThickness),
                      fm::optional("lineStyle", &GetDocumentFormModelPrintViewField::lineStyle),
                      fm::optional("lineOrientation", &GetDocumentFormModelPrintViewField::lineOrientation),
                      fm::optional("linePosition", &GetDocumentFormModelPrintViewField::linePosition)};
  }

  WD_MODEL_OPERATIONS(GetDocumentFormModelPrintViewField)
};

}  // namespace wd_api_v0
