// The v0 type-name switch, through the client as the endpoints use it.

#include "wd_api_v0/deserialize.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/run_sync.h"
#include "support/api_testing.h"
#include "wd_api_v0/api_client.h"
#include "wd_api_v0/api_exception.h"
#include "wd_api_v0/model/document_list_model_v2.h"
#include "wd_api_v0/model/document_model.h"
#include "wd_api_v0/model/document_model_service_employees.h"

using namespace wd_api_v0;

namespace {

// `std::any_cast` throws `std::bad_any_cast` when the stored type differs, so a wrong result type
// surfaces as an exception in the test.
template <class T>
T as(const std::any& value) {
  return std::any_cast<T>(value);
}

class V0Deserialize : public ::testing::Test {
 protected:
  std::any decode(const std::string& text, const std::string& type) { return client.deserialize(text, type); }

  // `SCOPED_TRACE` labels any failing check with the type and text. When nothing is raised, an
  // `ApiException` with code 0 is returned so that the code check fails.
  ApiException failure(const std::string& text, const std::string& type) {
    SCOPED_TRACE(type + " " + text);
    return test_support::raised<ApiException>([&] { decode(text, type); }).value_or(ApiException(0, ""));
  }

  ApiClient client;
};

// "String" returns the raw text, whitespace included. Inside a list, a JSON null becomes the text
// "null". The text "42" decodes to the integer 42.
TEST_F(V0Deserialize, PlainValueRows) {
  EXPECT_EQ(as<std::string>(decode(R"({"a": 1})", "String")), R"({"a": 1})");
  EXPECT_EQ(as<std::string>(as<AnyList>(decode("[null, 5]", "List<String>"))[0]), "null");
  EXPECT_EQ(as<int64_t>(decode("\"42\"", "int")), 42);
  EXPECT_EQ(as<double>(decode("5", "double")), 5.0);
  struct BoolCase {
    const char* json;
    bool expected;
  };
  // The bool rows show how booleans decode: the text "TRUE" and the number 1 give true, while the
  // text "yes" and null give false.
  for (const auto& c : {BoolCase{"\"TRUE\"", true}, BoolCase{"1", true}, BoolCase{"\"yes\"", false},
                        BoolCase{"null", false}, BoolCase{"true", true}}) {
    EXPECT_EQ(as<bool>(decode(c.json, "bool")), c.expected) << c.json;
  }
}

TEST_F(V0Deserialize, FailuresByRow) {
  struct Case {
    const char* json;
    const char* type;
    const char* message;
  };
  // Each of these rows ends in a code-500 `ApiException`, with one of two messages. A value that
  // does not convert gives "Exception during deserialization." A type name the v0 switch does not
  // handle, including a null list, a Set, Object, DateTime and ErrorModelV1, gives the other
  // message.
  const Case cases[] = {
      {"4.2", "int", "Exception during deserialization."},
      {"null", "int", "Exception during deserialization."},
      {"null", "double", "Exception during deserialization."},
      {R"({"total":"abc"})", "DocumentModel", "Exception during deserialization."},
      {"null", "List<DocumentModel>", "Could not find a suitable class for deserialization"},
      {"[{}]", "Set<DocumentModel>", "Could not find a suitable class for deserialization"},
      {"{}", "Object", "Could not find a suitable class for deserialization"},
      {"\"2024-01-31\"", "DateTime", "Could not find a suitable class for deserialization"},
      {"{}", "ErrorModelV1", "Could not find a suitable class for deserialization"},
  };
  for (const auto& c : cases) {
    const ApiException e = failure(c.json, c.type);
    EXPECT_EQ(e.code(), 500) << c.type << " " << c.json;
    EXPECT_EQ(e.messageText(), c.message) << c.type << " " << c.json;
  }
  // The inner exception records the cause. It is a `FormatException` for the bad number text, and
  // an `ApiException` when an element of a list fails.
  const ApiException number = failure(R"({"total":"abc"})", "DocumentModel");
  EXPECT_TRUE(std::dynamic_pointer_cast<const foundation::FormatException>(number.innerException()));
  const ApiException nested = failure(R"([{"total":true}])", "List<DocumentModel>");
  EXPECT_TRUE(std::dynamic_pointer_cast<const ApiException>(nested.innerException()));

  // Not the switch's to convert: malformed JSON and missing required members.
  EXPECT_THROW(decode("", "DocumentModel"), foundation::FormatException);
  // Both of these escape as their own error types instead of being wrapped in an `ApiException`.
  EXPECT_THROW(decode(R"({"documents":[],"count":0})", "DocumentListModelV2"), foundation::MissingValueError);
}

TEST_F(V0Deserialize, ModelsListsAndMaps) {
  // A JSON null for a model decodes to an empty `std::any`, not to a default model.
  EXPECT_FALSE(decode("null", "DocumentModel").has_value());
  EXPECT_EQ(
      as<DocumentListModelV2>(decode(R"({"documents":[],"count":0,"totalCount":0})", "DocumentListModelV2")),
      (DocumentListModelV2{{}, 0, 0}));

  const std::string mixed = R"([{"key":"D1"},{"key":"D2"},5])";
  // Through the switch, the element 5 keeps its place as an empty slot, so the size is 3.
  // `listFromJson` drops it instead and returns 2 elements.
  const auto list = as<AnyList>(decode(mixed, "List<DocumentModel>"));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(as<DocumentModel>(list[1]).key, "D2");
  EXPECT_FALSE(list[2].has_value());
  EXPECT_EQ(DocumentModel::listFromJson(nlohmann::ordered_json::parse(mixed)).size(), 2u);

  // `AnyMap` keeps the text order, so "z" comes before "a". The array under "a" is not a model and
  // yields an empty value.
  const auto map = as<AnyMap>(
      decode(R"({"z":{"key":"E1","leader":true},"a":[]})", "Map<String, DocumentModelServiceEmployees>"));
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map[0].first, "z");
  EXPECT_EQ(as<DocumentModelServiceEmployees>(map[0].second).leader, true);
  EXPECT_FALSE(map[1].second.has_value());

  const std::any async =
      foundation::runSync(client.deserializeAsync(R"({"key":"E2"})", "DocumentModelServiceEmployees"));
  EXPECT_EQ(as<DocumentModelServiceEmployees>(async).key, "E2");
  // `_deserialize` takes JSON that is already parsed and skips the text step.
  EXPECT_EQ(as<int64_t>(client._deserialize(nlohmann::ordered_json(7), "int")), 7);
}

TEST_F(V0Deserialize, EveryDocumentModelNameIsRegistered) {
  for (const char* name :
       {"DocumentModel", "DocumentModelServiceEmployees", "DocumentListModelV2", "DocumentListModel",
        "DocumentListModelList", "DocumentListModelValue", "PatchDocumentModel", "ExternalDocumentsModel",
        "ExternalDocumentListModel", "ExternalDocumentListModelList", "AttachmentListModel",
        "PostExternalDocumentResponse", "PostExternalDocumentResponseFile"}) {
    // Checks only that each name is present in the registry, not what it decodes to.
    EXPECT_TRUE(TypeSwitch::registry().find(name)) << name;
  }
}

}  // namespace
