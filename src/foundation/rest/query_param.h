#pragma once
// Query parameters and the text form of operation arguments. Each API package derives its own QueryParam
// from QueryParamBase.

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

namespace foundation::rest {

class QueryParamBase {
 public:
  QueryParamBase(std::string name, std::string value) : _name(std::move(name)), _value(std::move(value)) {}
  const std::string& name() const { return _name; }
  const std::string& value() const { return _value; }
  // Both encoded as query components, joined by "=".
  std::string toString() const;
  bool operator==(const QueryParamBase&) const = default;

 private:
  std::string _name;
  std::string _value;
};

// Names every API package takes over as its own (using namespace foundation::rest::common).
inline namespace common {

std::string parameterToString(std::string_view value);
// ISO 8601 as the value holds it: no conversion to UTC, "Z" only for a UTC value.
std::string parameterToString(const foundation::DateTime& value);
std::string parameterToString(bool value);
std::string parameterToString(double value);

inline std::string parameterToString(const std::string& value) { return value; }
inline std::string parameterToString(const char* value) { return value; }

// (A bool takes the overload above.)
template <std::integral T>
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

// An optional collection argument of an operation; a set gives the same query text as a list of its elements.
using TextCollection = std::optional<std::vector<std::string>>;

// "?" and the parameters joined by "&", or "" for an empty list.
template <std::derived_from<QueryParamBase> Param>
std::string queryText(const std::vector<Param>& params) {
  std::string text;
  for (const auto& param : params) {
    text += text.empty() ? "?" : "&";
    text += param.toString();
  }
  return text;
}

}  // namespace common

// One parameter for a single value; for a collection one per element ("multi") or one joined by the
// format's separator (csv ",", ssv " ", tsv "\t", pipes "|", anything else ",").
template <std::derived_from<QueryParamBase> Param, class T>
std::vector<Param> queryParams(std::string_view collectionFormat, const std::string& name, const T& value) {
  std::vector<Param> params;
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

// A package's query parameter: a type of its own (Package is a tag of the package), so the parameters of one
// API version never pass for those of the other.
template <class Package>
class QueryParamOf : public QueryParamBase {
 public:
  using QueryParamBase::QueryParamBase;
};

// A package's _queryParams: queryParams for the package's own query parameter type.
template <std::derived_from<QueryParamBase> Param>
struct QueryParamsOf {
  template <class T>
  std::vector<Param> operator()(std::string_view collectionFormat, const std::string& name,
                                const T& value) const {
    return queryParams<Param>(collectionFormat, name, value);
  }
};

}  // namespace foundation::rest
