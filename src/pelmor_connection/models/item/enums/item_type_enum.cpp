/*
 * Turns optional text into an ItemType, returning nothing before any lookup when no text is given.
 */
#include "pelmor_connection/models/item/enums/item_type_enum.h"

namespace pelmor_connection {

std::optional<ItemType> ItemTypeConverter::getItemType(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  return foundation::model::enumFromText<ItemType>(*text);
}

}  // namespace pelmor_connection
