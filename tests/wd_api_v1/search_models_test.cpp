// Search record models and the search answers that hold them.

#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/time_zone.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/recommended_search_model.h"
#include "wd_api_v1/model/search_model.h"

using foundation::DateTime;
using foundation::Json;
using foundation::MissingValueError;
using foundation::toJsonText;
using namespace wd_api_v1;

namespace {

// Unwraps fromJson's result with value(), so a text that yields no model fails the test at once.
template <class M>
M read(const std::string& text) {
  return M::fromJson(Json::parse(text)).value();
}

// Every field of each record set, keys in field order, values as toJson writes them.
constexpr const char* kFullAddress =
    R"({"key":"AD1","date":"2022-01-15","addressType":"customer","postAddresses":[)"
    R"({"line1":"Muster GmbH","street":"Hauptstraße 1","zipCodeAndCity":"12345 Musterstadt"},{"line1":"Erika Berg"}]})";
constexpr const char* kFullDocument =
    R"({"key":"D1","date":"2024-02-29","documentType":"serviceDocument","externalDocumentNumber":"EXT-9",)"
    R"("totalValue":1190.5,"currency":"EUR","status":"offen","project":"P1","subject":"Wartung",)"
    R"("heading":"Rechnung","postAddress":{"line1":"Muster GmbH"}})";
constexpr const char* kFullProject =
    R"({"key":"P1","projectType":"pending","startDate":"2023-12-31","subject":"Neubau",)"
    R"("postAddress":{"addressKey":"AD1"}})";
constexpr const char* kFullServicedObject =
    R"({"key":"S1","servicedObjectType":"contractTemplate","keyword":"Heizung","nextServiceDate":"2024-03-31",)"
    R"("deliveryAddress":{"addressKey":"AD2","line1":"Lager","zipCodeAndCity":"54321 Lagerstadt"},)"
    R"("appointments":[{"index":"0","appointment":{"name":"Jahreswartung","nextServiceDate":"2024-03-31"}}]})";

// Each record is read and written in every test zone. Date-only fields read as local midnight, so
// a zone-dependent conversion would show up as a changed date or a changed text.
TEST(SearchRecordModels, FullRecordsReadEveryFieldAndWriteTheSameTextInEveryZone) {
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    const auto address = read<SearchAddressModel>(kFullAddress);
    EXPECT_EQ(address.date, DateTime::local(2022, 1, 15)) << zone;
    ASSERT_EQ(address.postAddresses.size(), 2u);
    EXPECT_EQ(address.postAddresses[1].line1, "Erika Berg");
    // A field missing from a list element stays empty and gets no default.
    EXPECT_FALSE(address.postAddresses[1].street);
    EXPECT_EQ(toJsonText(address.toJson()), kFullAddress) << zone;

    const auto document = read<SearchDocumentModel>(kFullDocument);
    EXPECT_EQ(document.documentType, SearchDocumentModelDocumentTypeEnum::serviceDocument);
    EXPECT_EQ(document.totalValue, 1190.5);
    EXPECT_EQ(document.postAddress->line1, "Muster GmbH");
    EXPECT_EQ(toJsonText(document.toJson()), kFullDocument) << zone;

    const auto project = read<SearchProjectModel>(kFullProject);
    EXPECT_EQ(project.startDate, DateTime::local(2023, 12, 31)) << zone;
    EXPECT_EQ(project.postAddress->addressKey, "AD1");
    EXPECT_EQ(toJsonText(project.toJson()), kFullProject) << zone;

    const auto object = read<SearchServicedObjectModel>(kFullServicedObject);
    EXPECT_EQ(object.servicedObjectType, SearchServicedObjectModelServicedObjectTypeEnum::contractTemplate);
    EXPECT_EQ(object.deliveryAddress->zipCodeAndCity, "54321 Lagerstadt");
    ASSERT_EQ(object.appointments.size(), 1u);
    EXPECT_EQ(object.appointments[0].appointment->nextServiceDate, DateTime::local(2024, 3, 31)) << zone;
    EXPECT_EQ(toJsonText(object.toJson()), kFullServicedObject) << zone;
  }
  // toString prints a date with time and milliseconds, and prints a nested inline object under its
  // own class name.
  EXPECT_EQ(
      read<SearchProjectModel>(kFullProject).toString(),
      "SearchProjectModel[key=P1, projectType=pending, startDate=2023-12-31 00:00:00.000, subject=Neubau, "
      "postAddress=SearchProjectModelPostAddress[addressKey=AD1]]");
}

