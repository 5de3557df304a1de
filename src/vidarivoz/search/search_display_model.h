#pragma once
// One row of a search-result list, ready to show.

#include <optional>
#include <string>

#include "foundation/date_time.h"
#include "foundation/json_value.h"

namespace vidarivoz {

struct SearchDisplayModel {
  std::string key;
  std::optional<std::string> database;  // none for an empty hit
  std::string recordType;
  std::optional<foundation::DateTime> date;
  std::string line1;
  std::string line2;
  std::string line3;

  bool operator==(const SearchDisplayModel&) const = default;

  // "key", "database", "recordType", "date" (only when set: ISO 8601 in UTC), "line1", "line2", "line3".
  foundation::Json toJson() const;
  // "SearchAllModelValue[key=..., database=..., recordType=..., date=..., line1=..., line2=..., line3=..., ]"
  std::string toString() const;
};

}  // namespace vidarivoz
