#pragma once
// Field enumerations and their converters. A field enumeration states one table, one row per value: the
// value, its name, its path in the v1 schema and its path in the v0 schema (empty where that version has
// none). From that table come the enum table of the value names (text form "ItemField.price", JSON by name)
// and the converter's lookups both ways, each map built once, on first use:
//   _apiV1enumsMap / _apiV0enumsMap     path -> value            getFieldV1 / getFieldV0
//   _apiV1StringsMap / _apiV0StringsMap value -> field name      getStringListV1 / getStringListV0
// A path is the dotted path of one leaf of the resource's schema, spelt and cased as the schema spells it;
// a name map holds the same pairs in reverse. The table says which maps its converter has.
//
//   enum class ItemField { key, itemType, price };
//
//   constexpr auto fieldEnumTable(ItemField) {
//     using F = ItemField;
//     return FieldEnumTable<F, 3>{"ItemField", Model::item, {/* path maps only */}, {{
//         // value       name         v1 path      v0 path
//         {F::key,       "key",       "key",       "key"},
//         {F::itemType,  "itemType",  "itemType",  "recordType"},
//         {F::price,     "price",     "sellPrice", "price"},
//     }}};
//   }
//   constexpr auto enumTable(ItemField field) { return fieldEnumNames(field); }
//
//   class ItemFieldConverter : public FieldConverter<ItemField> {};
//
//   ItemFieldConverter::getFieldV1("sellPrice");  // ItemField::price
//   ItemFieldConverter::getFieldV0("sellPrice");  // nothing
//
// {.v1Names = true} adds _apiV1StringsMap and getStringListV1 (likewise v0), {.paths = false} drops the
// path maps; the model (nothing where no rights are read) names the schema through ModelConverter.
// A table in which a value, a name or a path of one version appears twice does not compile.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/model_fields.h"

namespace pelmor_connection {

enum class Model : uint8_t;  // model_enum.h

// Which maps a field converter has.
struct FieldMaps {
  bool paths = true;     // _apiV1enumsMap, _apiV0enumsMap: getFieldV1, getFieldV0
  bool v1Names = false;  // _apiV1StringsMap: getStringListV1
  bool v0Names = false;  // _apiV0StringsMap: getStringListV0
};

template <class E>
struct FieldEnumRow {
  E value;
  std::string_view name;
  std::string_view v1;  // empty: none
  std::string_view v0;  // empty: none
};

template <class E, std::size_t N>
struct FieldEnumTable {
  std::string_view enumName;
  std::optional<Model> model;
  FieldMaps maps;
  std::array<FieldEnumRow<E>, N> rows;
};

namespace field_table_detail {

template <class E, std::size_t N, class Key>
constexpr bool unique(const FieldEnumTable<E, N>& table, Key FieldEnumRow<E>::*key, bool skipEmpty) {
  for (std::size_t i = 0; i < N; ++i) {
    if constexpr (std::is_same_v<Key, std::string_view>) {
      if (skipEmpty && (table.rows[i].*key).empty()) continue;
    }
    for (std::size_t j = i + 1; j < N; ++j) {
      if (table.rows[i].*key == table.rows[j].*key) return false;
    }
  }
  return true;
}

}  // namespace field_table_detail

// The enum table of a field enumeration: its values with their names.
template <class E>
constexpr auto fieldEnumNames(E) {
  constexpr auto table = fieldEnumTable(E{});
  foundation::model::EnumTable<E, table.rows.size()> names{table.enumName, {}};
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    names.entries[i] = {table.rows[i].value, table.rows[i].name};
  }
  return names;
}

// The converter of field enumeration E (static members only); derive the resource's converter from it.
template <class E>
class FieldConverter {
  static constexpr auto table = fieldEnumTable(E{});
  static_assert(field_table_detail::unique(table, &FieldEnumRow<E>::value, false), "a value appears twice");
  static_assert(field_table_detail::unique(table, &FieldEnumRow<E>::name, false), "a name appears twice");
  static_assert(field_table_detail::unique(table, &FieldEnumRow<E>::v1, true), "a v1 path appears twice");
  static_assert(field_table_detail::unique(table, &FieldEnumRow<E>::v0, true), "a v0 path appears twice");

 public:
  using PathMap = std::map<std::string_view, E, std::less<>>;
  using NameMap = std::map<E, std::string_view>;

  FieldConverter() = delete;

  // The value of a path, compared exactly; nothing for a path without an entry.
  static std::optional<E> getFieldV1(std::string_view path) requires(table.maps.paths) {
    return find(_apiV1enumsMap(), path);
  }
  static std::optional<E> getFieldV0(std::string_view path) requires(table.maps.paths) {
    return find(_apiV0enumsMap(), path);
  }

  // The field names of the values, in their order; a value without a name is left out.
  static std::vector<std::string> getStringListV1(const std::vector<E>& fields) requires(table.maps.v1Names) {
    return names(_apiV1StringsMap(), fields);
  }
  static std::vector<std::string> getStringListV0(const std::vector<E>& fields) requires(table.maps.v0Names) {
    return names(_apiV0StringsMap(), fields);
  }

  static const PathMap& _apiV1enumsMap() requires(table.maps.paths) {
    static const PathMap map = pathMap(&FieldEnumRow<E>::v1);
    return map;
  }
  static const PathMap& _apiV0enumsMap() requires(table.maps.paths) {
    static const PathMap map = pathMap(&FieldEnumRow<E>::v0);
    return map;
  }
  static const NameMap& _apiV1StringsMap() requires(table.maps.v1Names) {
    static const NameMap map = nameMap(&FieldEnumRow<E>::v1);
    return map;
  }
  static const NameMap& _apiV0StringsMap() requires(table.maps.v0Names) {
    static const NameMap map = nameMap(&FieldEnumRow<E>::v0);
    return map;
  }

 private:
  static PathMap pathMap(std::string_view FieldEnumRow<E>::*path) {
    PathMap map;
    for (const auto& row : table.rows) {
      if (!(row.*path).empty()) map.emplace(row.*path, row.value);
    }
    return map;
  }

  static NameMap nameMap(std::string_view FieldEnumRow<E>::*name) {
    NameMap map;
    for (const auto& row : table.rows) {
      if (!(row.*name).empty()) map.emplace(row.value, row.*name);
    }
    return map;
  }

  static std::optional<E> find(const PathMap& map, std::string_view path) {
    auto it = map.find(path);
    if (it == map.end()) return std::nullopt;
    return it->second;
  }

  static std::vector<std::string> names(const NameMap& map, const std::vector<E>& fields) {
    std::vector<std::string> texts;
    texts.reserve(fields.size());
    for (E field : fields) {
      auto it = map.find(field);
      if (it != map.end()) texts.emplace_back(it->second);
    }
    return texts;
  }
};

}  // namespace pelmor_connection
