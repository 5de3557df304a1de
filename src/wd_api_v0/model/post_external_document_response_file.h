/*
 * Holds the file part of that response, a name string and a 64-bit size, both marked required in
 * fieldTable. size starts at 0, so a default-built object has a defined value before it is filled.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v0 {

struct PostExternalDocumentResponseFile {
  std::string originalname;
  int64_t size = 0;

  static constexpr std::string_view className = "PostExternalDocumentResponseFile";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("originalname", &PostExternalDocumentResponseFile::originalname),
        fm::required("size", &PostExternalDocumentResponseFile::size)};
  }

  WD_MODEL_OPERATIONS(PostExternalDocumentResponseFile)
};

}  // namespace wd_api_v0
