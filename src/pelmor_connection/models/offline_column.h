#pragma once
// Reading the converted text columns of the offline database: SQL NULL and the stored text "null" are no
// value, nested records and lists are stored as their JSON text. Include only in converter .cpp files.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/json_value.h"

namespace pelmor_connection {

// Nothing for SQL NULL (nothing) and for the exact text "null"; otherwise the stored text.
inline std::optional<std::string_view> offlineColumnText(std::optional<std::string_view> stored) {
  if (!stored || *stored == "null") return std::nullopt;
  return stored;
}

// The record stored as the JSON text of an object. Throws FormatException for text that is no JSON,
// TypeError for JSON that is no object, and whatever the record's reader throws.
template <class Record>
Record offlineColumnRecord(std::string_view text) {
  const foundation::Json value = foundation::parseJsonText(text);
  if (!value.is_object()) {
    throw foundation::TypeError(std::string(Record::Fields::className) +
                                " column: expected a JSON object, got " + value.type_name());
  }
  return Record::fromJson(value);
}

// The records stored as the JSON text of an array of objects, in array order. Throws as
// offlineColumnRecord, and TypeError for JSON that is no array.
template <class Record>
std::vector<Record> offlineColumnRecordList(std::string_view text) {
  const foundation::Json value = foundation::parseJsonText(text);
  if (!value.is_array()) {
    throw foundation::TypeError(std::string(Record::Fields::className) +
                                " column: expected a JSON array, got " + value.type_name());
  }
  std::vector<Record> records;
  records.reserve(value.size());
  for (const auto& element : value) {
    if (!element.is_object()) {
      throw foundation::TypeError(std::string(Record::Fields::className) +
                                  " column: expected JSON objects, got " + element.type_name());
    }
    records.push_back(Record::fromJson(element));
  }
  return records;
}

}  // namespace pelmor_connection
