// The v0 serviced-object models: six always-present lists, lenient numbers next to strict integers, nesting.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/api_testing.h"
#include "support/time_zone.h"
#include "wd_api_v0/api_client.h"
#include "wd_api_v0/api_exception.h"
#include "wd_api_v0/model/search_serviced_object_model.h"
#include "wd_api_v0/model/serviced_object_model.h"

using foundation::DateTime;
using foundation::Json;
using foundation::ParsedNumber;
using test_support::readModel;
using test_support::writtenJson;
using namespace wd_api_v0;

namespace {

// Exercises the v0 serviced-object model and its search hit: reading with readModel, writing with
// writtenJson, toString, equality and hashCode. An empty object leaves scalars and nested objects
// absent but always writes six lists as empty arrays. Lenient number fields take numeric text,
// while integer fields accept only JSON integers and read anything else as absent. A non-numeric
// or wrong-kind number throws FormatException, which the client's deserialize turns into an
// ApiException with code 500. Lists keep only their object elements, and a fully populated object
// writes back JSON equal to its input.
TEST(V0ServicedObjectModels, EmptyObjectHasNullMembersAndSixEmptyLists) {
  const auto object = readModel<ServicedObjectModel>("{}");
  EXPECT_EQ(object.key, std::nullopt);
  EXPECT_EQ(object.contractAgreement, std::nullopt);
  EXPECT_EQ(object.discountRate, std::nullopt);
  EXPECT_FALSE(object.infoSet);
  EXPECT_FALSE(object.deliveryAddress);
  EXPECT_FALSE(object.billingAddress);
  // Only the six lists are written; absent scalars and nested objects are left out instead of
  // appearing as null.
  EXPECT_EQ(writtenJson(object),
            R"({"appointments":[],"measurements":[],"measurementNames":[],"history":[],"employees":[],)"
            R"("additionalAddresses":[]})");
  const std::string text = object.toString();
  // rfind at position 0 tests a prefix: absent members print as null, starting with key and
  // following the field order.
  EXPECT_EQ(text.rfind("ServicedObjectModel[key=null, recordType=null, description=null, ", 0), 0u) << text;
  EXPECT_NE(text.find(", appointments=[], measurements=[], "), std::string::npos) << text;
  // Empty lists print as [], and additionalAddresses is the last member printed.
  EXPECT_TRUE(text.ends_with(", employees=[], additionalAddresses=[]]")) << text;
  // A JSON array is not an object, so fromJson yields an empty result rather than throwing.
  EXPECT_FALSE(ServicedObjectModel::fromJson(Json::parse("[]")));
}

TEST(V0ServicedObjectModels, NumbersTakeTextWhileIntegersTakeOnlyIntegers) {
  const auto texts = readModel<ServicedObjectModel>(
      R"({"discountRate":"2.5","discountDays":"15","paymentDays":15.0,)"
      R"("appointments":[{"index":"1","durationInHours":"1.5"},{"index":2,"durationInHours":3}],)"
      R"("measurements":[{"time":"930"},{"time":930}],"history":[{"amount":"4"},{"amount":0.25}]})");
  // discountRate is a lenient number, so the text "2.5" reads as 2.5.
  EXPECT_EQ(texts.discountRate, ParsedNumber(2.5));
  // The integer fields refuse both the text "15" and the float 15.0; they read as absent without
  // throwing.
  EXPECT_EQ(texts.discountDays, std::nullopt);
  EXPECT_EQ(texts.paymentDays, std::nullopt);
  ASSERT_EQ(texts.appointments.size(), 2u);
  // The same split holds inside list elements: the text index "1" is absent, while the text
  // duration "1.5" reads as a number.
  EXPECT_EQ(texts.appointments[0].index, std::nullopt);
  EXPECT_EQ(texts.appointments[0].durationInHours, ParsedNumber(1.5));
  EXPECT_EQ(texts.appointments[1].index, 2);
  EXPECT_EQ(texts.appointments[1].durationInHours, ParsedNumber(3));
  // time is an integer field, so "930" as text is absent and 930 as a number is kept.
  EXPECT_EQ(texts.measurements.at(0).time, std::nullopt);
  EXPECT_EQ(texts.measurements.at(1).time, 930);
  EXPECT_EQ(texts.history.at(0).amount, ParsedNumber(4));
  // An amount read from the text "4" writes back as the JSON number 4.
  EXPECT_EQ(Json::parse(writtenJson(texts))["history"][0]["amount"], Json(4));

  // A boolean, an object or non-numeric text in a lenient number field throws FormatException
  // instead of reading as absent.
  for (const char* json : {R"({"discountRate":true})", R"({"appointments":[{"durationInHours":{}}]})",
                           R"({"history":[{"amount":"viel"}]})"}) {
    EXPECT_THROW(ServicedObjectModel::fromJson(Json::parse(json)), foundation::FormatException) << json;
  }
  ApiClient client;
  // Through the client, the format failure from amount false reaches the caller as an ApiException
  // with code 500 and a fixed message, not as FormatException.
  const auto failure = test_support::raised<ApiException>(
      [&] { client.deserialize(R"({"history":[{"amount":false}]})", "ServicedObjectModel"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), 500);
  EXPECT_EQ(failure->messageText(), "Exception during deserialization.");
}

TEST(V0ServicedObjectModels, ListsDropElementsThatAreNoObjects) {
  // Strings, arrays and numbers inside a list are skipped while the object entries keep their
  // order; an employees value that is an object rather than an array yields an empty list.
  const auto object = readModel<ServicedObjectModel>(
      R"({"measurements":[{"value0":"a"},[1],"b",{"value0":"c"}],)"
      R"("appointments":["x",{"name":"first"},[],{"name":"second"}],"employees":{"key":"E1"}})");
  ASSERT_EQ(object.measurements.size(), 2u);
  EXPECT_EQ(object.measurements[0].value0, "a");
  EXPECT_EQ(object.measurements[1].value0, "c");
  ASSERT_EQ(object.appointments.size(), 2u);
  EXPECT_EQ(object.appointments[0].name, "first");
  EXPECT_EQ(object.appointments[1].name, "second");
  EXPECT_TRUE(object.employees.empty());
}

TEST(V0ServicedObjectModels, MeasurementWritesDateTimeAndDateApart) {
  const auto object = readModel<ServicedObjectModel>(
      R"({"measurements":[{"datetime":"2024-05-02T10:15:00+02:00","date":"2024-05-02T12:00:00Z",)"
      R"("time":815,"value20":"7 bar"}],"measurementNames":[{"name":"Druck"}]})");
  const auto& measurement = object.measurements.at(0);
  // The +02:00 offset is applied on reading, so 10:15 local becomes 08:15 UTC.
  EXPECT_EQ(measurement.datetime, DateTime::utc(2024, 5, 2, 8, 15));
  // datetime writes in UTC with milliseconds and Z, while date keeps only the calendar day and
  // drops the 12:00:00Z time.
  EXPECT_EQ(writtenJson(measurement),
            R"({"datetime":"2024-05-02T08:15:00.000Z","date":"2024-05-02","time":815,"value20":"7 bar"})");
  EXPECT_EQ(object.measurementNames.at(0).name, "Druck");
}

TEST(V0ServicedObjectModels, FullObjectRoundTripsInSchemaOrder) {
  // Dates without a zone read as local midnight; in UTC they write back as the same day.
  const test_support::ScopedTimeZone utc("UTC");
  // recordType accepts arbitrary text, and non-ASCII characters such as umlauts and the degree
  // sign pass through unchanged.
  const char* json =
      R"({"key":"SO1","recordType":"anything at all","description":"Heizung","contractAgreement":true,)"
      R"("serviceLocationHints":"Keller","infoForNextService":"Filter","discountDays":10,"discountRate":2.5,)"
      R"("paymentDays":30,"project":"P1","area":"Nord","keyword":"HZ","editor":"ab","regard":"r","note":"n",)"
      R"("commissioningOnDate":"2020-01-15","nextServiceDate":"2024-06-01","warrantyUntilDate":"2025-01-15",)"
      R"("serviceContract":"SV1","infoSet":{"name":"Heizung","field1":"Öl","field16":"x"},)"
      R"("deliveryAddress":{"name":"K1","title":"Firma","line1":"Muster GmbH","webpage":"w","contactName":"M"},)"
      R"("billingAddress":{"name":"K2","line1":"Zahler AG","contactName":"Z"},)"
      R"("appointments":[{"index":0,"name":"Wartung","durationInHours":1.5,"nextServiceDate":"2024-06-01",)"
      R"("serviceInterval":"jährlich","nextButOneBillDate":"2025-06-01"}],)"
      R"("measurements":[{"date":"2023-06-01","value0":"42 °C"}],"measurementNames":[{"name":"Temperatur"}],)"
      R"("history":[{"articleName":"A1","documentNumber":"K100","entryDate":"2023-06-01","unit":"Stk",)"
      R"("amount":2,"shortText":"Filter"}],"employees":[{"key":"E1","name":"Eva"}],)"
      R"("additionalAddresses":[{"description":"Rechnung","name":"K9"}]})";
  const auto object = readModel<ServicedObjectModel>(json);
  EXPECT_EQ(object.recordType, "anything at all");
  EXPECT_EQ(object.infoSet->field1, "Öl");
  EXPECT_EQ(object.billingAddress->line1, "Zahler AG");
  EXPECT_EQ(object.additionalAddresses.at(0).name, "K9");
  // Comparing parsed JSON checks that every key read is written back with the same value and that
  // nothing is added.
  EXPECT_EQ(Json::parse(writtenJson(object)), Json::parse(json));
  const auto again = readModel<ServicedObjectModel>(writtenJson(object));
  EXPECT_EQ(again, object);
  // Models that compare equal must also give equal hash codes.
  EXPECT_EQ(again.hashCode(), object.hashCode());

  auto changed = again;
  changed.employees.at(0).name = "Ede";
  // Changing one nested list element makes the copies unequal, so equality looks inside the lists.
  EXPECT_NE(changed, object);
}

TEST(V0ServicedObjectModels, SearchHitCarriesAddressAndAppointments) {
  const test_support::ScopedTimeZone utc("UTC");
  // street is not kept in the hit's delivery address, the text index "0" reads as absent, and the
  // bare 5 among appointments is dropped.
  const auto hit = readModel<SearchServicedObjectModel>(
      R"({"key":"SO1","recordType":"V","keyword":"HZ","nextServiceDate":"2024-06-01",)"
      R"("deliveryAddress":{"name":"K1","line1":"Muster","zipCodeAndCity":"1010 Wien","street":"ignored"},)"
      R"("appointments":[{"index":"0","name":"W"},5,{"index":1,"nextServiceDate":"2024-07-01"}]})");
  EXPECT_EQ(hit.deliveryAddress->zipCodeAndCity, "1010 Wien");
  ASSERT_EQ(hit.appointments.size(), 2u);
  EXPECT_EQ(hit.appointments[0].index, std::nullopt);
  EXPECT_EQ(hit.appointments[1].index, 1);
  // The written hit omits street and the absent index, keeping the rest in place.
  EXPECT_EQ(writtenJson(hit),
            R"({"key":"SO1","recordType":"V","keyword":"HZ","nextServiceDate":"2024-06-01",)"
            R"("deliveryAddress":{"name":"K1","line1":"Muster","zipCodeAndCity":"1010 Wien"},)"
            R"("appointments":[{"name":"W"},{"index":1,"nextServiceDate":"2024-07-01"}]})");
  // Of the hit's members, only the appointments list is written when the input is empty.
  EXPECT_EQ(writtenJson(readModel<SearchServicedObjectModel>("{}")), R"({"appointments":[]})");
}

}  // namespace
