/*
 * Checks the JSON helpers: which numbers count as integers, the full, short, compact and body text
 * forms of values, and parsing with its limits. Parsing turns malformed text, nesting beyond
 * kJsonNestingLimit and numbers beyond a double into FormatException, whose quoted source is kept
 * short. Deep inputs come from the deep_json helpers as text, or from deepArray as values built by
 * moves, so that the test never copies a value that deep.
 */
#include "foundation/json_value.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/json_text.h"
#include "foundation/parsed_number.h"
#include "support/deep_json.h"

using foundation::Json;

namespace {

// Only a number written with no fraction or exponent that fits int64 counts: 9223372036854775807
// is the int64 maximum and passes, and one more fails. 5.0 and 5e0 fail although their values are
// whole.
TEST(JsonValue, IntegerMeansWrittenWithoutFractionAndFittingInt64) {
  struct Case {
    const char* text;
    bool integer;
  };
  const Case cases[] = {{"5", true},     {"-5", true},  {"9223372036854775807", true}, {"9223372036854775808", false},
                        {"5.0", false},  {"5e0", false}, {"\"5\"", false},            {"true", false},
                        {"null", false}};
  for (const auto& c : cases) EXPECT_EQ(foundation::isJsonInteger(Json::parse(c.text)), c.integer) << c.text;
}

TEST(JsonValue, TextForms) {
  struct Case {
    const char* json;
    const char* text;
  };
  // Strings lose their quotes, doubles written with a fraction keep ".0" (5.0, 123456789012.0),
  // and a large exponent comes out as 1e+21.
  const Case cases[] = {{"true", "true"},     {"5", "5"},   {"5.0", "5.0"},          {"null", "null"},
                        {"\"abc\"", "abc"},  {"2.5", "2.5"}, {"[1,\"a\"]", "[1,\"a\"]"}, {"1e21", "1e+21"},
                        {"0.1", "0.1"},       {"1e-7", "1e-7"}, {"123456789012.0", "123456789012.0"}};
  for (const auto& c : cases) EXPECT_EQ(foundation::jsonTextForm(Json::parse(c.json)), c.text) << c.json;
}

TEST(JsonValue, WritesCompactlyInInsertionOrderAndRejectsMalformedText) {
  Json value = Json::object();
  value["z"] = 1;
  value["a"] = "ä\"\n";
  value["m"] = 2.0;
  // Keys stay in insertion order (z, a, m), not sorted, 2.0 keeps its fraction, and the quote and
  // newline are escaped while ä is written as is.
  EXPECT_EQ(foundation::toJsonText(value), "{\"z\":1,\"a\":\"ä\\\"\\n\",\"m\":2.0}");
  EXPECT_THROW(foundation::parseJsonText("{\"a\":"), foundation::FormatException);
}

// Built without copying: a copy of a value this deep would itself exhaust the stack.
Json deepArray(int depth) {
  // Each pass moves the current array into a new outer one, so nothing is copied. The loop starts
  // at 1 because the starting array is already the first level.
  Json value = Json::array();
  for (int i = 1; i < depth; ++i) {
    Json outer = Json::array();
    outer.push_back(std::move(value));
    value = std::move(outer);
  }
  return value;
}

TEST(JsonValue, ReadsNestingUpToTheLimitAndRefusesDeeperAsMalformed) {
  const int limit = foundation::kJsonNestingLimit;
  EXPECT_NO_THROW(foundation::parseJsonText(test_support::deepJsonArray(limit)));
  // The enclosing object counts as one level, so the array inside it may be only limit - 1 deep.
  EXPECT_NO_THROW(foundation::parseJsonText("{\"a\":" + test_support::deepJsonArray(limit - 1) + "}"));
  const std::string refused[] = {
      test_support::deepJsonArray(limit + 1),
      "{\"a\":" + test_support::deepJsonArray(limit) + "}",
      test_support::deepJsonArray(50'000),
      test_support::deepJsonMember(50'000),
      std::string(50'000, '{'),
      std::string(50'000, '['),
  };
  for (const auto& text : refused) {
    try {
      foundation::parseJsonText(text);
      ADD_FAILURE() << "accepted " << text.size() << " bytes";
    } catch (const foundation::FormatException& e) {
      // Even a refused text of 50,000 brackets is quoted in the failure with at most 130 bytes.
      EXPECT_LE(e.source().value_or("").size(), 130u) << "the failure quotes the text only in part";
    }
  }
  // Brackets inside texts, escaped quotes included, do not nest.
  const std::string inText = "[\"\\\"" + std::string(1000, '[') + "\"]";
  EXPECT_EQ(foundation::parseJsonText(inText).at(0).get<std::string>(), "\"" + std::string(1000, '['));
}

TEST(JsonValue, NumbersBeyondADoubleReadAsMalformed) {
  for (const char* text : {"1e400", "[-1e400]", R"({"a":1.5e999999})"}) {
    EXPECT_THROW(foundation::parseJsonText(text), foundation::FormatException) << text;
  }
  // 1e308 still fits a double, and 1e-400 underflows to 0.0 instead of failing, so only overflow
  // is refused.
  EXPECT_EQ(foundation::parseJsonText("1e308").get<double>(), 1e308);
  EXPECT_EQ(foundation::parseJsonText("1e-400").get<double>(), 0.0);
}

TEST(JsonValue, ShortTextFormIsCutAndNeverWalksTheWholeValue) {
  EXPECT_EQ(foundation::shortJsonTextForm(Json::parse(R"({"a":[1,2.0,"x"],"b":null})")),
            R"({"a":[1,2.0,"x"],"b":null})");
  EXPECT_EQ(foundation::shortJsonTextForm(Json("Text")), "Text");
  EXPECT_EQ(foundation::shortJsonTextForm(Json(5.0)), "5.0");
  EXPECT_EQ(foundation::shortJsonTextForm(Json(std::string(500, 'x')), 10), "xxxxxxxxxx...");
  // With a limit of 3 bytes, cutting there would split the second two-byte character, so only the
  // first one is kept, followed by "...".
  EXPECT_EQ(foundation::shortJsonTextForm(Json("\xC3\xA4\xC3\xA4"), 3), "\xC3\xA4...");

  const Json deep = deepArray(50'000);
  // At 50,000 levels the short form stops after 120 brackets, the length it uses when no limit is
  // given.
  EXPECT_EQ(foundation::shortJsonTextForm(deep), std::string(120, '[') + "...");
  // Failures that quote a value quote it cut short.
  try {
    foundation::ParsedNumber::fromJson(deep);
    ADD_FAILURE() << "no FormatException";
  } catch (const foundation::FormatException& e) {
    EXPECT_EQ(e.source(), std::string(120, '[') + "...");
  }
}

TEST(JsonValue, BodyTextRefusesWhatJsonCannotCarry) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  // NaN and the infinities have no JSON form, and a string or a key that is not valid UTF-8 is
  // refused as well.
  const Json refused[] = {
      Json(nan), Json(infinity), Json(-infinity), Json::parse(R"({"a":[1,{"b":null}]})"), Json("Gr\xFC\xDF"),
      Json::object({{"k\xFF", 1}}),
  };
  // The copy gets a NaN nested inside arrays and objects, so the check must look below the top
  // level. refused[3] itself stays valid and is written unchanged at the end.
  Json nested = refused[3];
  nested["a"][1]["b"] = nan;
  const Json* values[] = {&refused[0], &refused[1], &refused[2], &nested, &refused[4], &refused[5]};
  for (const Json* value : values) {
    EXPECT_THROW(foundation::toJsonBodyText(*value), foundation::FormatException) << value->type_name();
  }
  EXPECT_EQ(foundation::toJsonBodyText(refused[3]), R"({"a":[1,{"b":null}]})");
}

}  // namespace
