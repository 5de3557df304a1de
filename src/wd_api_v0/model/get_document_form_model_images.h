/*
 * Describes one image placed on a document form using six optional members. fieldTable pairs each
 * member with its JSON key. The position, size and page values use foundation::ParsedNumber rather
 * than a fixed integer or floating type.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "foundation/parsed_number.h"

namespace wd_api_v0 {

struct GetDocumentFormModelImages {
  std::optional<std::string> encodedImage;
  std::optional<foundation::ParsedNumber> positionX;
  std::optional<foundation::ParsedNumber> positionY;
  std::optional<foundation::ParsedNumber> width;
  // Both the member and its key string are spelled hight. fieldTable pairs the member with that
  // literal key, so renaming the member must leave the string exactly as written.
  std::optional<foundation::ParsedNumber> hight;
  std::optional<foundation::ParsedNumber> page;

  static constexpr std::string_view className = "GetDocumentFormModelImages";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("encodedImage", &GetDocumentFormModelImages::encodedImage),
                      fm::optional("positionX", &GetDocumentFormModelImages::positionX),
                      fm::optional("positionY", &GetDocumentFormModelImages::positionY),
                      fm::optional("width", &GetDocumentFormModelImages::width),
                      fm::optional("hight", &GetDocumentFormModelImages::hight),
                      fm::optional("page", &GetDocumentFormModelImages::page)};
  }

  WD_MODEL_OPERATIONS(GetDocumentFormModelImages)
};

}  // namespace wd_api_v0
