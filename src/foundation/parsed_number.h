#pragma once
// A number read from a JSON number or from a numeric text: an integer or a floating-point value, kept as
// read.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/json_value.h"

namespace foundation {

// Number literals; white space around the literal is ignored.
// An integer literal: decimal digits with an optional sign, or hexadecimal digits after "0x" or "0X" (the
// sign before the prefix). Nothing for any other text or a value outside the signed 64-bit range.
std::optional<int64_t> parseIntegerLiteral(std::string_view text);
// A floating-point literal: an optional sign, then digits with an optional fraction and exponent (at least
// one digit before the exponent), "NaN" or "Infinity". A magnitude too large becomes infinity, one too small
// zero. Nothing for any other text.
std::optional<double> parseFloatLiteral(std::string_view text);

class ParsedNumber {
 public:
  constexpr ParsedNumber() = default;
  template <std::signed_integral I>
  constexpr ParsedNumber(I value) : _value(static_cast<int64_t>(value)) {}
  template <std::floating_point F>
  constexpr ParsedNumber(F value) : _value(static_cast<double>(value)) {}

  // An integer literal gives an integer, any other number literal a floating-point value (an integer literal
  // beyond the 64-bit range too). Throws FormatException when the text is no number literal.
  static ParsedNumber parse(std::string_view text);
  static std::optional<ParsedNumber> tryParse(std::string_view text);

  // Nothing for null; a JSON number as it decoded; any other value by its text form, as parse() reads it.
  // Throws FormatException when that text is no number literal (true, objects, arrays, "2,5").
  static std::optional<ParsedNumber> fromJson(const Json& value);
  // An integer as a JSON integer, a floating-point value as a JSON floating-point number.
  Json toJson() const;

  bool isInteger() const { return std::holds_alternative<int64_t>(_value); }
  // The integer held; nothing for a floating-point value.
  std::optional<int64_t> asInteger() const;
  double toDouble() const;

  // An integer in decimal, a floating-point value with a fraction ("2.0") or as "NaN", "Infinity".
  std::string toString() const;

  // Numerically: the integer 2 equals the floating-point 2.0; NaN equals nothing.
  bool operator==(const ParsedNumber& other) const;
  // Equal for numerically equal values.
  int64_t hashCode() const;

 private:
  std::variant<int64_t, double> _value{int64_t{0}};
};

}  // namespace foundation
