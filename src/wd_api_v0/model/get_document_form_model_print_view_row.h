/*
 * Describes one row of a print-view section: its height, number, offset and page number as
 * optional integers, plus the fields printed in it. fieldTable registers the four scalars with
 * fm::optional and the field vector with fm::list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/get_document_form_model_print_view_field.h"

namespace wd_api_v0 {

struct GetDocumentFormModelPrintViewRow {
  std::optional<int64_t> rowHeight;
  std::optional<int64_t> rowNumber;
  std::optional<int64_t> rowOffset;
  std::optional<int64_t> pageNumber;
  // This is a plain vector, not an optional, so a row without fields is simply an empty list.
  std::vector<GetDocumentFormModelPrintViewField> field;

  static constexpr std::string_view className = "GetDocumentFormModelPrintViewRow";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("rowHeight", &GetDocumentFormModelPrintViewRow::rowHeight),
                      fm::optional("rowNumber", &GetDocumentFormModelPrintViewRow::rowNumber),
                      fm::optional("rowOffset", &GetDocumentFormModelPrintViewRow::rowOffset),
                      fm::optional("pageNumber", &GetDocumentFormModelPrintViewRow::pageNumber),
                      fm::list("field", &GetDocumentFormModelPrintViewRow::field)};
  }

  WD_MODEL_OPERATIONS(GetDocumentFormModelPrintViewRow)
};

}  // namespace wd_api_v0
