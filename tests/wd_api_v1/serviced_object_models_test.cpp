// Serviced object, its parts (appointments, history, info set, addresses, measurements, employees) and its
// page.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/time_zone.h"
#include "wd_api_v1/api_exception.h"
#include "wd_api_v1/decode_failure.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/serviced_object_list_model.h"

using foundation::DateTime;
using foundation::Json;
using foundation::MissingValueError;
using foundation::ParsedNumber;
using foundation::toJsonText;
using namespace wd_api_v1;

namespace {

// Decodes a JSON text straight to the model and unwraps the result with value(), so the tests can
// read fields directly. Every input passed here is a JSON object, which is the shape fromJson
// needs to yield a value.
ServicedObjectModel object(const std::string& text) {
  return ServicedObjectModel::fromJson(Json::parse(text)).value();
}

using wd_api_v1_test::decodeFailure;

// Every field set, keys in field order, values as toJson writes them.
constexpr const char* kFullObject =
    R"({"key":"SO1","servicedObjectType":"contract","description":"Heizungsanlage","contractAgreement":true,)"
    R"("serviceLocationHints":"Keller","infoForNextService":"Filter tauschen","quickPaymentDays":10,)"
    R"("quickPaymentDiscount":2.5,"paymentDays":30,"project":"P1","area":"Heizung","keyword":"Kessel","editor":"MB",)"
    R"("subject":"Wartung","note":"Schlüssel beim Hausmeister","commissioningOnDate":"2019-04-01",)"
    R"("nextServiceDate":"2024-10-15","warrantyUntilDate":"2024-03-31","serviceContract":"SV7",)"
    R"("infoSet":{"name":"Heizung","field1":"Gas","field16":"Brennwert"},)"
    R"("deliveryAddress":{"addressKey":"AD1","title":"Firma","line1":"Muster GmbH","line2":"Werk 2","line3":"Halle 1",)"
    R"("street":"Weg 5","zipCodeAndCity":"54321 Lagerstadt","countryCode":"DE","countryName":"Deutschland",)"
    R"("phone":"040 1","fax":"040 2","mobilePhone":"0171 1","privatePhone":"040 3","email":"l@x.example",)"
    R"("privateEmail":"p@x.example","webpage":"x.example","contactName":"Lager"},)"
    R"("billingAddress":{"addressKey":"AD2","line1":"Muster GmbH","street":"Hauptstraße 1",)"
    R"("zipCodeAndCity":"12345 Musterstadt","phone":"030 1","mobilePhone":"0170 1","contactName":"Berg"},)"
    R"("appointments":[{"index":"0","appointment":{"name":"Jahreswartung","durationInHours":2.5,)"
    R"("nextServiceDate":"2024-10-15","nextButOneServiceDate":"2025-10-15","serviceContractStartDate":"2019-04-01",)"
    R"("serviceContractEndDate":"2029-03-31","serviceInterval":"12 Monate","billInterval":"jährlich",)"
    R"("lastBillDate":"2023-10-20","nextBillDate":"2024-10-20","nextButOneBillDate":"2025-10-20"}}],)"
    R"("measurements":[{"index":"0","measurement":{"datetime":"2023-10-15T08:30:00.000Z","date":"2023-10-15",)"
    R"("value0":"68 °C","value20":"1,2 bar"}}],)"
    R"("measurementNames":[{"name":"Vorlauf"},{"name":"Druck"}],)"
    R"("history":[{"index":"0","historyEntry":{"itemKey":"A1","entryDate":"2023-10-15","unit":"Stk","amount":3,)"
    R"("shortText":"Filter"}}],)"
    R"("employees":[{"index":"0","employee":{"employeeKey":"E1","name":"Berg"}}],)"
    R"("additionalAddresses":[{"index":"0","additionalAddress":{"addressKey":"AD3","description":"Architekt"}}]})";

// Each zone in kTestTimeZones gets its own pass. Date-only fields such as warrantyUntilDate must
// decode to local midnight there and write back as the same date text. The measurement datetime
// carries a Z and must stay a UTC instant.
TEST(ServicedObjectModels, FullObjectReadsEveryPartAndWritesTheSameTextInEveryZone) {
  for (const char* zone : test_support::kTestTimeZones) {
    // The zone is held for the whole loop body, so every decode, comparison and write below runs
    // under it.
    test_support::ScopedTimeZone tz(zone);
    const ServicedObjectModel full = object(kFullObject);
    EXPECT_EQ(full.servicedObjectType, ServicedObjectModelServicedObjectTypeEnum::contract);
    EXPECT_EQ(full.quickPaymentDiscount, ParsedNumber(2.5));
    EXPECT_EQ(full.warrantyUntilDate, DateTime::local(2024, 3, 31)) << zone;
    EXPECT_EQ(full.infoSet->field16, "Brennwert");
    EXPECT_EQ(full.deliveryAddress->webpage, "x.example");
    EXPECT_EQ(full.billingAddress->contactName, "Berg");
    ASSERT_EQ(full.appointments.size(), 1u);
    const auto& appointment = *full.appointments[0].appointment;
    EXPECT_EQ(appointment.durationInHours, ParsedNumber(2.5));
    EXPECT_EQ(appointment.nextButOneBillDate, DateTime::local(2025, 10, 20));
    const auto& measurement = *full.measurements.at(0).measurement;
    EXPECT_EQ(measurement.datetime, DateTime::utc(2023, 10, 15, 8, 30));
    EXPECT_EQ(measurement.date, DateTime::local(2023, 10, 15));
    EXPECT_EQ(measurement.value20, "1,2 bar");
    EXPECT_EQ(full.measurementNames.at(1).name, "Druck");
    const auto& entry = *full.history.at(0).historyEntry;
    // An amount written as 3, with no decimal point, is kept as an integer ParsedNumber. That is
    // why it writes back as 3 rather than 3.0, matching kFullObject.
    EXPECT_TRUE(entry.amount->isInteger());
    EXPECT_EQ(entry.amount, ParsedNumber(3));
    EXPECT_EQ(full.employees.at(0).employee->name, "Berg");
    EXPECT_EQ(full.additionalAddresses.at(0).additionalAddress->description, "Architekt");
    // The exact text match depends on kFullObject listing keys in field order and numbers in the
    // form toJson writes. Reordering model fields or changing number formatting breaks this check.
    EXPECT_EQ(toJsonText(full.toJson()), kFullObject) << zone;
  }
  // toString prints ClassName[field=value, ...]. Numbers appear as read, for example discount 2.5
  // and amount 3. It runs outside the zone loop because no date is checked here.
  const ServicedObjectModel full = object(kFullObject);
  EXPECT_TRUE(
      full.toString().starts_with("ServicedObjectModel[key=SO1, servicedObjectType=contract, "
                                  "description=Heizungsanlage, contractAgreement=true, "))
      << full.toString();
  EXPECT_NE(full.toString().find(", quickPaymentDiscount=2.5, paymentDays=30, "), std::string::npos);
  EXPECT_NE(full.toString().find("amount=3, shortText=Filter"), std::string::npos);
}

// With every scalar absent, only the six lists are written, each as [] and in field order. Absent
// optionals are left out rather than written as null.
TEST(ServicedObjectModels, EmptyObjectWritesOnlyItsListsInOrder) {
  const ServicedObjectModel empty = object("{}");
  EXPECT_FALSE(empty.key);
  EXPECT_FALSE(empty.quickPaymentDiscount);
  EXPECT_FALSE(empty.infoSet);
  EXPECT_EQ(toJsonText(empty.toJson()),
            R"({"appointments":[],"measurements":[],"measurementNames":[],"history":[],"employees":[],)"
            R"("additionalAddresses":[]})");
  // A top-level value that is not an object yields an empty result instead of a model or an
  // exception.
  EXPECT_FALSE(ServicedObjectModel::fromJson(Json::parse("[]")));
}

// Each text gives one field a value of the wrong JSON type or an unknown enum spelling. Enum
// matching is case-sensitive ("Contract") and null is not a value. A whole-looking double like
// 15.0 is rejected for an integer field, and a list sent as an object is also rejected. Every such
// field reads as absent, so the output equals that of {}.
TEST(ServicedObjectModels, PlainFieldsOfAnotherTypeReadAsAbsent) {
  for (const char* json :
       {R"({"servicedObjectType":"Contract"})", R"({"servicedObjectType":"service"})",
        R"({"servicedObjectType":null})", R"({"contractAgreement":"true"})", R"({"contractAgreement":1})",
        R"({"quickPaymentDays":15.0})", R"({"quickPaymentDays":"15"})", R"({"infoSet":"Heizung"})",
        R"({"billingAddress":[]})", R"({"nextServiceDate":"15.10.2024"})",
        R"({"appointments":{"index":"0"}})"}) {
    const ServicedObjectModel read = object(json);
    EXPECT_EQ(toJsonText(read.toJson()), toJsonText(object("{}").toJson())) << json;
  }
  // The integer form of the same value is accepted, which shows the 15.0 rejection above comes
  // from the number's type.
  EXPECT_EQ(object(R"({"quickPaymentDays":15})").quickPaymentDays, 15);
}

// Each case gives the raw JSON fragment, the ParsedNumber expected from it, and how the discount
// is dumped. A quoted "2" becomes integer 2. 2.0 keeps its decimal form. " 2.5 " is trimmed before
// parsing. "-3e1" becomes -30.0 and is written as a double. null reads as absent.
TEST(ServicedObjectModels, DiscountIsAParsedNumberKeptAsRead) {
  struct Case {
    const char* value;
    std::optional<ParsedNumber> expected;
    const char* written;  // nullptr: left out
  };
  for (const auto& c :
       {Case{R"("2")", 2, "2"}, Case{"2", 2, "2"}, Case{"2.0", 2.0, "2.0"}, Case{R"(" 2.5 ")", 2.5, "2.5"},
        Case{R"("-3e1")", -30.0, "-30.0"}, Case{"null", std::nullopt, nullptr}}) {
    // The fragment is spliced in unquoted, so string cases carry their own quotes inside value.
    const ServicedObjectModel read = object(std::string(R"({"quickPaymentDiscount":)") + c.value + "}");
    EXPECT_EQ(read.quickPaymentDiscount, c.expected) << c.value;
    const Json written = read.toJson();
    if (c.written) {
      EXPECT_EQ(written["quickPaymentDiscount"].dump(), c.written) << c.value;
    } else {
      EXPECT_FALSE(written.contains("quickPaymentDiscount")) << c.value;
    }
  }
  // Equality and hashCode go by numeric value, not written form, so "2" (written 2) equals 2.0
  // (written 2.0).
  EXPECT_EQ(object(R"({"quickPaymentDiscount":"2"})"), object(R"({"quickPaymentDiscount":2.0})"));
  EXPECT_EQ(object(R"({"quickPaymentDiscount":"2"})").hashCode(),
            object(R"({"quickPaymentDiscount":2.0})").hashCode());
}

// Unlike plain fields, a number field that cannot be parsed does not fall back to absent.
// Booleans, objects, arrays, a comma decimal "2,5" and an empty string all throw FormatException
// from fromJson.
TEST(ServicedObjectModels, ANumberThatDoesNotParseFailsTheWholeDecodeAs500) {
  for (const char* value : {"true", "{}", "[]", R"("2,5")", R"("")"}) {
    const std::string discount = std::string(R"({"quickPaymentDiscount":)") + value + "}";
    EXPECT_THROW(ServicedObjectModel::fromJson(Json::parse(discount)), foundation::FormatException) << value;

    // The same bad value is nested three ways: as the discount at top level, as a history amount
    // inside a page, and as an appointment duration inside a top-level array. This shows the
    // failure escapes any depth of nesting.
    const std::string amount =
        std::string(R"({"servicedObjects":[{"history":[{"index":"0","historyEntry":{"amount":)") + value +
        R"(}}]}],"count":1,"totalCount":1})";
    const std::string duration =
        std::string(R"([{"appointments":[{"appointment":{"durationInHours":)") + value + "}}]}]";
    for (const auto& [text, type] :
         {std::pair{discount, "ServicedObjectModel"}, std::pair{amount, "ServicedObjectListModel"},
          std::pair{duration, "List<ServicedObjectModel>"}}) {
      // decodeFailure yields the ApiException raised when text is decoded under the given type
      // name. Each route must report code 500 with the fixed deserialization message and keep the
      // FormatException as its cause.
      const ApiException e = decodeFailure(text, type);
      EXPECT_EQ(e.code(), 500) << text;
      EXPECT_EQ(e.messageText(), "Exception during deserialization.") << text;
      const auto* inner = e.innerException().get();
      if (std::string(type).starts_with("List<")) {
        // The element's own failure is wrapped once more by the list row.
        const auto* element = dynamic_cast<const ApiException*>(inner);
        ASSERT_TRUE(element) << text;
        inner = element->innerException().get();
      }
      EXPECT_TRUE(dynamic_cast<const foundation::FormatException*>(inner)) << text;
    }
  }
}

// Unknown keys such as "unknown" are ignored. Absent durationInHours is not written, and keys come
// out in field order (name before nextServiceDate), not input order.
TEST(ServicedObjectModels, AppointmentsAndHistoryEntries) {
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    const auto appointment = ServiceAppointmentModelAppointment::fromJson(
        Json::parse(R"({"nextServiceDate":"2024-10-15","unknown":1,"name":"Jahreswartung"})"));
    EXPECT_EQ(appointment->nextServiceDate, DateTime::local(2024, 10, 15));
    EXPECT_FALSE(appointment->durationInHours);
    EXPECT_EQ(toJsonText(appointment->toJson()), R"({"name":"Jahreswartung","nextServiceDate":"2024-10-15"})")
        << zone;
  }
  // A quoted "2.5" and a bare 2.5 decode to equal durationInHours values.
  EXPECT_EQ(ServiceAppointmentModelAppointment::fromJson(Json::parse(R"({"durationInHours":"2.5"})"))
                ->durationInHours,
            ServiceAppointmentModelAppointment::fromJson(Json::parse(R"({"durationInHours":2.5})"))
                ->durationInHours);
  // A quoted integer "3" is written back as the bare number 3, not as a string and not as 3.0.
  const auto entry = ServicedObjectHistoryModelHistoryEntry::fromJson(Json::parse(R"({"amount":"3"})"));
  EXPECT_EQ(toJsonText(entry->toJson()), R"({"amount":3})");
  EXPECT_FALSE(ServicedObjectHistoryModelHistoryEntry::fromJson(Json::parse(R"({"amount":null})"))->amount);