TEST(SearchRecordModels, SparseRecordsWriteOnlyWhatTheyHold) {
  const auto address = read<SearchAddressModel>(R"({"key":"K1","addressType":"supplier"})");
  EXPECT_FALSE(address.date);
  EXPECT_TRUE(address.postAddresses.empty());
  // Only list fields are written when empty (postAddresses and appointments appear as []). Other
  // absent fields are left out, so a document or project read from {} writes {}.
  EXPECT_EQ(toJsonText(address.toJson()), R"({"key":"K1","addressType":"supplier","postAddresses":[]})");

  EXPECT_EQ(toJsonText(read<SearchServicedObjectModel>("{}").toJson()), R"({"appointments":[]})");
  EXPECT_EQ(toJsonText(read<SearchDocumentModel>("{}").toJson()), "{}");
  EXPECT_EQ(toJsonText(read<SearchProjectModel>("{}").toJson()), "{}");
  // An all-empty record hashes to 0, and missing text prints as null.
  EXPECT_EQ(read<SearchDocumentModel>("{}").hashCode(), 0);
  EXPECT_EQ(read<SearchDocumentModelPostAddress>("{}").toString(),
            "SearchDocumentModelPostAddress[line1=null]");
}

TEST(SearchRecordModels, MalformedValuesReadAsAbsent) {
  struct Case {
    std::string label;
    std::function<void()> check;
  };
  // Each case pairs a label with its checks, so a failure names the case it belongs to.
  const Case cases[] = {
      {"unknown document type keeps the other fields",
       [] {
         const auto d =
             read<SearchDocumentModel>(R"({"key":"D1","documentType":"invoice","currency":"EUR"})");
         // An unknown enum value clears only that field, and the rest of the record still reads.
         EXPECT_FALSE(d.documentType);
         EXPECT_EQ(d.key, "D1");
         EXPECT_EQ(d.currency, "EUR");
       }},
      {"wire values match exactly",
       [] {
         // A space, another case, a number and null all miss the exact wire value
         // "objectTemplate".
         for (const char* type : {R"("object template")", R"("ObjectTemplate")", "1", "null"}) {
           EXPECT_FALSE(read<SearchServicedObjectModel>(std::string(R"({"servicedObjectType":)") + type + "}")
                            .servicedObjectType)
               << type;
         }
         EXPECT_EQ(
             read<SearchServicedObjectModel>(R"({"servicedObjectType":"objectTemplate"})").servicedObjectType,
             SearchServicedObjectModelServicedObjectTypeEnum::objectTemplate);
       }},
      {"appointments skip non-objects; an entry without appointment keeps its index",
       [] {
         // "x" is skipped. {"index":"2"} keeps its index with no appointment, and
         // {"appointment":"A"} stays with its non-object appointment read as absent, so three
         // entries remain.
         const auto o = read<SearchServicedObjectModel>(
             R"({"appointments":[{"index":"0","appointment":{"name":"A","nextServiceDate":"2022-01-15"}},"x",)"
             R"({"index":"2"},{"appointment":"A"}]})");
         ASSERT_EQ(o.appointments.size(), 3u);
         EXPECT_EQ(o.appointments[0].appointment->name, "A");
         EXPECT_EQ(o.appointments[1].index, "2");
         EXPECT_FALSE(o.appointments[1].appointment);
         EXPECT_FALSE(o.appointments[2].appointment);
       }},
      {"inline objects and lists of the wrong kind",
       [] {
         // A list where an object belongs reads as absent, and an object where a list belongs
         // reads as an empty list. A null list is empty too.
         const auto o =
             read<SearchServicedObjectModel>(R"({"deliveryAddress":[],"appointments":{"index":"0"}})");
         EXPECT_FALSE(o.deliveryAddress);
         EXPECT_TRUE(o.appointments.empty());
         EXPECT_FALSE(read<SearchDocumentModel>(R"({"postAddress":"Muster"})").postAddress);
         EXPECT_TRUE(read<SearchAddressModel>(R"({"postAddresses":null})").postAddresses.empty());
       }},
      {"dates that do not parse, texts of the wrong kind",
       [] {
         // A numeric key, a date in another format and a boolean subject each read as absent.
         const auto p = read<SearchProjectModel>(R"({"key":7,"startDate":"15.01.2022","subject":true})");
         EXPECT_FALSE(p.key);
         EXPECT_FALSE(p.startDate);
         EXPECT_FALSE(p.subject);
       }},
      {"total value: any JSON number, never a text",
       [] {
         // The integer form and the exponent form give the same double, and the output always
         // carries a decimal point.
         EXPECT_EQ(read<SearchDocumentModel>(R"({"totalValue":1190})").totalValue, 1190.0);
         EXPECT_EQ(read<SearchDocumentModel>(R"({"totalValue":1.19e3})").totalValue, 1190.0);
         EXPECT_FALSE(read<SearchDocumentModel>(R"({"totalValue":"1190"})").totalValue);
         EXPECT_EQ(toJsonText(read<SearchDocumentModel>(R"({"totalValue":1190})").toJson()),
                   R"({"totalValue":1190.0})");
       }},
  };
  // SCOPED_TRACE tags every failure inside check() with the case label.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    c.check();
  }
}

