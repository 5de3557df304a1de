// The v0 search models: the list and counted answers, hits of four kinds, lenient totals.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/api_testing.h"
#include "support/time_zone.h"
#include "wd_api_v0/api_client.h"
#include "wd_api_v0/model/search_model.h"
#include "wd_api_v0/model/search_model_v2.h"

using foundation::Json;
using foundation::ParsedNumber;
using test_support::readModel;
using test_support::writtenJson;
using namespace wd_api_v0;

namespace {

// Checks how the v0 search answers read and write JSON through readModel, writtenJson, fromJson
// and the client's name-based deserialize. The list form tolerates a missing or non-array list and
// drops entries that are not objects. The counted form throws MissingValueError unless both counts
// are JSON integers. Document hits accept their total as a number or as numeric text, and a
// four-hit answer read through the client switch must write back the JSON it came from, minus
// dropped entries.
TEST(V0SearchModels, ListFormWithoutListReadsEmpty) {
  EXPECT_EQ(writtenJson(readModel<SearchModel>("{}")), R"({"list":[]})");
  // A list that is not an array reads the same as an absent one, and the written form still
  // carries an empty list.
  EXPECT_EQ(writtenJson(readModel<SearchModel>(R"({"list":"x"})")), R"({"list":[]})");
  // The bare 3 is not an object and is dropped, leaving two entries; the first entry's value of 7
  // is not an object, so that value reads as absent.
  const auto hits = readModel<SearchModel>(R"({"list":[{"value":7},{"value":{"project":{"key":"P1"}}},3]})");
  ASSERT_EQ(hits.list.size(), 2u);
  EXPECT_FALSE(hits.list[0].value);
  // An absent value is left out of the written JSON rather than written as null.
  EXPECT_EQ(writtenJson(hits.list[0]), "{}");
  EXPECT_EQ(hits.list[1].value->project->key, "P1");
  EXPECT_EQ(hits.list[0].toString(), "SearchModelList[value=null]");
}

TEST(V0SearchModels, CountedFormNeedsBothCounts) {
  // Zero is an accepted count, and searchResults is written as an empty array even though the
  // input lacks it.
  EXPECT_EQ(writtenJson(readModel<SearchModelV2>(R"({"count":0,"totalCount":5})")),
            R"({"searchResults":[],"count":0,"totalCount":5})");
  // Each case lacks one count, gives it as text, or gives a fraction; all four must throw
  // MissingValueError.
  for (const char* json : {R"({"searchResults":[],"count":1})", R"({"searchResults":[],"totalCount":1})",
                           R"({"count":1,"totalCount":"1"})", R"({"count":1.5,"totalCount":1})"}) {
    EXPECT_THROW(SearchModelV2::fromJson(Json::parse(json)), foundation::MissingValueError) << json;
  }
}

TEST(V0SearchModels, DocumentTotalReadsFromNumberOrText) {
  const auto fromText = readModel<SearchDocumentModel>(R"({"key":"K1","total":"12.5"})");
  const auto fromNumber = readModel<SearchDocumentModel>(R"({"key":"K1","total":12.5})");
  EXPECT_EQ(fromText.total, ParsedNumber(12.5));
  // Text "12.5" and the number 12.5 yield equal models, and both write back as a number.
  EXPECT_EQ(fromText, fromNumber);
  EXPECT_EQ(writtenJson(fromText), R"({"key":"K1","total":12.5})");
  // Non-numeric text throws FormatException here, where the counted form's bad counts throw
  // MissingValueError instead.
  EXPECT_THROW(SearchDocumentModel::fromJson(Json::parse(R"({"total":"zwölf"})")),
               foundation::FormatException);
}

TEST(V0SearchModels, HitsOfEveryKindThroughTheSwitch) {
  // Pinning UTC keeps zone-free dates such as 2024-01-31 on the same day when written back.
  const test_support::ScopedTimeZone utc("UTC");
  const char* json =
      R"({"searchResults":[)"
      R"({"value":{"address":{"key":"A1","date":"2024-01-31","recordType":"K",)"
      R"("postAddresses":[{"addressLine1":"Muster","street":"Weg 1","zipCodeAndCity":"1010 Wien"},"x"]}}},)"
      R"({"value":{"document":{"key":"K7","date":"2024-02-01","recordType":"K","externalDocumentNumber":"X9",)"
      R"("total":100,"currency":"EUR","status":"offen","project":"P1","regard":"r","heading":"h",)"
      R"("postAddressLine1":"Muster"}}},)"
      R"({"value":{"project":{"key":"P1","recordType":"active","startDate":"2024-03-01","regard":"r",)"
      R"("addressName":"A1"}}},)"
      R"({"value":{"servicedObject":{"key":"SO1","appointments":[{"index":0,"name":"W"}]}}}],)"
      R"("count":4,"totalCount":9})";
  ApiClient client;
  // deserialize returns a std::any chosen by the type name, so the cast must name the same model.
  const auto answer = std::any_cast<SearchModelV2>(client.deserialize(json, "SearchModelV2"));
  ASSERT_EQ(answer.searchResults.size(), 4u);
  const auto& address = *answer.searchResults[0].value->address;
  // The "x" among postAddresses is not an object and is dropped, leaving one address.
  ASSERT_EQ(address.postAddresses.size(), 1u);
  EXPECT_EQ(address.postAddresses[0].zipCodeAndCity, "1010 Wien");
  EXPECT_EQ(answer.searchResults[1].value->document->total, ParsedNumber(100));
  EXPECT_EQ(answer.searchResults[2].value->project->addressName, "A1");
  EXPECT_EQ(answer.searchResults[3].value->servicedObject->appointments.at(0).name, "W");
  // Each hit carries only the kind it was sent as; the other kinds stay empty.
  EXPECT_FALSE(answer.searchResults[3].value->address);

  Json expected = Json::parse(json);
  // Removing the dropped "x" from the input gives the exact JSON the answer must write, so every
  // other key and value has to survive the round trip.
  expected["searchResults"][0]["value"]["address"]["postAddresses"].erase(1);
  EXPECT_EQ(Json::parse(writtenJson(answer)), expected);
  EXPECT_EQ(answer, readModel<SearchModelV2>(writtenJson(answer)));
}

}  // namespace