  // In each row the appointment is missing, a string, or an array. Every one leaves appointment
  // absent while index is kept, and only index is written.
  for (const char* json : {R"({"index":"0"})", R"({"index":"0","appointment":"x"})",
                           R"({"index":"0","appointment":[{"name":"a"}]})"}) {
    const auto wrapper = ServiceAppointmentModel::fromJson(Json::parse(json));
    EXPECT_FALSE(wrapper->appointment) << json;
    EXPECT_EQ(toJsonText(wrapper->toJson()), R"({"index":"0"})") << json;
  }
  // index must be a JSON string; a numeric 0 reads as absent.
  EXPECT_FALSE(ServicedObjectHistoryModel::fromJson(Json::parse(R"({"index":0,"historyEntry":{}})"))->index);

  const Json full = Json::parse(
      R"({"name":"W","durationInHours":2,"nextServiceDate":"2024-10-15","nextButOneServiceDate":"2025-10-15",)"
      R"("serviceContractStartDate":"2019-04-01","serviceContractEndDate":"2029-03-31","serviceInterval":"12",)"
      R"("billInterval":"12","lastBillDate":"2023-10-20","nextBillDate":"2024-10-20","nextButOneBillDate":"2025-10-20"})");
  // Two decodes of one object compare equal and hash alike.
  const auto a = ServiceAppointmentModelAppointment::fromJson(full);
  auto b = ServiceAppointmentModelAppointment::fromJson(full);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->hashCode(), b->hashCode());
  // Replacing integer 2 with 2.0 keeps equality and hash, since both go by value. Clearing one
  // date does make the objects unequal.
  b->durationInHours = 2.0;
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->hashCode(), b->hashCode());
  b->lastBillDate.reset();
  EXPECT_NE(a, b);
}

