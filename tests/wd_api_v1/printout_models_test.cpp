// Printout preparation bodies, the preparation answer, the printout state and the resource type.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <concepts>

#include "foundation/errors.h"
#include "foundation/model_engine.h"
#include "wd_api_v1/api_helper.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/get_printout_state_response_model.h"
#include "wd_api_v1/model/prepare_printout_body_base_model.h"
#include "wd_api_v1/model/prepare_printout_body_model.h"
#include "wd_api_v1/model/prepare_printout_document_printout_type_model.h"
#include "wd_api_v1/model/prepare_printout_document_printout_type_model_all_of.h"
#include "wd_api_v1/model/prepare_printout_resource_type_model.h"
#include "wd_api_v1/model/prepare_printout_response_model.h"

using foundation::Json;
using foundation::MissingValueError;
using foundation::toJsonText;
using namespace wd_api_v1;

namespace {

// Same-shape classes and enums are separate types: no comparison across them compiles.
static_assert(
    !std::equality_comparable_with<PreparePrintoutBodyModel, PreparePrintoutDocumentPrintoutTypeModel>);
static_assert(
    !std::equality_comparable_with<PreparePrintoutBodyModel, PreparePrintoutDocumentPrintoutTypeModelAllOf>);
static_assert(!std::equality_comparable_with<PreparePrintoutDocumentPrintoutTypeModel,
                                             PreparePrintoutDocumentPrintoutTypeModelAllOf>);
static_assert(!std::equality_comparable_with<PreparePrintoutBodyModelPrintoutTypeEnum,
                                             PreparePrintoutDocumentPrintoutTypeModelPrintoutTypeEnum>);
static_assert(!std::equality_comparable_with<PreparePrintoutDocumentPrintoutTypeModelPrintoutTypeEnum,
                                             PreparePrintoutDocumentPrintoutTypeModelAllOfPrintoutTypeEnum>);
static_assert(!std::equality_comparable_with<PreparePrintoutBodyModelPrintoutTypeEnum,
                                             PreparePrintoutResourceTypeModel>);

template <class M>
M read(const std::string& text) {
  // Unwraps fromJson's result with value(), so a text that yields no model fails the test at once
  // instead of handing back an empty model.
  return M::fromJson(Json::parse(text)).value();
}

// Runs one set of checks on any of the three body classes. They share field names and JSON keys,
// so the same texts apply to each. className is the trace label, the name that deserialize looks
// up, and the prefix toString must print, so all three have to agree.
template <class M>
void checkPrintoutBody(std::string_view className) {
  SCOPED_TRACE(className);
  // Keys appear in the order toJson writes them (resourceType, printoutType, resourceKeys,
  // schemeName), so the round trip below can compare text exactly.
  const std::string full =
      R"({"resourceType":"document","printoutType":"document","resourceKeys":["A000001","A000002"],)"
      R"("schemeName":"Arbeitsauftrag"})";
  const M body = read<M>(full);
  EXPECT_EQ(body.resourceType, PreparePrintoutResourceTypeModel::document);
  EXPECT_EQ(body.resourceKeys, (std::vector<std::string>{"A000001", "A000002"}));
  EXPECT_EQ(toJsonText(body.toJson()), full);
  EXPECT_EQ(body.toString(),
            std::string(className) +
                "[resourceType=document, printoutType=document, resourceKeys=[A000001, A000002], "
                "schemeName=Arbeitsauftrag]");
  // Equality and hashCode follow content: two separate reads of the same text compare equal and
  // hash alike.
  EXPECT_EQ(body, read<M>(full));
  EXPECT_EQ(body.hashCode(), read<M>(full).hashCode());
  // List order counts, so the same two keys swapped make a different body.
  EXPECT_NE(
      body,
      read<M>(R"({"resourceType":"document","printoutType":"document","resourceKeys":["A000002","A000001"],)"
              R"("schemeName":"Arbeitsauftrag"})"));

  // Missing, or not an array: an empty list, always written; without a scheme only three keys.
  for (const char* json :
       {R"({"resourceType":"document","printoutType":"document"})",
        R"({"resourceType":"document","printoutType":"document","resourceKeys":"A000001"})",
        R"({"resourceType":"document","printoutType":"document","resourceKeys":{"0":"A000001"}})",
        R"({"resourceType":"document","printoutType":"document","resourceKeys":null,"schemeName":7})"}) {
    // The last text also shows that a null list and a numeric schemeName both read as absent
    // rather than failing the whole body.
    const M keyless = read<M>(json);
    EXPECT_TRUE(keyless.resourceKeys.empty()) << json;
    // An absent schemeName is left out of the output, but resourceKeys is written as [] even when
    // empty.
    EXPECT_EQ(toJsonText(keyless.toJson()),
              R"({"resourceType":"document","printoutType":"document","resourceKeys":[]})")
        << json;
  }
  // A built body has the only constants and writes them.
  EXPECT_EQ(toJsonText(M{.resourceKeys = {"K"}}.toJson()),
            R"({"resourceType":"document","printoutType":"document","resourceKeys":["K"]})");

  // Each text lacks, misspells or nulls one of the two required constants. Case matters, so
  // "Document" fails, and the empty object fails as well.
  for (const char* bad : {R"({"resourceType":"project","printoutType":"document","resourceKeys":["A"]})",
                          R"({"resourceType":"document","resourceKeys":["A"]})",
                          R"({"printoutType":"document","resourceKeys":["A"]})",
                          R"({"resourceType":"Document","printoutType":"document"})",
                          R"({"resourceType":"document","printoutType":"invoice"})",
                          R"({"resourceType":"document","printoutType":null})", "{}"}) {
    // Both entry points throw the same error: fromJson directly, and deserialize by class name,
    // which shows the name lookup reaches the same reader.
    EXPECT_THROW(M::fromJson(Json::parse(bad)), MissingValueError) << bad;
    EXPECT_THROW(deserialize(bad, std::string(className)), MissingValueError) << bad;
  }
}

// Instantiates the shared checks once per class, and the SCOPED_TRACE label tells which class a
// failure came from.
TEST(PrintoutBodies, ThreeClassesReadWriteAndFailAlike) {
  checkPrintoutBody<PreparePrintoutBodyModel>("PreparePrintoutBodyModel");
  checkPrintoutBody<PreparePrintoutDocumentPrintoutTypeModel>("PreparePrintoutDocumentPrintoutTypeModel");
  checkPrintoutBody<PreparePrintoutDocumentPrintoutTypeModelAllOf>(
      "PreparePrintoutDocumentPrintoutTypeModelAllOf");
}

// The base model has no resourceType or printoutType field. Reading ignores them, so "project" is
// accepted here although the full bodies reject it, and writing never emits them.
TEST(PrintoutBodies, BaseModelHasOnlyTheKeysAndTheScheme) {
  const auto empty = read<PreparePrintoutBodyBaseModel>("{}");
  EXPECT_TRUE(empty.resourceKeys.empty());
  // Even when read from an empty object, the key list is written as an empty array.
  EXPECT_EQ(toJsonText(empty.toJson()), R"({"resourceKeys":[]})");
  const std::string full = R"({"resourceKeys":["A"],"schemeName":"S"})";
  const auto base = read<PreparePrintoutBodyBaseModel>(
      R"({"resourceType":"project","resourceKeys":["A"],"schemeName":"S"})");
  EXPECT_EQ(toJsonText(base.toJson()), full);
  EXPECT_EQ(base.toString(), "PreparePrintoutBodyBaseModel[resourceKeys=[A], schemeName=S]");
}

TEST(PrintoutState, ReadsTheThreeStatesAndWholePageCounts) {
  // A totalPages of -1 reads and writes back unchanged, so page counts get no range check.
  const std::string json = R"({"status":"inProgress","pages":3,"totalPages":-1})";
  const auto state = read<GetPrintoutStateResponseModel>(json);
  EXPECT_EQ(state.status, GetPrintoutStateResponseModelStatusEnum::inProgress);
  EXPECT_EQ(state.pages, 3);
  EXPECT_EQ(state.totalPages, -1);
  EXPECT_EQ(toJsonText(state.toJson()), json);
  EXPECT_EQ(state.toString(), "GetPrintoutStateResponseModel[status=inProgress, pages=3, totalPages=-1]");

  // json is the input, and written is the exact text toJson produces after reading it.
  struct Case {
    const char* json;
    const char* written;
  };
  // "done" and "Ready" are not known statuses, so status drops out. 3.0 and "5" are not JSON
  // integers, so those page counts drop out too, leaving {}. Absent fields are simply not written.
  for (const auto& c : {Case{R"({"status":"queued"})", R"({"status":"queued"})"},
                        Case{R"({"status":"ready","pages":12,"totalPages":12})",
                             R"({"status":"ready","pages":12,"totalPages":12})"},
                        Case{R"({"status":"done","pages":3})", R"({"pages":3})"},
                        Case{R"({"status":"Ready","pages":3.0,"totalPages":"5"})", "{}"}}) {
    EXPECT_EQ(toJsonText(read<GetPrintoutStateResponseModel>(c.json).toJson()), c.written) << c.json;
  }
  // A default state with every field empty hashes to 0.
  EXPECT_EQ(GetPrintoutStateResponseModel{}.hashCode(), 0);
}

TEST(PrintoutPreparation, AnswerWithoutIdIsEmpty) {
  // Only the key "id" is read. The next text uses "printoutId", which is ignored, so that answer
  // holds no id.
  EXPECT_EQ(read<PreparePrintoutResponseModel>(R"({"id":"3f2a"})").id, "3f2a");
  const auto empty = read<PreparePrintoutResponseModel>(R"({"printoutId":"3f2a"})");
  EXPECT_FALSE(empty.id);
  // An empty id is left out of the JSON, hashes to 0 and prints as null in toString.
  EXPECT_EQ(toJsonText(empty.toJson()), "{}");
  EXPECT_EQ(empty.hashCode(), 0);
  EXPECT_EQ(empty.toString(), "PreparePrintoutResponseModel[id=null]");
}

TEST(PrintoutResourceType, DecodesByNameAndTravelsAsItsWireValue) {
  // deserialize returns std::any, and any_cast throws if the held type differs, so this also
  // checks that the name maps to the enum type itself.
  EXPECT_EQ(std::any_cast<PreparePrintoutResourceTypeModel>(
                deserialize("\"document\"", "PreparePrintoutResourceTypeModel")),
            PreparePrintoutResourceTypeModel::document);
  // Unknown, differently cased, empty, null and numeric values give an empty any instead of
  // throwing, unlike the body classes, which throw MissingValueError.
  for (const char* unknown : {"\"Document\"", "\"project\"", "\"\"", "null", "1"}) {
    EXPECT_FALSE(deserialize(unknown, "PreparePrintoutResourceTypeModel").has_value()) << unknown;
  }
  // decode on an enum value returns it unchanged, and instance() hands back the same object on
  // every call.
  const auto& transformer = PreparePrintoutResourceTypeModelTypeTransformer::instance();
  EXPECT_EQ(transformer.decode(PreparePrintoutResourceTypeModel::document),
            PreparePrintoutResourceTypeModel::document);
  EXPECT_EQ(&transformer, &PreparePrintoutResourceTypeModelTypeTransformer::instance());

  // Parameter text is the wire value, and an empty optional becomes an empty string.
  EXPECT_EQ(parameterToString(PreparePrintoutResourceTypeModel::document), "document");
  EXPECT_EQ(parameterToString(std::optional(PreparePrintoutResourceTypeModel::document)), "document");
  EXPECT_EQ(parameterToString(std::optional<PreparePrintoutResourceTypeModel>()), "");
  // One enum value gives exactly one query parameter, rendered as name=wire value.
  const auto params = _queryParams("", "resourceType", PreparePrintoutResourceTypeModel::document);
  ASSERT_EQ(params.size(), 1u);
  EXPECT_EQ(params[0].toString(), "resourceType=document");

  // Reading by the List<...> name decodes each element on its own. An unknown element becomes an
  // empty any in its slot rather than failing or being dropped, so the size stays 2.
  const auto types =
      std::any_cast<AnyList>(deserialize(R"(["document","pdf"])", "List<PreparePrintoutResourceTypeModel>"));
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(std::any_cast<PreparePrintoutResourceTypeModel>(types[0]),
            PreparePrintoutResourceTypeModel::document);
  EXPECT_FALSE(types[1].has_value());
}

// The registry knows every model class and the top-level resource type, but none of the enums
// nested inside a model.
TEST(PrintoutModels, TypeNameSwitchKnowsEveryClassAndOnlyTheTopLevelEnum) {
  for (const char* name :
       {"GetPrintoutStateResponseModel", "PreparePrintoutBodyBaseModel", "PreparePrintoutBodyModel",
        "PreparePrintoutDocumentPrintoutTypeModel", "PreparePrintoutDocumentPrintoutTypeModelAllOf",
        "PreparePrintoutResponseModel", "PreparePrintoutResourceTypeModel"}) {
    EXPECT_TRUE(typeRegistry().find(name)) << name;
  }
  for (const char* name : {"PreparePrintoutBodyModelPrintoutTypeEnum",
                           "PreparePrintoutDocumentPrintoutTypeModelPrintoutTypeEnum",
                           "PreparePrintoutDocumentPrintoutTypeModelAllOfPrintoutTypeEnum",
                           "GetPrintoutStateResponseModelStatusEnum"}) {
    EXPECT_FALSE(typeRegistry().find(name)) << name;
  }
  // Reading by name reaches the right class: a state with only status reads, and the AllOf body
  // keeps its own nested enum type.
  const auto state = std::any_cast<GetPrintoutStateResponseModel>(
      deserialize(R"({"status":"ready"})", "GetPrintoutStateResponseModel"));
  EXPECT_EQ(state.status, GetPrintoutStateResponseModelStatusEnum::ready);
  EXPECT_EQ(std::any_cast<PreparePrintoutDocumentPrintoutTypeModelAllOf>(
                deserialize(R"({"resourceType":"document","printoutType":"document"})",
                            "PreparePrintoutDocumentPrintoutTypeModelAllOf"))
                .printoutType,
            PreparePrintoutDocumentPrintoutTypeModelAllOfPrintoutTypeEnum::document);
}

}  // namespace
