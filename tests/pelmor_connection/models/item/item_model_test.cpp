// Items of the offline items table: the record, its type and the "record_type" column.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

#include "pelmor_connection/models/item/enums/item_type_enum_type_converter.h"
#include "pelmor_connection/models/item/model/item_model.h"

using foundation::Json;
using namespace pelmor_connection;

namespace {

// fromSql accepts only the exact lower-case names. SQL NULL, the text "null" in either case, an
// unknown name, a capitalised name and empty text all read as no type rather than an error.
TEST(ItemTypeColumn, NamesGiveTypesAndEverythingElseNull) {
  // The converter is declared constexpr, so it must be constructible in a constant expression.
  constexpr ItemTypeDBTypeConverter column;
  EXPECT_EQ(column.fromSql("set"), ItemType::set);
  EXPECT_EQ(column.fromSql("item"), ItemType::item);
  EXPECT_EQ(column.fromSql("description"), ItemType::description);
  for (std::optional<std::string_view> stored :
       {std::optional<std::string_view>(), std::optional<std::string_view>("null"),
        std::optional<std::string_view>("NULL"), std::optional<std::string_view>("article"),
        std::optional<std::string_view>("Set"), std::optional<std::string_view>("")}) {
    // value_or gives the empty optional a readable label in the failure message.
    EXPECT_EQ(column.fromSql(stored), std::nullopt) << stored.value_or("<SQL NULL>");
  }
  // getItemType passes a missing value through as missing.
  EXPECT_EQ(ItemTypeConverter::getItemType(std::nullopt), std::nullopt);
}

TEST(ItemModelRecord, WritesEveryMemberAndPrintsByName) {
  const ItemModel bare({.key = "A1"});
  // toJson writes all eight keys and gives null to each unset member rather than leaving the key
  // out.
  EXPECT_EQ(bare.toJson(), Json::parse(R"({"key":"A1","recordType":null,"unit":null,"price":null,)"
                                       R"("description":null,"currency":null,"referenceNumber":null,)"
                                       R"("favourite":null})"));
  const ItemModel full({.key = "A1",
                        .recordType = ItemType::set,
                        .unit = "Stk",
                        .price = 9.5,
                        .description = "Filterset",
                        .currency = "EUR",
                        .referenceNumber = "R7",
                        .favourite = false});
  // recordType is written as its wire name "set", the price as a number and favourite as a JSON
  // boolean.
  EXPECT_EQ(full.toJson(), Json::parse(R"({"key":"A1","recordType":"set","unit":"Stk","price":9.5,)"
                                       R"("description":"Filterset","currency":"EUR","referenceNumber":"R7",)"
                                       R"("favourite":false})"));
  // The text form prints the type as ItemType.set, the double as 9.5 and the boolean as false, in
  // member order.
  EXPECT_EQ(full.toString(),
            "ItemModel(key: A1, recordType: ItemType.set, unit: Stk, price: 9.5, description: Filterset, "
            "currency: EUR, referenceNumber: R7, favourite: false)");
  // rfind at position 0 tests for a prefix. An unset recordType prints as null.
  EXPECT_EQ(bare.toString().rfind("ItemModel(key: A1, recordType: null, ", 0), 0u);

  const ItemModel same({.key = "A1",
                        .recordType = ItemType::set,
                        .unit = "Stk",
                        .price = 9.5,
                        .description = "Filterset",
                        .currency = "EUR",
                        .referenceNumber = "R7",
                        .favourite = false});
  // Records built from equal members compare equal and hash equal, which any hashed use of them
  // needs.
  EXPECT_EQ(same, full);
  EXPECT_EQ(same.hashCode(), full.hashCode());
  // Differing only in unset members is enough to make two records unequal.
  EXPECT_FALSE(bare == full);
}

}  // namespace
