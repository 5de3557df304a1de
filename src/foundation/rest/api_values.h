#pragma once
// Value helpers at an API client's edges: typed reads from decoded JSON, the shared date formatter and the
// decoding of answer bodies.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QCoroTask>

#include "foundation/date_time.h"
#include "foundation/http_response.h"
#include "foundation/json_value.h"

namespace foundation::rest {

// Names every API package takes over as its own (using namespace foundation::rest::common).
inline namespace common {

// The value under key when json is an object and the value has the requested type; nothing otherwise.
// T is std::string, int64_t, double (also taking an integral number), bool or foundation::Json (any
// non-null).
template <class T>
std::optional<T> mapValueOfType(const foundation::Json& json, std::string_view key);

extern template std::optional<std::string> mapValueOfType<std::string>(const foundation::Json&,
                                                                       std::string_view);
extern template std::optional<int64_t> mapValueOfType<int64_t>(const foundation::Json&, std::string_view);
extern template std::optional<double> mapValueOfType<double>(const foundation::Json&, std::string_view);
extern template std::optional<bool> mapValueOfType<bool>(const foundation::Json&, std::string_view);
extern template std::optional<foundation::Json> mapValueOfType<foundation::Json>(const foundation::Json&,
                                                                                 std::string_view);

// An integer is milliseconds since the epoch (UTC; RangeError when out of range), a text is ISO 8601
// (UTC with a zone, local without); anything else gives nothing.
std::optional<foundation::DateTime> mapDateTime(const foundation::Json& json, std::string_view key);
std::optional<foundation::DateTime> dateTimeFromJson(const foundation::Json& value);

// The shared "yyyy-MM-dd" formatter, built on first use.
class DateFormatter {
 public:
  explicit DateFormatter(std::string pattern) : _pattern(std::move(pattern)) {}
  const std::string& pattern() const { return _pattern; }
  std::string format(const foundation::DateTime& value) const { return value.formatDate(); }

 private:
  std::string _pattern;
};
const DateFormatter& _dateFormatter();

// JSON answers are strict UTF-8; others use the content type's charset, ISO-8859-1 by default.
// Throws FormatException on bytes the charset rejects or a malformed content type.
std::string decodeBodyBytes(const foundation::HttpResponse& response);
QCoro::Task<std::string> _decodeBodyBytes(foundation::HttpResponse response);
// The same choice of charset for an error answer, but never failing: rejected bytes become U+FFFD and a
// malformed content type gives ISO-8859-1, so the error's status always reaches the caller.
std::string decodeErrorBodyBytes(const foundation::HttpResponse& response);

}  // namespace common

}  // namespace foundation::rest