TEST(SearchRecordModels, EnumsCarryTheirWireValuesInOrder) {
  using foundation::model::wireValue;
  EXPECT_EQ(wireValue(SearchAddressModelAddressTypeEnum::employee), "employee");
  EXPECT_EQ(wireValue(SearchDocumentModelDocumentTypeEnum::outgoingCredit), "outgoingCredit");
  EXPECT_EQ(wireValue(SearchProjectModelProjectTypeEnum::closed), "closed");
  EXPECT_EQ(wireValue(SearchServicedObjectModelServicedObjectTypeEnum::contract), "contract");
  // Each address type read from its wire value writes back the same string.
  for (const char* type : {"customer", "supplier", "employee", "other"}) {
    const auto a = read<SearchAddressModel>(std::string(R"({"addressType":")") + type + "\"}");
    ASSERT_TRUE(a.addressType) << type;
    EXPECT_EQ(wireValue(*a.addressType), type);
  }
}

TEST(SearchRecordModels, RecordsCompareByContentListsIncluded) {
  const char* const records[] = {kFullAddress, kFullDocument, kFullProject, kFullServicedObject};
  const auto a = read<SearchAddressModel>(records[0]);
  EXPECT_EQ(a, read<SearchAddressModel>(records[0]));
  EXPECT_EQ(a.hashCode(), read<SearchAddressModel>(records[0]).hashCode());
  // Changing one field of one list element makes the copy unequal.
  auto changed = a;
  changed.postAddresses[1].street = "Weg 1";
  EXPECT_NE(a, changed);

  const auto o = read<SearchServicedObjectModel>(records[3]);
  EXPECT_EQ(o, read<SearchServicedObjectModel>(records[3]));
  EXPECT_EQ(o.hashCode(), read<SearchServicedObjectModel>(records[3]).hashCode());
  auto later = o;
  // A change in an optional object nested inside a list entry also breaks equality.
  later.appointments[0].appointment->nextServiceDate = DateTime::local(2024, 4, 1);
  EXPECT_NE(o, later);

  EXPECT_EQ(read<SearchDocumentModel>(records[1]), read<SearchDocumentModel>(records[1]));
  EXPECT_EQ(read<SearchProjectModel>(records[2]).hashCode(), read<SearchProjectModel>(records[2]).hashCode());
  EXPECT_NE(read<SearchProjectModel>(records[2]), read<SearchProjectModel>(R"({"key":"P1"})"));
}

