/*
 * Describes a response body with two members, a description string and a nested
 * PostExternalDocumentResponseFile, and ties them to JSON keys through fieldTable. Both entries
 * are marked required, and the nested file object carries its own key table.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/post_external_document_response_file.h"

namespace wd_api_v0 {

struct PostExternalDocumentResponse {
  std::string description;
  PostExternalDocumentResponseFile file;

  static constexpr std::string_view className = "PostExternalDocumentResponse";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("description", &PostExternalDocumentResponse::description),
        fm::required("file", &PostExternalDocumentResponse::file)};
  }

  WD_MODEL_OPERATIONS(PostExternalDocumentResponse)
};

}  // namespace wd_api_v0
