/*
 * Checks how deserialize turns a text into a std::any according to a type-name string: plain
 * types, generated models and enums, and nested List<...> and Map<String, ...> forms. Decoding
 * failures are caught with decodeFailure, which returns the thrown ApiException and records a test
 * failure if none is thrown. The last test drives ApiClient's asynchronous variant to completion
 * with runSync.
 */
#include "wd_api_v1/deserialize.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/run_sync.h"
#include "wd_api_v1/api_client.h"
#include "wd_api_v1/api_exception.h"
#include "wd_api_v1/decode_failure.h"
#include "wd_api_v1/model/error_model.h"
#include "wd_api_v1/model/post_token_grant_type_model.h"
#include "wd_api_v1/model/server_info_model.h"

using namespace wd_api_v1;

namespace {

// as throws std::bad_any_cast when the any holds another type, so a wrongly typed result fails
// loudly.
template <class T>
T as(const std::any& value) {
  return std::any_cast<T>(value);
}

using wd_api_v1_test::decodeFailure;

// "String" returns the text untouched, even non-JSON. "int" and "double" take numbers or numeric
// strings. Each List<String> element becomes its text, so 5 becomes "5".
TEST(Deserialize, PlainRows) {
  EXPECT_EQ(as<std::string>(deserialize(R"({"a": 1})", "String")), R"({"a": 1})");
  EXPECT_EQ(as<std::string>(deserialize("not json", "String")), "not json");
  EXPECT_EQ(as<std::string>(as<AnyList>(deserialize("[true, 5, \"s\", null]", "List<String>"))[1]), "5");
  EXPECT_EQ(as<int64_t>(deserialize("\"12\"", "int")), 12);
  EXPECT_EQ(as<int64_t>(deserialize("12", "int")), 12);
  EXPECT_EQ(as<double>(deserialize("5", "double")), 5.0);
  EXPECT_EQ(as<double>(deserialize("\"2.5\"", "double")), 2.5);

  struct BoolCase {
    const char* json;
    bool expected;
  };
  // Only true, 1, "1" and "true" in the cases shown give true. Anything else, "yes" and null
  // included, gives false instead of failing.
  for (const auto& c : {BoolCase{"true", true}, BoolCase{"1", true}, BoolCase{"\"1\"", true}, BoolCase{"\"TRUE\"", true},
                        BoolCase{"\"True\"", true}, BoolCase{"0", false}, BoolCase{"\"yes\"", false},
                        BoolCase{"null", false}, BoolCase{"false", false}}) {
    EXPECT_EQ(as<bool>(deserialize(c.json, "bool")), c.expected) << c.json;
  }
}

// A fractional int fails with code 500 and carries the FormatException as inner exception. An
// unsupported or unknown type name fails with a different message and no inner exception.
TEST(Deserialize, FailuresAreApiExceptions500) {
  const ApiException fraction = decodeFailure("1.5", "int");
  EXPECT_EQ(fraction.code(), 500);
  EXPECT_EQ(fraction.messageText(), "Exception during deserialization.");
  EXPECT_TRUE(std::dynamic_pointer_cast<const foundation::FormatException>(fraction.innerException()));

  for (const char* type : {"Object", "DateTime", "List<ServerInfoModel>", "Set<ErrorModel>", "Nope"}) {
    const ApiException e = decodeFailure(type == std::string("List<ServerInfoModel>") ? "{}" : "[1]", type);
    EXPECT_EQ(e.code(), 500) << type;
    EXPECT_EQ(e.messageText(), "Could not find a suitable class for deserialization") << type;
    EXPECT_FALSE(e.innerException()) << type;
  }

  // An empty list never resolves its element type, so List<Nope> accepts []. A non-empty one wraps
  // the element's class-not-found ApiException in a deserialization ApiException.
  EXPECT_TRUE(as<AnyList>(deserialize("[]", "List<Nope>")).empty());
  const ApiException nested = decodeFailure("[1]", "List<Nope>");
  EXPECT_EQ(nested.messageText(), "Exception during deserialization.");
  auto inner = std::dynamic_pointer_cast<const ApiException>(nested.innerException());
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->messageText(), "Could not find a suitable class for deserialization");

  // For a model type, malformed JSON and a missing required field escape as FormatException and
  // MissingValueError, not as ApiException.
  EXPECT_THROW(deserialize("{", "ErrorModel"), foundation::FormatException);
  EXPECT_THROW(deserialize(R"({"errorCode":"x"})", "ErrorModel"), foundation::MissingValueError);
}

// Models and enums give an empty any for null, a non-object or an unknown text. A map keeps input
// key order ("b" before "a"). A list keeps a non-object element as an empty any instead of
// dropping it.
TEST(Deserialize, ModelsEnumsListsAndMaps) {
  EXPECT_EQ(as<ErrorModel>(deserialize(R"({"errorMessage":"m"})", "ErrorModel")), (ErrorModel{"m", std::nullopt}));
  EXPECT_FALSE(deserialize("null", "ErrorModel").has_value());
  EXPECT_FALSE(deserialize("[]", "ErrorModel").has_value());

  EXPECT_EQ(as<PostTokenGrantTypeModel>(deserialize("\"refreshToken\"", "PostTokenGrantTypeModel")),
            PostTokenGrantTypeModel::refreshToken);
  EXPECT_FALSE(deserialize("\"other\"", "PostTokenGrantTypeModel").has_value());

  const auto map = as<AnyMap>(deserialize(R"({"b":{"errorMessage":"x"},"a":null})", "Map<String, ErrorModel>"));
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map[0].first, "b");
  EXPECT_EQ(as<ErrorModel>(map[0].second).errorMessage, "x");
  EXPECT_FALSE(map[1].second.has_value());

  const auto lists = as<AnyList>(deserialize("[[1,2],[]]", "List<List<int>>"));
  EXPECT_EQ(as<int64_t>(as<AnyList>(lists[0])[1]), 2);
  const auto mixed = as<AnyList>(deserialize(R"([{"apiUrl":"a"},5])", "List<ServerInfoModelSupportedApis>"));
  ASSERT_EQ(mixed.size(), 2u);
  EXPECT_FALSE(mixed[1].has_value());
}

// The asynchronous result, waited on with runSync, holds the same decoded model that deserialize
// gives.
TEST(Deserialize, ClientDecodesAsynchronously) {
  ApiClient client;
  const std::any value = foundation::runSync(client.deserializeAsync(R"({"errorMessage":"m","errorCode":"c"})", "ErrorModel"));
  EXPECT_EQ(as<ErrorModel>(value).errorCode, "c");
}

}  // namespace
