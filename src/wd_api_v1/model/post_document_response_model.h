/*
 * Response to a document post, holding one optional string taken from the key field.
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

struct PostDocumentResponseModel {
  // Because key is optional, a response without a key still fits this type. Check that it is
  // engaged before reading it.
  std::optional<std::string> key;

  static constexpr std::string_view className = "PostDocumentResponseModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("key", &PostDocumentResponseModel::key)};
  }

  WD_MODEL_OPERATIONS(PostDocumentResponseModel)
};

}  // namespace wd_api_v1
