/*
 * Wraps one PatchDocumentFormModelImage with an index string, pairing the image with a slot key
 * that starts as "<new>".
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/patch_document_form_model_image.h"

namespace wd_api_v1 {

struct PatchDocumentFormModelImages {
  // The initializer repeats the default passed to fm::defaulted below. Change both together so
  // that construction and the field table agree.
  std::string index = "<new>";
  PatchDocumentFormModelImage image;

  static constexpr std::string_view className = "PatchDocumentFormModelImages";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::defaulted("index", &PatchDocumentFormModelImages::index, "<new>"),
        fm::required("image", &PatchDocumentFormModelImages::image)};
  }

  WD_MODEL_OPERATIONS(PatchDocumentFormModelImages)
};

}  // namespace wd_api_v1
