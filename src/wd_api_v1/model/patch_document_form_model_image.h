/*
 * Carries one image for a document form patch: a required encodedImage string with an optional
 * position, size and page number.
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

struct PatchDocumentFormModelImage {
  // This is the only required field. The five layout members may each be left empty on their own.
  std::string encodedImage;
  std::optional<double> positionX;
  std::optional<double> positionY;
  std::optional<double> width;
  std::optional<double> height;
  // page is a 64-bit integer, while the four geometry members are doubles. Positions and sizes can
  // therefore be fractional, but page numbers are whole.
  std::optional<int64_t> page;

  static constexpr std::string_view className = "PatchDocumentFormModelImage";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("encodedImage", &PatchDocumentFormModelImage::encodedImage),
        fm::optional("positionX", &PatchDocumentFormModelImage::positionX),
        fm::optional("positionY", &PatchDocumentFormModelImage::positionY),
        fm::optional("width", &PatchDocumentFormModelImage::width),
        fm::optional("height", &PatchDocumentFormModelImage::height),
        fm::optional("page", &PatchDocumentFormModelImage::page)};
  }

  WD_MODEL_OPERATIONS(PatchDocumentFormModelImage)
};

}  // namespace wd_api_v1
