/*
 * Groups print-view fields into one row that also has a height, number, offset and page number,
 * each optional. The fields member is a plain vector registered with fm::list, so it nests
 * GetDocumentFormModelPrintViewFields values, and once stored an absent list looks the same as an
 * empty one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/get_document_form_model_print_view_fields.h"

namespace wd_api_v1 {

struct GetDocumentFormModelPrintViewRows {
  // Row metrics are integers; no units or ranges are checked here.
  std::optional<int64_t> rowHeight;
  std::optional<int64_t> rowNumber;
  std::optional<int64_t> rowOffset;
  std::optional<int64_t> pageNumber;
  std::vector<GetDocumentFormModelPrintViewFields> fields;

  static constexpr std::string_view className = "GetDocumentFormModelPrintViewRows";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("rowHeight", &GetDocumentFormModelPrintViewRows::rowHeight),
        fm::optional("rowNumber", &GetDocumentFormModelPrintViewRows::rowNumber),
        fm::optional("rowOffset", &GetDocumentFormModelPrintViewRows::rowOffset),
        fm::optional("pageNumber", &GetDocumentFormModelPrintViewRows::pageNumber),
        fm::list("fields", &GetDocumentFormModelPrintViewRows::fields)};
  }

  WD_MODEL_OPERATIONS(GetDocumentFormModelPrintViewRows)
};

}  // namespace wd_api_v1
