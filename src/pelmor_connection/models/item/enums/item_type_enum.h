#pragma once

#include <optional>
#include <string_view>

#include "foundation/model_fields.h"

namespace pelmor_connection {

// The kind of an item (an article).
enum class ItemType { item, set, description };

constexpr auto enumTable(ItemType) {
  using E = ItemType;
  return foundation::model::EnumTable<E, 3>{
      "ItemType", {{{E::item, "item"}, {E::set, "set"}, {E::description, "description"}}}};
}

class ItemTypeConverter {
 public:
  ItemTypeConverter() = delete;

  // The type of that name (exact, case-sensitive); nothing for any other text and for nothing.
  static std::optional<ItemType> getItemType(std::optional<std::string_view> text);
};

}  // namespace pelmor_connection
