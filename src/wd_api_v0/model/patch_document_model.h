/*
 * Holds a single optional integer, externalState, under a key of the same name. A
 * default-constructed object therefore carries no value.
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

struct PatchDocumentModel {
  std::optional<int64_t> externalState;

  static constexpr std::string_view className = "PatchDocumentModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("externalState", &PatchDocumentModel::externalState)};
  }

  WD_MODEL_OPERATIONS(PatchDocumentModel)
};

}  // namespace wd_api_v0
