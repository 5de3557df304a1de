/*
 * Reads the offline record_type column: offlineColumnText first maps SQL NULL and "null" to
 * nothing, then the text is looked up as an ItemType name.
 */
#include "pelmor_connection/models/item/enums/item_type_enum_type_converter.h"

#include "pelmor_connection/models/offline_column.h"

namespace pelmor_connection {

std::optional<ItemType> ItemTypeDBTypeConverter::fromSql(std::optional<std::string_view> stored) const {
  return ItemTypeConverter::getItemType(offlineColumnText(stored));
}

}  // namespace pelmor_connection
