/*
 * Holds one entry of a KeysModel list: a single optional string stored under the key value. An
 * entry may therefore arrive without any value.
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

struct KeysModelList {
  std::optional<std::string> value;

  static constexpr std::string_view className = "KeysModelList";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("value", &KeysModelList::value)};
  }

  WD_MODEL_OPERATIONS(KeysModelList)
};

}  // namespace wd_api_v0
