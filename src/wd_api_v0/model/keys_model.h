/*
 * Wraps a list of KeysModelList entries under the JSON key list, registered with fm::list. The
 * member is a plain vector, so having no entries leaves it empty.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/keys_model_list.h"

namespace wd_api_v0 {

struct KeysModel {
  std::vector<KeysModelList> list;

  static constexpr std::string_view className = "KeysModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::list("list", &KeysModel::list)};
  }

  WD_MODEL_OPERATIONS(KeysModel)
};

}  // namespace wd_api_v0
