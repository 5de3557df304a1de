#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/get_document_form_model_editable_fields_values.h"
#include "wd_api_v0/model/get_document_form_model_images.h"
#include "wd_api_v0/model/get_document_form_model_print_view.h"

namespace wd_api_v0 {

// Carries a document form: an optional document number, an optional print view, the editable field
// values and the images. Single values use fm::optional and the two vectors use fm::list, so in
// the struct an absent list and an empty one look the same.
struct GetDocumentFormModel {
  std::optional<std::string> documentNumber;
  // printView is a nested GetDocumentFormModelPrintView, held in a std::optional so that a form
  // may lack it.
  std::optional<GetDocumentFormModelPrintView> printView;
  std::vector<GetDocumentFormModelEditableFieldsValues> editableFieldsValues;
  std::vector<GetDocumentFormModelImages> images;

  static constexpr std::string_view className = "GetDocumentFormModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("documentNumber", &GetDocumentFormModel::documentNumber),
                      fm::optional("printView", &GetDocumentFormModel::printView),
                      fm::list("editableFieldsValues", &GetDocumentFormModel::editableFieldsValues),
                      fm::list("images", &GetDocumentFormModel::images)};
  }

  WD_MODEL_OPERATIONS(GetDocumentFormModel)
};

}  // namespace wd_api_v0
