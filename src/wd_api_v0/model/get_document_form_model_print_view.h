/*
 * Holds the page geometry of a form's print view and its ordered sections. Each section holds rows
 * and each row holds fields, which gives a three-level tree below this type. The ten geometry
 * values are optional 64-bit integers. section is a plain vector that fieldTable registers with
 * fm::list instead of fm::optional, so the struct cannot tell an absent list from an empty one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/get_document_form_model_print_view_section.h"

namespace wd_api_v0 {

struct GetDocumentFormModelPrintView {
  // Margins and unprintable areas come in left, right, top and bottom pairs. The integer unit is
  // stored as received and nothing here converts it or checks it against viewWidth or viewHeight.
  std::optional<int64_t> viewLeftMargin;
  std::optional<int64_t> viewUnprintableLeftArea;
  std::optional<int64_t> viewRightMargin;
  std::optional<int64_t> viewUnprintableRightArea;
  std::optional<int64_t> viewWidth;
  std::optional<int64_t> viewTopMargin;
  std::optional<int64_t> viewUnprintableTopArea;
  std::optional<int64_t> viewBottomMargin;
  std::optional<int64_t> viewUnprintableBottomArea;
  std::optional<int64_t> viewHeight;
  // Sections keep the order they have in the vector.
  std::vector<GetDocumentFormModelPrintViewSection> section;

  static constexpr std::string_view className = "GetDocumentFormModelPrintView";
  // Each tuple entry ties a JSON key string to a pointer to member, in declaration order. If a
  // member is renamed, only its pointer changes and the key string stays fixed.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("viewLeftMargin", &GetDocumentFormModelPrintView::viewLeftMargin),
        fm::optional("viewUnprintableLeftArea", &GetDocumentFormModelPrintView::viewUnprintableLeftArea),
        fm::optional("viewRightMargin", &GetDocumentFormModelPrintView::viewRightMargin),
        fm::optional("viewUnprintableRightArea", &GetDocumentFormModelPrintView::viewUnprintableRightArea),
        fm::optional("viewWidth", &GetDocumentFormModelPrintView::viewWidth),
        fm::optional("viewTopMargin", &GetDocumentFormModelPrintView::viewTopMargin),
        fm::optional("viewUnprintableTopArea", &GetDocumentFormModelPrintView::viewUnprintableTopArea),
        fm::optional("viewBottomMargin", &GetDocumentFormModelPrintView::viewBottomMargin),
        fm::optional("viewUnprintableBottomArea", &GetDocumentFormModelPrintView::viewUnprintableBottomArea),
        fm::optional("viewHeight", &GetDocumentFormModelPrintView::viewHeight),
        fm::list("section", &GetDocumentFormModelPrintView::section)};
  }

  WD_MODEL_OPERATIONS(GetDocumentFormModelPrintView)
};

}  // namespace wd_api_v0
