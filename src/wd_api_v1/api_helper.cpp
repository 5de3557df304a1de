/*
 * Turns query parameters and argument values into text.
 */
#include "wd_api_v1/api_helper.h"

#include "foundation/json_value.h"
#include "foundation/uri_encoding.h"

namespace wd_api_v1 {

std::string QueryParam::toString() const {
  return foundation::encodeQueryComponent(_name) + "=" + foundation::encodeQueryComponent(_value);
}

std::string parameterToString(std::string_view value) { return std::string(value); }
std::string parameterToString(const foundation::DateTime& value) { return value.toIso8601String(); }
std::string parameterToString(bool value) { return value ? "true" : "false"; }
std::string parameterToString(double value) { return foundation::numberToText(value); }

// Only ssv, tsv and pipes change the separator; csv, multi, an empty format and any unknown name
// all give a comma.
std::string_view collectionSeparator(std::string_view collectionFormat) {
  if (collectionFormat == "ssv") return " ";
  if (collectionFormat == "tsv") return "\t";
  if (collectionFormat == "pipes") return "|";
  return ",";
}

std::string queryText(const std::vector<QueryParam>& params) {
  std::string text;
  for (const auto& param : params) {
    // The first parameter opens with "?" and each later one with "&". For example, [a=1, b=2]
    // gives "?a=1&b=2", and an empty list gives an empty string.
    text += text.empty() ? "?" : "&";
    text += param.toString();
  }
  return text;
}

}  // namespace wd_api_v1
