/*
 * Gives the out-of-line text forms used for query parameters: the encoded name=value pair, the
 * text of strings, dates, booleans and doubles, and the separator of each collection format.
 */
#include "foundation/rest/query_param.h"

#include "foundation/json_value.h"
#include "foundation/uri_encoding.h"

namespace foundation::rest {

std::string QueryParamBase::toString() const {
  return foundation::encodeQueryComponent(_name) + "=" + foundation::encodeQueryComponent(_value);
}

inline namespace common {

std::string parameterToString(std::string_view value) { return std::string(value); }
std::string parameterToString(const foundation::DateTime& value) { return value.toIso8601String(); }
std::string parameterToString(bool value) { return value ? "true" : "false"; }
std::string parameterToString(double value) { return foundation::numberToText(value); }

// Any other format, "csv" and unknown names alike, joins with a comma.
std::string_view collectionSeparator(std::string_view collectionFormat) {
  if (collectionFormat == "ssv") return " ";
  if (collectionFormat == "tsv") return "\t";
  if (collectionFormat == "pipes") return "|";
  return ",";
}

}  // namespace common

}  // namespace foundation::rest