TEST(SearchAnswerModels, RecommendedAnswerHoldsOneHitPerObject) {
  const auto one = read<RecommendedSearchModel>(
      R"({"recommendationResults":[{"value":{"project":{"key":"P1","projectType":"active"}}}],"count":1})");
  ASSERT_EQ(one.recommendationResults.size(), 1u);
  // value() fails the test here if the entry holds no value.
  const SearchModelValue& value = one.recommendationResults[0].value.value();
  EXPECT_EQ(value.project->projectType, SearchProjectModelProjectTypeEnum::active);
  // Only the part present in the JSON is set, and the other three stay empty.
  EXPECT_FALSE(value.address || value.document || value.servicedObject);

  // {} and {"value":null} stay as entries with no value, while 3 and "x" are skipped, leaving two
  // entries against a count of 3.
  const auto skipped =
      read<RecommendedSearchModel>(R"({"recommendationResults":[{},3,{"value":null},"x"],"count":3})");
  ASSERT_EQ(skipped.recommendationResults.size(), 2u);
  EXPECT_FALSE(skipped.recommendationResults[0].value);
  EXPECT_FALSE(skipped.recommendationResults[1].value);
  EXPECT_EQ(skipped.count, 3);  // as sent, never compared with the list

  // totalCount is not part of this answer: it is dropped on read and never written.
  const auto none = read<RecommendedSearchModel>(R"({"recommendationResults":[],"count":0,"totalCount":10})");
  EXPECT_TRUE(none.recommendationResults.empty());
  EXPECT_EQ(toJsonText(none.toJson()), R"({"recommendationResults":[],"count":0})");
  // A missing list reads as empty and is written as [].
  EXPECT_EQ(toJsonText(read<RecommendedSearchModel>(R"({"count":2})").toJson()),
            R"({"recommendationResults":[],"count":2})");
  EXPECT_EQ(none.toString(), "RecommendedSearchModel[recommendationResults=[], count=0]");
}

TEST(SearchAnswerModels, CountsMustBeIntegers) {
  // count is required and must be a JSON integer, so a missing count, null, 1.0 and "1" each
  // throw.
  for (const char* bad :
       {R"({"recommendationResults":[]})", R"({"recommendationResults":[],"count":null})",
        R"({"recommendationResults":[],"count":1.0})", R"({"recommendationResults":[],"count":"1"})"}) {
    EXPECT_THROW(RecommendedSearchModel::fromJson(Json::parse(bad)), MissingValueError) << bad;
  }
  // SearchModel also requires totalCount, so a text with only count throws.
  EXPECT_THROW(SearchModel::fromJson(Json::parse(R"({"searchResults":[],"count":0})")), MissingValueError);
  // Its result list may be missing, and it is then written as [].
  const auto page = read<SearchModel>(R"({"count":0,"totalCount":40})");
  EXPECT_TRUE(page.searchResults.empty());
  EXPECT_EQ(toJsonText(page.toJson()), R"({"searchResults":[],"count":0,"totalCount":40})");
}

