/*
 * Implements the typed JSON reads, date conversion and body decoding that every API package takes
 * over. mapValueOfType and mapDateTime both look the key up through valueAt, which treats a
 * non-object, a missing key and a null alike as absent. Bodies are decoded either strictly or
 * leniently, with the charset chosen by whether the content type is JSON.
 */
#include "foundation/rest/api_values.h"

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/text_codec.h"

namespace foundation::rest {

namespace {

const foundation::Json* valueAt(const foundation::Json& json, std::string_view key) {
  if (!json.is_object()) return nullptr;
  auto it = json.find(key);
  if (it == json.end() || it->is_null()) return nullptr;
  return &*it;
}

bool isJsonContent(const std::optional<std::string>& contentType) {
  // Lower-cased and matched by prefix, so "Application/JSON; charset=utf-8" counts as JSON; a
  // missing header does not.
  return contentType && foundation::toLower(*contentType).starts_with("application/json");
}

}  // namespace

inline namespace common {

template <class T>
std::optional<T> mapValueOfType(const foundation::Json& json, std::string_view key) {
  const foundation::Json* value = valueAt(json, key);
  if (!value) return std::nullopt;
  if constexpr (std::is_same_v<T, std::string>) {
    if (value->is_string()) return value->get<std::string>();
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return foundation::jsonInteger(*value);
  } else if constexpr (std::is_same_v<T, double>) {
    if (value->is_number()) return value->get<double>();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (value->is_boolean()) return value->get<bool>();
  } else {
    return *value;
  }
  // Reached only when the value's JSON type differs from T, for instance the string "true" asked
  // for as bool.
  return std::nullopt;
}

// Explicit instantiations for the five types the header declares extern; since the template is
// defined only here, any other T will not link.
template std::optional<std::string> mapValueOfType<std::string>(const foundation::Json&, std::string_view);
template std::optional<int64_t> mapValueOfType<int64_t>(const foundation::Json&, std::string_view);
template std::optional<double> mapValueOfType<double>(const foundation::Json&, std::string_view);
template std::optional<bool> mapValueOfType<bool>(const foundation::Json&, std::string_view);
template std::optional<foundation::Json> mapValueOfType<foundation::Json>(const foundation::Json&,
                                                                          std::string_view);

std::optional<foundation::DateTime> dateTimeFromJson(const foundation::Json& value) {
  // Integers are tried before text, so a number is never handed to the ISO 8601 parser.
  if (auto millis = foundation::jsonInteger(value)) {
    return foundation::DateTime::fromMillisecondsSinceEpoch(*millis, true);
  }
  if (value.is_string()) return foundation::DateTime::tryParse(value.get_ref<const std::string&>());
  return std::nullopt;
}

std::optional<foundation::DateTime> mapDateTime(const foundation::Json& json, std::string_view key) {
  const foundation::Json* value = valueAt(json, key);
  if (!value) return std::nullopt;
  return dateTimeFromJson(*value);
}

const DateFormatter& _dateFormatter() {
  static const DateFormatter formatter("yyyy-MM-dd");
  return formatter;
}

std::string decodeBodyBytes(const foundation::HttpResponse& response) {
  // JSON answers are decoded as UTF-8 whatever charset their content type names.
  if (isJsonContent(response.header("content-type"))) return foundation::decodeUtf8(response.bodyBytes);
  return response.body();
}

std::string decodeErrorBodyBytes(const foundation::HttpResponse& response) {
  const auto contentType = response.header("content-type");
  if (isJsonContent(contentType))
    return foundation::decodeLenient(response.bodyBytes, foundation::Charset::utf8);
  return foundation::decodeBodyTextLenient(response.bodyBytes, contentType);
}

QCoro::Task<std::string> _decodeBodyBytes(foundation::HttpResponse response) {
  // The response is taken by value so the coroutine owns it; decoding finishes without suspending.
  co_return decodeBodyBytes(response);
}

}  // namespace common

}  // namespace foundation::rest