TEST(ServicedObjectModels, MeasurementsNamesAddressesAndEmployees) {
  // value0 arrives as the number 68, not a string, so it reads as absent. A datetime without
  // seconds ("11:15Z") is accepted and written with seconds and milliseconds. value3 is written
  // before value20 because output follows field order.
  const auto measurement = ServicedObjectModelMeasurement::fromJson(
      Json::parse(R"({"value20":"1,2 bar","value0":68,"datetime":"2021-02-05T11:15Z","value3":"x"})"));
  EXPECT_EQ(measurement->datetime, DateTime::utc(2021, 2, 5, 11, 15));
  EXPECT_FALSE(measurement->value0);
  EXPECT_EQ(toJsonText(measurement->toJson()),
            R"({"datetime":"2021-02-05T11:15:00.000Z","value3":"x","value20":"1,2 bar"})");

  // listFromJson skips items that are not objects. "Rücklauf" is dropped, leaving two names with
  // Druck at index 1.
  const auto names = ServicedObjectModelMeasurementNames::listFromJson(
      Json::parse(R"([{"name":"Vorlauf"},"Rücklauf",{"name":"Druck"}])"));
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1].name, "Druck");

  // Only addressKey and contactName come back from the billing address. line2 and countryName are
  // dropped on this part, while the delivery address in kFullObject writes both.
  const auto billing = ServicedObjectModelBillingAddress::fromJson(Json::parse(
      R"({"line2":"Werk 2","countryName":"Deutschland","addressKey":"AD2","contactName":"Berg"})"));
  EXPECT_EQ(toJsonText(billing->toJson()), R"({"addressKey":"AD2","contactName":"Berg"})");

  const Json set = Json::parse(R"({"name":"Heizung","field1":"Gas","field9":"  roh  "})");
  // Info set strings are kept verbatim, surrounding spaces included, unlike the trimmed number
  // strings. Separate decodes of one set hash the same.
  EXPECT_EQ(ServicedObjectModelInfoSet::fromJson(set)->field9, "  roh  ");
  EXPECT_EQ(ServicedObjectModelInfoSet::fromJson(set)->hashCode(),
            ServicedObjectModelInfoSet::fromJson(set)->hashCode());

  // A row whose employee is the number 5 is still kept; only its employee is absent. toString
  // nests the inner model's own bracketed form.
  const auto employees = ServicedObjectModelEmployees::listFromJson(Json::parse(
      R"([{"index":"0","employee":{"employeeKey":"E1","name":"Berg"}},{"index":"1","employee":5}])"));
  ASSERT_EQ(employees.size(), 2u);
  EXPECT_EQ(employees[0].toString(),
            "ServicedObjectModelEmployees[index=0, employee=ServicedObjectModelEmployee["
            "employeeKey=E1, name=Berg]]");
  EXPECT_EQ(toJsonText(employees[1].toJson()), R"({"index":"1"})");
}

