/*
 * Declares the post address nested in a search document entry. It holds one optional line1 string,
 * which fieldTable lists under the same wire name, and it gets the shared model operations.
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

struct SearchDocumentModelPostAddress {
  std::optional<std::string> line1;

  static constexpr std::string_view className = "SearchDocumentModelPostAddress";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("line1", &SearchDocumentModelPostAddress::line1)};
  }

  WD_MODEL_OPERATIONS(SearchDocumentModelPostAddress)
};

}  // namespace wd_api_v1
