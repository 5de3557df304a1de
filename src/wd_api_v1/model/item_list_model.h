/*
 * Holds a list of ItemModel entries with count and totalCount, both required and both starting at
 * 0. items is a plain vector registered through fm::list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/item_model.h"

namespace wd_api_v1 {

struct ItemListModel {
  std::vector<ItemModel> items;
  // count and totalCount are independent; nothing checks count against items.size() or against
  // totalCount.
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "ItemListModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("items", &ItemListModel::items),
        fm::required("count", &ItemListModel::count),
        fm::required("totalCount", &ItemListModel::totalCount)};
  }

  WD_MODEL_OPERATIONS(ItemListModel)
};

}  // namespace wd_api_v1