// A non-object item is dropped from appointments. null or a non-array value for a list reads as an
// empty list rather than failing the decode.
TEST(ServicedObjectModels, ListsDropNonObjectItemsAndCompareByContent) {
  const ServicedObjectModel read = object(
      R"({"appointments":[{"index":"0","appointment":{"name":"a"}},"b"],"history":null,"employees":7})");
  EXPECT_EQ(read.appointments.size(), 1u);
  EXPECT_TRUE(read.history.empty());
  EXPECT_TRUE(read.employees.empty());

  // Lists compare by content, so two decodes of one text are equal.
  const ServicedObjectModel a = object(kFullObject);
  ServicedObjectModel b = object(kFullObject);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  // Editing a nested measurement in b makes b unequal to a. b's measurement is not shared with
  // a's, and comparison reaches into it.
  b.measurements[0].measurement->value0 = "69 °C";
  EXPECT_NE(a, b);
  // After copy-assigning a, dropping one measurement name from b is enough to break equality; list
  // length counts.
  b = a;
  b.measurementNames.pop_back();
  EXPECT_NE(a, b);
}

TEST(ServicedObjectModels, Page) {
  // A null servicedObjects reads as empty and is written as []. count and totalCount are present
  // as integers, so the page decodes.
  const auto empty =
      ServicedObjectListModel::fromJson(Json::parse(R"({"servicedObjects":null,"count":0,"totalCount":0})"));
  EXPECT_TRUE(empty->servicedObjects.empty());
  EXPECT_EQ(toJsonText(empty->toJson()), R"({"servicedObjects":[],"count":0,"totalCount":0})");
  EXPECT_EQ(empty->toString(), "ServicedObjectListModel[servicedObjects=[], count=0, totalCount=0]");

  // deserialize picks the decoder by type name and returns std::any. The null item is dropped,
  // leaving two objects. The second object's quoted discount "3" is parsed as in the single-object
  // case.
  const auto page = std::any_cast<ServicedObjectListModel>(deserialize(
      R"({"servicedObjects":[{"key":"SO1"},null,{"key":"SO2","quickPaymentDiscount":"3"}],"count":2,"totalCount":9})",
      "ServicedObjectListModel"));
  ASSERT_EQ(page.servicedObjects.size(), 2u);
  EXPECT_EQ(page.servicedObjects[1].quickPaymentDiscount, ParsedNumber(3));
  EXPECT_EQ(page.totalCount, 9);

  // count and totalCount are required integers. A missing value, null, a string "0" and the double
  // 0.0 each throw MissingValueError. The throw comes both from fromJson and through deserialize,
  // and is not wrapped into an ApiException like the FormatException above.
  for (const char* bad :
       {R"({"servicedObjects":[],"count":0})", R"({"servicedObjects":[],"count":0,"totalCount":null})",
        R"({"servicedObjects":[],"count":"0","totalCount":0})",
        R"({"servicedObjects":[],"count":0,"totalCount":0.0})"}) {
    EXPECT_THROW(ServicedObjectListModel::fromJson(Json::parse(bad)), MissingValueError) << bad;
    EXPECT_THROW(deserialize(bad, "ServicedObjectListModel"), MissingValueError) << bad;
  }
}