TEST(SearchAnswerModels, ValueKeepsEveryPresentPartAndNamesTheFirst) {
  struct Case {
    std::string json;
    std::size_t kind;  // index into SearchModelValue::Part
    std::string written;
  };
  // kind follows the cases: address 1, document 2, project 3, servicedObject 4, none 0. With two
  // parts set, the earlier one in that order is named whatever the JSON key order, yet both are
  // kept and written in that order. Null, non-object and unknown parts are ignored.
  const Case cases[] = {
      {R"({"address":{"key":"A1"},"document":{"key":"D1"}})", 1,
       R"({"address":{"key":"A1","postAddresses":[]},"document":{"key":"D1"}})"},
      {R"({"servicedObject":{"key":"S1"},"document":{"key":"D1"}})", 2,
       R"({"document":{"key":"D1"},"servicedObject":{"key":"S1","appointments":[]}})"},
      {R"({"project":{"key":"P1"},"servicedObject":{"key":"S1"}})", 3,
       R"({"project":{"key":"P1"},"servicedObject":{"key":"S1","appointments":[]}})"},
      {R"({"servicedObject":{}})", 4, R"({"servicedObject":{"appointments":[]}})"},
      {R"({"address":null,"document":"D1","other":{"key":"X"}})", 0, "{}"},
      {"{}", 0, "{}"},
  };
  for (const auto& c : cases) {
    const auto value = read<SearchModelValue>(c.json);
    EXPECT_EQ(value.firstPresentPart().index(), c.kind) << c.json;
    EXPECT_EQ(toJsonText(value.toJson()), c.written) << c.json;
  }
  const auto both = read<SearchModelValue>(R"({"address":{"key":"A1"},"document":{"key":"D1"}})");
  // std::get throws if the address is not the alternative that firstPresentPart returned.
  EXPECT_EQ(std::get<SearchAddressModel>(both.firstPresentPart()).key, "A1");
  EXPECT_EQ(both.document->key, "D1");

  // A result with no value writes {}.
  EXPECT_EQ(toJsonText(read<SearchModelSearchResults>("{}").toJson()), "{}");
  EXPECT_EQ(toJsonText(read<SearchModelSearchResults>(R"({"value":{"project":{"key":"P1"}}})").toJson()),
            R"({"value":{"project":{"key":"P1"}}})");
}

TEST(SearchAnswerModels, HitsCompareByContent) {
  const std::string text =
      R"({"searchResults":[{"value":{"document":{"key":"D1"}}},{"value":{"address":{"key":"A1",)"
      R"("postAddresses":[{"line1":"X"}]}}}],"count":2,"totalCount":2})";
  const auto a = read<SearchModel>(text);
  const auto b = read<SearchModel>(text);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  // Single hits compare by content as well.
  EXPECT_EQ(a.searchResults[1], b.searchResults[1]);
  auto changed = b;
  // The edit reaches through the hit's value into the address list, and equality notices it.
  changed.searchResults[1].value->address->postAddresses[0].line1 = "Y";
  EXPECT_NE(a, changed);
  // Hits that hold different parts are unequal.
  EXPECT_NE(a.searchResults[0], a.searchResults[1]);
}

TEST(SearchModels, TypeNameSwitchKnowsEveryClass) {
  for (const char* name :
       {"SearchModel", "RecommendedSearchModel", "SearchModelSearchResults", "SearchModelValue",
        "SearchAddressModel", "SearchAddressModelPostAddresses", "SearchDocumentModel",
        "SearchDocumentModelPostAddress", "SearchProjectModel", "SearchProjectModelPostAddress",
        "SearchServicedObjectModel", "SearchServicedObjectModelDeliveryAddress",
        "SearchServicedObjectModelAppointments", "SearchServicedObjectModelAppointment"}) {
    EXPECT_TRUE(typeRegistry().find(name)) << name;
  }
  // The recommendation entry class is not registered by name, although the answer that holds it
  // is.
  EXPECT_FALSE(typeRegistry().find("RecommendedSearchModelRecommendationResults"));
  const auto answer = std::any_cast<RecommendedSearchModel>(
      deserialize(R"({"recommendationResults":[{"value":{"address":{"key":"A1"}}}],"count":1})",
                  "RecommendedSearchModel"));
  EXPECT_EQ(answer.recommendationResults.at(0).value->address->key, "A1");
  // SearchModelValue reads by name like any registered class.
  const auto value =
      std::any_cast<SearchModelValue>(deserialize(R"({"project":{"key":"P1"}})", "SearchModelValue"));
  EXPECT_EQ(value.project->key, "P1");
}

}  // namespace
