/*
 * Bundles two lists for a document form: editable field values and images. Both are plain vectors
 * registered with fm::list, and either may be empty on its own, for example images present with no
 * field values.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/patch_document_form_model_editable_fields_values.h"
#include "wd_api_v0/model/patch_document_form_model_images.h"

namespace wd_api_v0 {

struct PatchDocumentFormModel {
  std::vector<PatchDocumentFormModelEditableFieldsValues> editableFieldsValues;
  std::vector<PatchDocumentFormModelImages> images;

  static constexpr std::string_view className = "PatchDocumentFormModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::list("editableFieldsValues", &PatchDocumentFormModel::editableFieldsValues),
                      fm::list("images", &PatchDocumentFormModel::images)};
  }

  WD_MODEL_OPERATIONS(PatchDocumentFormModel)
};

}  // namespace wd_api_v0
