/*
 * Checks ParsedNumber, which reads text or a JSON value as either an integer or a floating-point
 * number. parse and tryParse read literals, and fromJson reads JSON numbers and numeric strings.
 * Each result can then be compared, hashed and written back as text or JSON. Every test runs a
 * table of cases and names the failing input in the message.
 */
#include "foundation/parsed_number.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"

using foundation::Json;
using foundation::ParsedNumber;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Each row gives the input, whether the result stays an integer, and what toString gives back.
// Integers print without a fraction and floating results always with one, so 2.0 and 1e3 keep
// their ".0".
TEST(ParsedNumber, ParsesIntegerAndFloatingPointLiterals) {
  struct Case {
    const char* text;
    bool integer;
    const char* shown;  // the text form of the result
  };
  // Hex literals are integers and accept either case of the x. 0.000e999999999999 has a huge
  // exponent, but its zero mantissa still gives 0.0 and no overflow.
  const Case cases[] = {
      {"12", true, "12"},
      {"-12", true, "-12"},
      {"+12", true, "12"},
      {"-0", true, "0"},
      {"007", true, "7"},
      {"0x1F", true, "31"},
      {"-0X1f", true, "-31"},
      {"9223372036854775807", true, "9223372036854775807"},
      {"-9223372036854775808", true, "-9223372036854775808"},
      // Beyond the 64-bit range an integer literal is still a number, as floating point.
      {"9223372036854775808", false, "9223372036854775808.0"},
      {"2.5", false, "2.5"},
      {"-2.5", false, "-2.5"},
      {"2.0", false, "2.0"},
      {"+.5", false, "0.5"},
      {"1.", false, "1.0"},
      {"1e3", false, "1000.0"},
      {"1E-2", false, "0.01"},
      {"-0.0", false, "-0.0"},
      {"1e400", false, "Infinity"},
      {"-1e400", false, "-Infinity"},
      {"1e-400", false, "0.0"},
      {"0.000e999999999999", false, "0.0"},
      {"NaN", false, "NaN"},
      {"-Infinity", false, "-Infinity"},
      // White space around the literal, ASCII and Unicode, is ignored.
      {"  42\t\n", true, "42"},
      {"\xC2\xA0"
       "2.5\xE3\x80\x80",
       false, "2.5"},
      {"\xEF\xBB\xBF"
       "7\xE2\x80\x89",
       true, "7"},
  };
  for (const auto& c : cases) {
    const ParsedNumber number = ParsedNumber::parse(c.text);
    EXPECT_EQ(number.isInteger(), c.integer) << c.text;
    EXPECT_EQ(number.toString(), c.shown) << c.text;
  }
  // The largest int64 also parses from hex. 0x8000000000000000 is rejected in the next test, so
  // hex literals never fall back to floating point the way decimal ones do.
  EXPECT_EQ(ParsedNumber::parse("0x7FFFFFFFFFFFFFFF").asInteger(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(ParsedNumber::parse("1e400").toDouble(), kInf);
  EXPECT_TRUE(std::isnan(ParsedNumber::parse("-NaN").toDouble()));
}

// Every entry must fail both ways: tryParse gives a false result and parse throws FormatException.
// These include commas, inner spaces, trailing text, lower-case infinity or nan, a signed or
// fractional hex part and a binary prefix.
TEST(ParsedNumber, RejectsTextThatIsNoNumberLiteral) {
  for (const char* text : {"",
                           "   ",
                           "2,5",
                           "1 000",
                           "12abc",
                           "abc",
                           "e5",
                           ".",
                           "-",
                           "1e",
                           "1e+",
                           "--1",
                           "+-1",
                           "0x",
                           "0xG",
                           "0x-1",
                           "0x1.8",
                           "0x8000000000000000",
                           "infinity",
                           "nan",
                           "Infinity1",
                           "1.2.3",
                           "true",
                           "null",
                           "{}",
                           "0b101",
                           "\xE2\x80\x8B"
                           "1"}) {
    EXPECT_FALSE(ParsedNumber::tryParse(text)) << text;
    EXPECT_THROW(ParsedNumber::parse(text), foundation::FormatException) << text;
  }
  // The exception keeps the text that failed.
  try {
    ParsedNumber::parse("2,5");
  } catch (const foundation::FormatException& e) {
    EXPECT_EQ(e.source(), "2,5");
  }
}

// fromJson gives no value for JSON null and the number for JSON numbers. JSON strings are parsed
// with the same rules as parse.
TEST(ParsedNumber, ReadsJsonNumbersAndNumericTexts) {
  struct Case {
    const char* json;
    std::optional<ParsedNumber> expected;
    const char* written;
  };
  // 18446744073709551615 exceeds int64, so it becomes a double and is written in exponent form.
  // Numeric strings keep the integer kind, so "3" reads as the integer 3.
  const Case cases[] = {
      {"null", std::nullopt, ""},
      {"12", 12, "12"},
      {"-3", -3, "-3"},
      {"2.5", 2.5, "2.5"},
      {"2.0", 2.0, "2.0"},
      {"1e2", 100.0, "100.0"},
      {"18446744073709551615", 18446744073709551615.0, "1.8446744073709552e+19"},
      {"\"2.5\"", 2.5, "2.5"},
      {"\"3\"", 3, "3"},
      {"\" 3 \"", 3, "3"},
      {"\"2\"", 2, "2"},
      {"\"0x10\"", 16, "16"},
  };
  for (const auto& c : cases) {
    const auto read = ParsedNumber::fromJson(Json::parse(c.json));
    EXPECT_EQ(read, c.expected) << c.json;
    if (read) {
      // Equality is numeric, so the kind is checked on its own: 2.0 read as a double must not pass
      // for the integer 2.
      EXPECT_EQ(read->isInteger(), c.expected->isInteger()) << c.json;
      EXPECT_EQ(read->toJson().dump(), c.written) << c.json;
    }
  }
  // Booleans, objects, arrays and strings that are no literal, the empty string and "null" among
  // them, throw rather than give no value.
  for (const char* json : {"true", "false", "{}", "{\"a\":1}", "[]", "[1]", "\"2,5\"", "\"\"", "\"null\""}) {
    EXPECT_THROW(ParsedNumber::fromJson(Json::parse(json)), foundation::FormatException) << json;
  }
}

// Each pair is compared in both orders, and equal pairs must also share a hash code.
TEST(ParsedNumber, ComparesAndHashesNumerically) {
  struct Case {
    ParsedNumber a;
    ParsedNumber b;
    bool equal;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Integer zero equals both floating zeros, and NaN equals nothing, not even itself. An int64 and
  // a double are equal only when the double holds exactly that integer.
  const Case cases[] = {
      {3, 3, true},
      {2, 2.0, true},
      {2.0, 2, true},
      {2, 2.5, false},
      {0, -0.0, true},
      {0.0, -0.0, true},
      {1.5, 1.5, true},
      {nan, nan, false},
      {-1, kInf, false},
      // 2^63 as a double is beyond every int64, and 2^53 + 1 has no exact double.
      {std::numeric_limits<int64_t>::max(), 9223372036854775808.0, false},
      {int64_t{9007199254740993}, 9007199254740992.0, false},
      {int64_t{9007199254740992}, 9007199254740992.0, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.a.toString() << " " << c.b.toString();
    EXPECT_EQ(c.b == c.a, c.equal) << c.a.toString() << " " << c.b.toString();
    if (c.equal) {
      EXPECT_EQ(c.a.hashCode(), c.b.hashCode()) << c.a.toString();
    }
  }
  EXPECT_EQ(ParsedNumber(2.5).asInteger(), std::nullopt);
  EXPECT_EQ(ParsedNumber(7).toDouble(), 7.0);
}

}  // namespace
