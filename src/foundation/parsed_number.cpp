/*
 * Reads number text into a ParsedNumber that holds either an int64_t or a double, and compares and
 * hashes the two kinds as one. Both literal parsers strip Unicode white space from both ends, take
 * one sign themselves and hand the rest to std::from_chars. The float path first runs scanDecimal,
 * which enforces its grammar and estimates the exponent for results beyond the range of a double.
 * tryParse tries the integer reading first, so "12" stays an integer while "12.0" and decimal
 * integers beyond int64_t become doubles. operator== and hashCode both go through exactInteger, so
 * an integral double matches the integer it equals.
 */
#include "foundation/parsed_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/json_text.h"

namespace foundation {

namespace {

// White space in UTF-8: the ASCII blanks and controls, NEL, NBSP, U+1680, the separators U+2028 and U+2029,
// U+202F, U+205F, U+3000 and the byte-order mark; U+2000 to U+200A are checked as a range.
constexpr std::array<std::string_view, 14> kWhiteSpace = {
    " ",
    "\t",
    "\n",
    "\v",
    "\f",
    "\r",
    "\xC2\x85",
    "\xC2\xA0",
    "\xE1\x9A\x80",
    "\xE2\x80\xA8",
    "\xE2\x80\xA9",
    "\xE2\x80\xAF",
    "\xE2\x81\x9F",
    "\xE3\x80\x80",
};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// U+2000 to U+200A.
bool isSpaceBlock(std::string_view text, std::size_t at) {
  // Three bytes must remain from at, so a sequence cut off at the end is never read past; the
  // third byte is compared as unsigned because char may be signed.
  return at + 3 <= text.size() && text[at] == '\xE2' && text[at + 1] == '\x80' &&
         static_cast<unsigned char>(text[at + 2]) >= 0x80 && static_cast<unsigned char>(text[at + 2]) <= 0x8A;
}

std::size_t leadingSpace(std::string_view text) {
  if (isSpaceBlock(text, 0) || text.starts_with(kByteOrderMark)) return 3;
  for (std::string_view space : kWhiteSpace) {
    if (text.starts_with(space)) return space.size();
  }
  return 0;
}

std::size_t trailingSpace(std::string_view text) {
  if ((text.size() >= 3 && isSpaceBlock(text, text.size() - 3)) || text.ends_with(kByteOrderMark)) return 3;
  for (std::string_view space : kWhiteSpace) {
    if (text.ends_with(space)) return space.size();
  }
  return 0;
}

// Whole characters are removed until none matches, so mixed runs of spaces go; an all-space text
// ends up empty, which both parsers reject.
std::string_view trimSpace(std::string_view text) {
  while (std::size_t n = leadingSpace(text)) text.remove_prefix(n);
  while (std::size_t n = trailingSpace(text)) text.remove_suffix(n);
  return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks digits [. digits] [e [sign] digits] with at least one mantissa digit, and estimates the decimal
// exponent of the leading significant digit (for results outside the range of a double).
bool scanDecimal(std::string_view body, int64_t& exponentEstimate) {
  std::size_t i = 0;
  int64_t integerDigits = 0;    // significant digits before the point
  int64_t zerosAfterPoint = 0;  // zeros after the point before the first significant digit
  bool anyDigit = false;
  bool significant = false;
  for (; i < body.size() && isDigit(body[i]); ++i) {
    anyDigit = true;
    significant = significant || body[i] != '0';
    if (significant) ++integerDigits;
  }
  if (i < body.size() && body[i] == '.') {
    for (++i; i < body.size() && isDigit(body[i]); ++i) {
      anyDigit = true;
      if (!significant && body[i] == '0') ++zerosAfterPoint;
      significant = significant || body[i] != '0';
    }
  }
  // A lone "." or an exponent with no mantissa, such as "e5", fails here.
  if (!anyDigit) return false;
  int64_t exponent = 0;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) negative = body[i++] == '-';
    if (i == body.size()) return false;
    for (; i < body.size() && isDigit(body[i]); ++i) {
      // Digits past the cap are still consumed but no longer added, so a very long exponent cannot
      // overflow int64_t.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (body[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  if (i != body.size()) return false;
  if (!significant) {
    exponentEstimate = std::numeric_limits<int64_t>::min();  // zero, whatever the exponent
  } else {
    exponentEstimate = (integerDigits > 0 ? integerDigits - 1 : -(zerosAfterPoint + 1)) + exponent;
  }
  return true;
}

}  // namespace

// The magnitude is parsed unsigned and the sign applied afterwards, so "-9223372036854775808" fits
// although its magnitude exceeds the int64_t maximum.
std::optional<int64_t> parseIntegerLiteral(std::string_view text) {
  text = trimSpace(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  uint64_t magnitude = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, magnitude, base);
  // from_chars reports an error when the magnitude overflows uint64_t, and stops short at any
  // trailing character such as the 'x' of a bare "0x".
  if (error != std::errc{} || stop != end) return std::nullopt;
  constexpr uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  if (magnitude > maxPositive + (negative ? 1 : 0)) return std::nullopt;
  if (!negative) return static_cast<int64_t>(magnitude);
  // 2^63 has no positive int64_t counterpart to negate, so the minimum is returned directly.
  if (magnitude == maxPositive + 1) return std::numeric_limits<int64_t>::min();
  return -static_cast<int64_t>(magnitude);
}

std::optional<double> parseFloatLiteral(std::string_view text) {
  text = trimSpace(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  double value = 0.0;
  if (text == "Infinity") {
    value = std::numeric_limits<double>::infinity();
  } else {
    int64_t exponentEstimate = 0;
    // scanDecimal runs first because from_chars would otherwise take forms outside this grammar,
    // such as "inf" or "nan".
    if (!scanDecimal(text, exponentEstimate)) return std::nullopt;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // On out-of-range, from_chars leaves value untouched, so the estimate decides: "1e400" has
    // estimate 400 and becomes infinity, and "1e-400" has -400 and becomes 0.0. The sign is
    // applied afterwards.
    if (error == std::errc::result_out_of_range) {
      value = exponentEstimate >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc{} || stop != end) {
      return std::nullopt;
    }
  }
  return negative ? -value : value;
}

std::optional<ParsedNumber> ParsedNumber::tryParse(std::string_view text) {
  if (auto integer = parseIntegerLiteral(text)) return ParsedNumber(*integer);
  if (auto floating = parseFloatLiteral(text)) return ParsedNumber(*floating);
  return std::nullopt;
}

ParsedNumber ParsedNumber::parse(std::string_view text) {
  if (auto number = tryParse(text)) return *number;
  throw FormatException("Invalid number", std::string(text));
}

std::optional<ParsedNumber> ParsedNumber::fromJson(const Json& value) {
  if (value.is_null()) return std::nullopt;
  if (auto integer = jsonInteger(value)) return ParsedNumber(*integer);
  if (value.is_number()) return ParsedNumber(value.get<double>());
  if (value.is_structured()) throw FormatException("Invalid number", shortJsonTextForm(value));
  return parse(jsonTextForm(value));
}

Json ParsedNumber::toJson() const {
  return std::visit([](auto held) { return Json(held); }, _value);
}

std::optional<int64_t> ParsedNumber::asInteger() const {
  if (const auto* integer = std::get_if<int64_t>(&_value)) return *integer;
  return std::nullopt;
}

double ParsedNumber::toDouble() const {
  return std::visit([](auto held) { return static_cast<double>(held); }, _value);
}

std::string ParsedNumber::toString() const {
  if (const auto* integer = std::get_if<int64_t>(&_value)) return std::to_string(*integer);
  return numberToText(std::get<double>(_value));
}

namespace {

// The integer that a floating-point value equals exactly, if any.
std::optional<int64_t> exactInteger(double value) {
  // -2^63 <= value < 2^63: both bounds are exact doubles.
  constexpr double bound = 9223372036854775808.0;
  // The negated range test also rejects NaN, whose comparisons are all false; trunc then rejects
  // fractions, so 2.5 gives nothing and -0.0 gives 0.
  if (!(value >= -bound && value < bound) || std::trunc(value) != value) return std::nullopt;
  return static_cast<int64_t>(value);
}

}  // namespace

bool ParsedNumber::operator==(const ParsedNumber& other) const {
  if (isInteger() && other.isInteger()) return std::get<int64_t>(_value) == std::get<int64_t>(other._value);
  if (!isInteger() && !other.isInteger()) return std::get<double>(_value) == std::get<double>(other._value);
  // Mixed kinds compare through exactInteger: 2.0 equals 2, while 2.5 and NaN yield nothing, which
  // equals no integer.
  const int64_t integer = isInteger() ? std::get<int64_t>(_value) : std::get<int64_t>(other._value);
  const double floating = isInteger() ? std::get<double>(other._value) : std::get<double>(_value);
  return exactInteger(floating) == integer;
}

int64_t ParsedNumber::hashCode() const {
  if (const auto* integer = std::get_if<int64_t>(&_value)) return *integer;
  const double floating = std::get<double>(_value);
  // An integral double hashes as the integer it equals, so 2.0 and 2 hash alike, as operator==
  // requires.
  if (auto integer = exactInteger(floating)) return *integer;  // -0.0 hashes as 0
  return static_cast<int64_t>(std::hash<double>{}(floating));
}

}  // namespace foundation
