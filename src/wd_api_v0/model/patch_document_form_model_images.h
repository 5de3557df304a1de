/*
 * Describes one image for a document form with the same six optional members and keys as
 * GetDocumentFormModelImages. It is nonetheless a separate type with its own className.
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

struct PatchDocumentFormModelImages {
  std::optional<std::string> encodedImage;
  std::optional<foundation::ParsedNumber> positionX;
  std::optional<foundation::ParsedNumber> positionY;
  std::optional<foundation::ParsedNumber> width;
  // The spelling hight appears in both the member and the key string, as in
  // GetDocumentFormModelImages. fieldTable pairs the member with that literal, so the string must
  // stay as written.
  std::optional<foundation::ParsedNumber> hight;
  std::optional<foundation::ParsedNumber> page;

  static constexpr std::string_view className = "PatchDocumentFormModelImages";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("encodedImage", &PatchDocumentFormModelImages::encodedImage),
                      fm::optional("positionX", &PatchDocumentFormModelImages::positionX),
                      fm::optional("positionY", &PatchDocumentFormModelImages::positionY),
                      fm::optional("width", &PatchDocumentFormModelImages::width),
                      fm::optional("hight", &PatchDocumentFormModelImages::hight),
                      fm::optional("page", &PatchDocumentFormModelImages::page)};
  }

  WD_MODEL_OPERATIONS(PatchDocumentFormModelImages)
};

}  // namespace wd_api_v0
