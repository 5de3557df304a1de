#include "foundation/json_value.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"

using foundation::Json;

namespace {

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
  EXPECT_EQ(foundation::toJsonText(value), "{\"z\":1,\"a\":\"ä\\\"\\n\",\"m\":2.0}");
  EXPECT_THROW(foundation::parseJsonText("{\"a\":"), foundation::FormatException);
}

}  // namespace
