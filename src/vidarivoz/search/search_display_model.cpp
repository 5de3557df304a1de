/*
 * Writes a display row to JSON and to a debug text. The database key is always written, as null
 * when absent, but the date key is left out when unset. toString prints "null" for a missing
 * database or date.
 */
#include "vidarivoz/search/search_display_model.h"

#include <nlohmann/json.hpp>

namespace vidarivoz {

foundation::Json SearchDisplayModel::toJson() const {
  foundation::Json json = foundation::Json::object();
  json["key"] = key;
  json["database"] = database ? foundation::Json(*database) : foundation::Json(nullptr);
  json["recordType"] = recordType;
  if (date) json["date"] = date->toUtc().toIso8601String();
  json["line1"] = line1;
  json["line2"] = line2;
  json["line3"] = line3;
  return json;
}

std::string SearchDisplayModel::toString() const {
  return "SearchAllModelValue[key=" + key + ", database=" + database.value_or("null") + ", recordType=" +
         recordType + ", date=" + (date ? date->toString() : std::string("null")) + ", line1=" + line1 +
         ", line2=" + line2 + ", line3=" + line3 + ", ]";
}

}  // namespace vidarivoz