TEST(ServicedObjectModels, TypeNameSwitchKnowsEveryClass) {
  for (const char* name :
       {"ServiceAppointmentModel", "ServiceAppointmentModelAppointment", "ServicedObjectHistoryModel",
        "ServicedObjectHistoryModelHistoryEntry", "ServicedObjectModelBillingAddress",
        "ServicedObjectModelDeliveryAddress", "ServicedObjectModelEmployee", "ServicedObjectModelEmployees",
        "ServicedObjectModelInfoSet", "ServicedObjectModelMeasurement", "ServicedObjectModelMeasurementNames",
        "ServicedObjectModelMeasurements", "ServicedObjectListModel", "ServicedObjectModel"}) {
    // Every model class and nested part here must be registered under its exact class name for
    // deserialize to reach it.
    EXPECT_TRUE(typeRegistry().find(name)) << name;
  }
  // The type enum is not registered as a standalone type.
  EXPECT_FALSE(typeRegistry().find("ServicedObjectModelServicedObjectTypeEnum"));
  // A nested part can be decoded alone through the registry. Its quoted "1.5" amount is parsed
  // like any other ParsedNumber string.
  const auto entry = std::any_cast<ServicedObjectHistoryModelHistoryEntry>(
      deserialize(R"({"amount":"1.5"})", "ServicedObjectHistoryModelHistoryEntry"));
  EXPECT_EQ(entry.amount, ParsedNumber(1.5));
}

}  // namespace
