#pragma once
// Sort enumerations and their converters. A sort enumeration states one table, one row per value: the value,
// its name and its "sort" text in v1 and in v0 (a field path, "." and "asc" or "desc"). From that table come
// the enum table of the value names (text form "AddressSort.keyAsc", JSON by name) and the converter's maps
// value -> text, each built once, on first use:
//   _apiV1stringsMap / _apiV0stringsMap     getStringSetV1 / getStringSetV0
//
//   enum class AddressSort { keyAsc, keyDesc };
//
//   constexpr auto sortEnumTable(AddressSort) {
//     using S = AddressSort;
//     return SortEnumTable<S, 2>{"AddressSort", {{
//         // value      name       v1 text     v0 text
//         {S::keyAsc,   "keyAsc",  "key.asc",  "key.asc"},
//         {S::keyDesc,  "keyDesc", "key.desc", "key.desc"},
//     }}};
//   }
//   constexpr auto enumTable(AddressSort sort) { return sortEnumNames(sort); }
//
//   class AddressSortConverter : public SortConverter<AddressSort> {};
//
// Unlike field paths, two values may share a text; a sort set then sends it once.

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/model_fields.h"

namespace pelmor_connection {

template <class E>
struct SortEnumRow {
  E value;
  std::string_view name;
  std::string_view v1;
  std::string_view v0;
};

template <class E, std::size_t N>
struct SortEnumTable {
  std::string_view enumName;
  std::array<SortEnumRow<E>, N> rows;
};

namespace sort_table_detail {

template <class E, std::size_t N>
constexpr bool complete(const SortEnumTable<E, N>& table) {
  for (std::size_t i = 0; i < N; ++i) {
    if (table.rows[i].name.empty() || table.rows[i].v1.empty() || table.rows[i].v0.empty()) return false;
    for (std::size_t j = i + 1; j < N; ++j) {
      if (table.rows[i].value == table.rows[j].value || table.rows[i].name == table.rows[j].name)
        return false;
    }
  }
  return true;
}

}  // namespace sort_table_detail

// The enum table of a sort enumeration: its values with their names.
template <class E>
constexpr auto sortEnumNames(E) {
  constexpr auto table = sortEnumTable(E{});
  foundation::model::EnumTable<E, table.rows.size()> names{table.enumName, {}};
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    names.entries[i] = {table.rows[i].value, table.rows[i].name};
  }
  return names;
}

// The converter of sort enumeration E (static members only); derive the resource's converter from it.
template <class E>
class SortConverter {
  static constexpr auto table = sortEnumTable(E{});
  static_assert(sort_table_detail::complete(table), "a value or name appears twice, or a text is missing");

 public:
  using TextMap = std::map<E, std::string_view>;

  SortConverter() = delete;

  // The texts of the sorts in their order; a text already given is not repeated.
  static std::vector<std::string> getStringSetV1(const std::vector<E>& sorts) {
    return texts(_apiV1stringsMap(), sorts);
  }
  static std::vector<std::string> getStringSetV0(const std::vector<E>& sorts) {
    return texts(_apiV0stringsMap(), sorts);
  }

  static const TextMap& _apiV1stringsMap() {
    static const TextMap map = textMap(&SortEnumRow<E>::v1);
    return map;
  }
  static const TextMap& _apiV0stringsMap() {
    static const TextMap map = textMap(&SortEnumRow<E>::v0);
    return map;
  }

 private:
  static TextMap textMap(std::string_view SortEnumRow<E>::*text) {
    TextMap map;
    for (const auto& row : table.rows) map.emplace(row.value, row.*text);
    return map;
  }

  static std::vector<std::string> texts(const TextMap& map, const std::vector<E>& sorts) {
    std::vector<std::string> result;
    for (E sort : sorts) {
      auto it = map.find(sort);
      if (it == map.end()) continue;
      bool seen = false;
      for (const auto& text : result) seen = seen || text == it->second;
      if (!seen) result.emplace_back(it->second);
    }
    return result;
  }
};

}  // namespace pelmor_connection
