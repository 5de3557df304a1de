/*
 * Describes one item: a key, an item type of item, set or description, a unit, a sell price,
 * description text, a currency, a reference number and a favourite flag. Every member is optional.
 * itemType maps through its enumTable to strings spelled the same as its enumerators.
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

// The enumerator description shares its name with ItemModel's description member, but the two are
// unrelated: one is an item type, the other free text.
enum class ItemModelItemTypeEnum { item, set, description };

constexpr auto enumTable(ItemModelItemTypeEnum) {
  using E = ItemModelItemTypeEnum;
  return foundation::model::EnumTable<E, 3>{"ItemModelItemTypeEnum", {{
      {E::item, "item"},
      {E::set, "set"},
      {E::description, "description"},
  }}};
}

using ItemModelItemTypeEnumTypeTransformer = foundation::model::EnumTypeTransformer<ItemModelItemTypeEnum>;

struct ItemModel {
  std::optional<std::string> key;
  std::optional<ItemModelItemTypeEnum> itemType;
  std::optional<std::string> unit;
  // sellPrice is a double whose currency sits in the separate currency string; nothing here ties
  // the two together.
  std::optional<double> sellPrice;
  std::optional<std::string> description;
  std::optional<std::string> currency;
  std::optional<std::string> referenceNumber;
  std::optional<bool> favourite;

  static constexpr std::string_view className = "ItemModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("key", &ItemModel::key),
        fm::optional("itemType", &ItemModel::itemType),
        fm::optional("unit", &ItemModel::unit),
        fm::optional("sellPrice", &ItemModel::sellPrice),
        fm::optional("description", &ItemModel::description),
        fm::optional("currency", &ItemModel::currency),
        fm::optional("referenceNumber", &ItemModel::referenceNumber),
        fm::optional("favourite", &ItemModel::favourite)};
  }

  WD_MODEL_OPERATIONS(ItemModel)
};

}  // namespace wd_api_v1
