/*
 * Describes one section of a print view with two optional integer codes and the ordered rows that
 * belong to it. It sits between GetDocumentFormModelPrintView, which lists sections, and
 * GetDocumentFormModelPrintViewRow, which it includes for its row list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/get_document_form_model_print_view_row.h"

namespace wd_api_v0 {

struct GetDocumentFormModelPrintViewSection {
  // sectionType and sectionAllocation are raw integers, unlike the enum-typed field alignment. Any
  // set of allowed codes is therefore not checked by this struct.
  std::optional<int64_t> sectionType;
  std::optional<int64_t> sectionAllocation;
  std::vector<GetDocumentFormModelPrintViewRow> row;

  static constexpr std::string_view className = "GetDocumentFormModelPrintViewSection";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("sectionType", &GetDocumentFormModelPrintViewSection::sectionType),
        fm::optional("sectionAllocation", &GetDocumentFormModelPrintViewSection::sectionAllocation),
        fm::list("row", &GetDocumentFormModelPrintViewSection::row)};
  }

  WD_MODEL_OPERATIONS(GetDocumentFormModelPrintViewSection)
};

}  // namespace wd_api_v0
