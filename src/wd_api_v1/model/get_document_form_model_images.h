/*
 * Pairs an optional string index with an optional GetDocumentFormModelImage, which nests as a
 * whole object. Both keys are optional, so an entry may carry the index, the image, both or
 * neither.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/get_document_form_model_image.h"

namespace wd_api_v1 {

struct GetDocumentFormModelImages {
  std::optional<std::string> index;
  std::optional<GetDocumentFormModelImage> image;

  static constexpr std::string_view className = "GetDocumentFormModelImages";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &GetDocumentFormModelImages::index),
        fm::optional("image", &GetDocumentFormModelImages::image)};
  }

  WD_MODEL_OPERATIONS(GetDocumentFormModelImages)
};

}  // namespace wd_api_v1
