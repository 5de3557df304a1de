/*
 * Holds one image placed on a document form: its encoded data as a string, a position and size
 * given as doubles, and a page number. Every member is optional, and fieldTable pairs each member
 * with the JSON key of the same name. Adding a member means adding both the field and a matching
 * fieldTable entry.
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

struct GetDocumentFormModelImage {
  std::optional<std::string> encodedImage;
  std::optional<double> positionX;
  std::optional<double> positionY;
  std::optional<double> width;
  std::optional<double> height;
  std::optional<int64_t> page;

  static constexpr std::string_view className = "GetDocumentFormModelImage";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("encodedImage", &GetDocumentFormModelImage::encodedImage),
        fm::optional("positionX", &GetDocumentFormModelImage::positionX),
        fm::optional("positionY", &GetDocumentFormModelImage::positionY),
        fm::optional("width", &GetDocumentFormModelImage::width),
        fm::optional("height", &GetDocumentFormModelImage::height),
        fm::optional("page", &GetDocumentFormModelImage::page)};
  }

  WD_MODEL_OPERATIONS(GetDocumentFormModelImage)
};

}  // namespace wd_api_v1
