/*
 * Names the item fields and maps each one to its app name and its path in the v1 and v0 item
 * schemas, through a FieldEnumTable tied to Model::item. enumTable reuses the names from that
 * table, and ItemFieldConverter takes its conversions from FieldConverter<ItemField>. Only two
 * paths differ between versions: price is "sellPrice" in v1 and "price" in v0, and itemType is
 * "itemType" in v1 and "recordType" in v0.
 */
#pragma once

#include "pelmor_connection/models/model_enum.h"

namespace pelmor_connection {

// The fields of an item (an article).
enum class ItemField { key, itemType, unit, price, description, currency, referenceNumber, favourite };

// clang-format off
constexpr auto fieldEnumTable(ItemField) {
  using F = ItemField;
  // The count 8 equals the number of rows. The empty braces value-initialise the options, whereas
  // Model's own table sets them explicitly.
  return FieldEnumTable<F, 8>{"ItemField", Model::item, {}, {{
      // value              name               v1 path            v0 path
      {F::key,              "key",             "key",             "key"},
      {F::itemType,         "itemType",        "itemType",        "recordType"},
      {F::unit,             "unit",            "unit",            "unit"},
      {F::price,            "price",           "sellPrice",       "price"},
      {F::description,      "description",     "description",     "description"},
      {F::currency,         "currency",        "currency",        "currency"},
      {F::referenceNumber,  "referenceNumber", "referenceNumber", "referenceNumber"},
      {F::favourite,        "favourite",       "favourite",       "favourite"},
  }}};
}
// clang-format on
constexpr auto enumTable(ItemField field) { return fieldEnumNames(field); }

// Adds nothing to FieldConverter<ItemField>; it only gives the item field conversions a named
// type.
class ItemFieldConverter : public FieldConverter<ItemField> {};

}  // namespace pelmor_connection
