/*
 * Holds one item as a record with a required key and seven optional attributes. Fields is both the
 * constructor argument and the field table: fieldTable marks the key required and the rest
 * optional, in declaration order. Accessors return references into the stored Fields; key()
 * dereferences the Required wrapper, while the other getters leave absence for the caller to
 * handle.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/item/enums/item_type_enum.h"

namespace pelmor_connection {

// One item (article) of the host suite as a row of the offline items table holds it.
class ItemModel {
 public:
  struct Fields {
    foundation::Required<std::string> key;
    // Uses the v0 path name of ItemField::itemType. ItemTypeDBTypeConverter yields this type from
    // the record_type column and gives nothing for unknown text.
    std::optional<ItemType> recordType;
    std::optional<std::string> unit;
    // Stored as a double. The ItemField table maps this field to "sellPrice" in v1 and "price" in
    // v0.
    std::optional<double> price;
    std::optional<std::string> description;
    std::optional<std::string> currency;
    std::optional<std::string> referenceNumber;
    // An absent value is different from false; nothing here defaults it.
    std::optional<bool> favourite;

    static constexpr std::string_view className = "ItemModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("key", &Fields::key),
                        fm::optional("recordType", &Fields::recordType),
                        fm::optional("unit", &Fields::unit),
                        fm::optional("price", &Fields::price),
                        fm::optional("description", &Fields::description),
                        fm::optional("currency", &Fields::currency),
                        fm::optional("referenceNumber", &Fields::referenceNumber),
                        fm::optional("favourite", &Fields::favourite)};
    }
  };

  explicit ItemModel(Fields fields) : _fields(std::move(fields)) {}

  // Dereferences Required with no check of its own; the key is the only field the field table
  // marks required.
  const std::string& key() const { return *_fields.key; }
  const std::optional<ItemType>& recordType() const { return _fields.recordType; }
  const std::optional<std::string>& unit() const { return _fields.unit; }
  const std::optional<double>& price() const { return _fields.price; }
  const std::optional<std::string>& description() const { return _fields.description; }
  const std::optional<std::string>& currency() const { return _fields.currency; }
  const std::optional<std::string>& referenceNumber() const { return _fields.referenceNumber; }
  const std::optional<bool>& favourite() const { return _fields.favourite; }

  WD_APP_RECORD_OPERATIONS(ItemModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
