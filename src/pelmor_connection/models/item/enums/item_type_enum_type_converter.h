#pragma once

#include <optional>
#include <string_view>

#include "pelmor_connection/models/item/enums/item_type_enum.h"

namespace pelmor_connection {

// Column "record_type" of the offline items table: an ItemType name, the text "null" or SQL NULL.
class ItemTypeDBTypeConverter {
 public:
  // Nothing for SQL NULL (nothing), the text "null" and any text that names no type; never throws.
  std::optional<ItemType> fromSql(std::optional<std::string_view> stored) const;
};

}  // namespace pelmor_connection
