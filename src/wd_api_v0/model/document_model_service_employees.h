/*
 * Describes one employee assigned to a document's service: a key, a leader flag and an integer
 * realization state. All three are optional, so each may be missing on its own. DocumentModel
 * holds a vector of these under serviceEmployees.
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

struct DocumentModelServiceEmployees {
  std::optional<std::string> key;
  std::optional<bool> leader;
  std::optional<int64_t> realizationState;

  static constexpr std::string_view className = "DocumentModelServiceEmployees";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("key", &DocumentModelServiceEmployees::key),
        fm::optional("leader", &DocumentModelServiceEmployees::leader),
        fm::optional("realizationState", &DocumentModelServiceEmployees::realizationState)};
  }

  WD_MODEL_OPERATIONS(DocumentModelServiceEmployees)
};

}  // namespace wd_api_v0
