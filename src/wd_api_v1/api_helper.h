#pragma once
// Query parameters and the text form of operation arguments.

#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/model_fields.h"

namespace wd_api_v1 {

class QueryParam {
 public:
  QueryParam(std::string name, std::string value) : _name(std::move(name)), _value(std::move(value)) {}
  const std::string& name() const { return _name; }
  const std::string& value() const { return _value; }
  // Both encoded as query components, joined by "=".
  std::string toString() const;
  bool operator==(const QueryParam&) const = default;

 private:
  std::string _name;
  std::string _value;
};


std::string parameterToString(std::string_view value);
std::string parameterToString(const foundation::DateTime& value);
std::string parameterToString(bool value);
std::string parameterToString(double value);

inline std::string parameterToString(const std::string& value) { return value; }
inline std::string parameterToString(const char* value) { return value; }

template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string parameterToString(T value) {
  return std::to_string(value);
}

// Enums travel as their wire value.
template <foundation::model::TabledEnum T>
std::string parameterToString(T value) {
  return std::string(foundation::model::wireValue(value));
}

template <class T>
std::string parameterToString(const std::optional<T>& value) {
  return value ? parameterToString(*value) : std::string();
}

// Separator of a collection format; "multi" is handled by the caller.
std::string_view collectionSeparator(std::string_view collectionFormat);

template <class T>
concept ParamCollection = std::ranges::range<T> && !std::convertible_to<T, std::string_view>;

// One parameter for a single value; for a collection one per element ("multi") or one joined by the
// format's separator (csv ",", ssv " ", tsv "\t", pipes "|", anything else ",").
template <class T>
std::vector<QueryParam> _queryParams(std::string_view collectionFormat, const std::string& name, const T& value) {
  std::vector<QueryParam> params;
  if constexpr (ParamCollection<T>) {
    if (collectionFormat == "multi") {
      for (const auto& element : value) params.emplace_back(name, parameterToString(element));
      return params;
    }
    const std::string_view separator = collectionSeparator(collectionFormat);
    std::string joined;
    bool first = true;
    for (const auto& element : value) {
      if (!first) joined += separator;
      first = false;
      joined += parameterToString(element);
    }
    params.emplace_back(name, std::move(joined));
  } else {
    params.emplace_back(name, parameterToString(value));
  }
  return params;
}

// An optional collection argument of an operation; a set gives the same query text as a list of its elements.
using TextCollection = std::optional<std::vector<std::string>>;

// "?" and the parameters joined by "&", or "" for an empty list.
std::string queryText(const std::vector<QueryParam>& params);

}  // namespace wd_api_v1
