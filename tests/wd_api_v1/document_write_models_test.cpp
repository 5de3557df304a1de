// New-document and document-change bodies, their addresses and fitters, the created-document answer and
// the invoice balance report.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <concepts>

#include "foundation/errors.h"
#include "foundation/model_engine.h"
#include "support/time_zone.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/document_model.h"
#include "wd_api_v1/model/invoices_balance_report_model.h"
#include "wd_api_v1/model/patch_document_model.h"
#include "wd_api_v1/model/post_document_model.h"
#include "wd_api_v1/model/post_document_response_model.h"
#include "wd_api_v1/model/post_service_document_model.h"

using foundation::DateTime;
using foundation::Json;
using foundation::MissingValueError;
using foundation::toJsonText;
using namespace wd_api_v1;

namespace {

// Same-shape classes and enums are separate types: no comparison across them compiles.
static_assert(!std::equality_comparable_with<PostDocumentModel, PostServiceDocumentModel>);
static_assert(!std::equality_comparable_with<PostDocumentPostAddress, PatchDocumentPostAddress>);
static_assert(!std::equality_comparable_with<PostDocumentPostAddress, PostDocumentDeliveryAddress>);
static_assert(!std::equality_comparable_with<PostDocumentDeliveryAddress, PatchDocumentDeliveryAddress>);
static_assert(!std::equality_comparable_with<PatchDocumentPostAddress, PatchDocumentDeliveryAddress>);
// The three document-type enums share their six wire texts, yet no two of them can be compared
// with each other.
static_assert(!std::equality_comparable_with<PostDocumentModelDocumentTypeEnum,
                                             PostServiceDocumentModelDocumentTypeEnum>);
static_assert(
    !std::equality_comparable_with<PostDocumentModelDocumentTypeEnum, DocumentModelDocumentTypeEnum>);
static_assert(
    !std::equality_comparable_with<PostServiceDocumentModelDocumentTypeEnum, DocumentModelDocumentTypeEnum>);

// Holds only the four fields a new-document body requires.
constexpr const char* kMinimalNewDocument =
    R"({"documentType":"serviceDocument","date":"2021-02-05","folder":"F","register":"R"})";

// Every key is in the order toJson writes it, so this text must read and write back byte for byte.
// The second fitter has an index but no nested fitter.
constexpr const char* kFullNewDocument =
    R"({"documentType":"serviceDocument","date":"2021-02-05","folder":"Kundendienst","register":"2021",)"
    R"("postAddress":{"addressKey":"AD1","line1":"Erika","line2":"Muster","line3":"Einkauf","street":"Hauptstraße 1",)"
    R"("zipCodeAndCity":"12345 Musterstadt","phone":"030 1","email":"e@x.example"},)"
    R"("deliveryAddress":{"addressKey":"AD2","street":"Weg 5"},)"
    R"("subject":"Wartung","serviceDateTime":"2021-02-08T07:30:00.000Z","serviceDuration":1.5,)"
    R"("serviceInfo":"Brenner reinigen",)"
    R"("fitters":[{"index":"<new>","fitter":{"employeeKey":"MA01","leader":true}},{"index":"0"}]})";

// read unwraps with value(), so a read that yields no value throws instead of returning a default
// model.
template <class M>
M read(const std::string& text) {
  return M::fromJson(Json::parse(text)).value();
}

// Runs one set of checks on each post body class. className labels the trace, prefixes the
// expected toString, and is the type name passed to deserialize.
template <class M>
void checkNewDocumentBody(std::string_view className) {
  SCOPED_TRACE(className);
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    const M minimal = read<M>(kMinimalNewDocument);
    // documentType is a plain enum rather than an optional, since it is required. decltype names
    // each class's own enum type.
    EXPECT_EQ(minimal.documentType, decltype(minimal.documentType)::serviceDocument);
    EXPECT_EQ(minimal.date, DateTime::local(2021, 2, 5)) << zone;
    EXPECT_EQ(minimal.register_, "R");
    EXPECT_TRUE(minimal.fitters.empty());
    EXPECT_FALSE(minimal.postAddress);
    // The required fields and the always-present fitters list are written, and every absent
    // optional is left out.
    EXPECT_EQ(
        toJsonText(minimal.toJson()),
        R"({"documentType":"serviceDocument","date":"2021-02-05","folder":"F","register":"R","fitters":[]})")
        << zone;

    const M full = read<M>(kFullNewDocument);
    EXPECT_EQ(full.serviceDateTime, DateTime::utc(2021, 2, 8, 7, 30));
    EXPECT_EQ(toJsonText(full.toJson()), kFullNewDocument) << zone;
  }
  // toString lists each field in order, with absent ones as null and the date at local midnight.
  EXPECT_EQ(read<M>(kMinimalNewDocument).toString(),
            std::string(className) +
                "[documentType=serviceDocument, date=2021-02-05 00:00:00.000, folder=F, register=R, "
                "postAddress=null, deliveryAddress=null, subject=null, serviceDateTime=null, "
                "serviceDuration=null, serviceInfo=null, fitters=[]]");

  // An offset is converted to UTC and a whole duration is still a number.
  const M shifted = read<M>(R"({"documentType":"other","date":"2021-02-05","folder":"F","register":"R",)"
                            R"("serviceDateTime":"2021-02-08T08:30:00+01:00","serviceDuration":2})");
  EXPECT_EQ(shifted.documentType, decltype(shifted.documentType)::other);
  EXPECT_EQ(shifted.serviceDuration, 2.0);
  const Json written = shifted.toJson();
  // 08:30 at +01:00 becomes 07:30 UTC and is written with milliseconds and Z.
  EXPECT_EQ(written["serviceDateTime"], "2021-02-08T07:30:00.000Z");
  EXPECT_EQ(toJsonText(written["serviceDuration"]), "2.0");

  // Each body breaks one required field: register missing; type unknown, wrong case, null or
  // missing; date not ISO or missing; folder a number; register null. Each must throw
  // MissingValueError both directly and through deserialize by class name.
  for (const char* bad :
       {R"({"documentType":"serviceDocument","date":"2021-02-05","folder":"F"})",
        R"({"documentType":"invoice","date":"2021-02-05","folder":"F","register":"R"})",
        R"({"documentType":"ServiceDocument","date":"2021-02-05","folder":"F","register":"R"})",
        R"({"documentType":null,"date":"2021-02-05","folder":"F","register":"R"})",
        R"({"date":"2021-02-05","folder":"F","register":"R"})",
        R"({"documentType":"serviceDocument","date":"05.02.2021","folder":"F","register":"R"})",
        R"({"documentType":"serviceDocument","folder":"F","register":"R"})",
        R"({"documentType":"serviceDocument","date":"2021-02-05","folder":5,"register":"R"})",
        R"({"documentType":"serviceDocument","date":"2021-02-05","folder":"F","register":null})"}) {
    EXPECT_THROW(M::fromJson(Json::parse(bad)), MissingValueError) << bad;
    EXPECT_THROW(deserialize(bad, std::string(className)), MissingValueError) << bad;
  }
  // Only the four required fields fail a read; a bad optional value is just absent.
  const M lenient = read<M>(
      R"({"documentType":"serviceDocument","date":"2021-02-05","folder":"F","register":"R",)"
      R"("postAddress":"AD1","subject":7,"serviceDateTime":"morgen","serviceDuration":"1.5","fitters":{}})");
  // A string address, numeric subject, unparsable date-time, string duration and object fitters
  // are all dropped, so only the required fields and the empty fitters list are written.
  EXPECT_EQ(
      toJsonText(lenient.toJson()),
      R"({"documentType":"serviceDocument","date":"2021-02-05","folder":"F","register":"R","fitters":[]})");
}

TEST(NewDocumentBodies, BothClassesReadWriteAndFailAlike) {
  checkNewDocumentBody<PostServiceDocumentModel>("PostServiceDocumentModel");
  checkNewDocumentBody<PostDocumentModel>("PostDocumentModel");
}

// enumValues returns the constants in the order checked here and wireValue gives their JSON text,
// so both enums must list these six texts in this order. The transformer singleton decodes by
// exact text, so "OutgoingCredit" gives no value.
TEST(NewDocumentBodies, SixDocumentTypesInOrder) {
  const std::vector<std::string_view> wire = {"incomingInvoice", "outgoingInvoice", "incomingCredit",
                                              "outgoingCredit",  "serviceDocument", "other"};
  const auto wireValues = [](auto values) {
    std::vector<std::string_view> texts;
    for (auto constant : values) texts.push_back(foundation::model::wireValue(constant));
    return texts;
  };
  EXPECT_EQ(wireValues(foundation::model::enumValues<PostDocumentModelDocumentTypeEnum>()), wire);
  EXPECT_EQ(wireValues(foundation::model::enumValues<PostServiceDocumentModelDocumentTypeEnum>()), wire);
  EXPECT_EQ(
      PostServiceDocumentModelDocumentTypeEnumTypeTransformer::instance().decode(Json("outgoingCredit")),
      PostServiceDocumentModelDocumentTypeEnum::outgoingCredit);
  EXPECT_FALSE(PostDocumentModelDocumentTypeEnumTypeTransformer::instance().decode(Json("OutgoingCredit")));
}

// Of five fitters elements, "x" is skipped and four remain. A missing, numeric or null index
// defaults to "<new>", while an empty string index is kept as "".
TEST(NewDocumentBodies, FittersDefaultToTheNewIndex) {
  const auto body = read<PostServiceDocumentModel>(
      R"({"documentType":"serviceDocument","date":"2021-02-05","folder":"F","register":"R",)"
      R"("fitters":[{"fitter":{"employeeKey":"K","leader":true}},{"index":3},"x",{"index":null},{"index":""}]})");
  ASSERT_EQ(body.fitters.size(), 4u);
  EXPECT_EQ(body.fitters[0].index, "<new>");
  EXPECT_EQ(body.fitters[0].fitter->employeeKey, "K");
  EXPECT_EQ(body.fitters[0].fitter->leader, true);
  EXPECT_EQ(body.fitters[1].index, "<new>");
  EXPECT_FALSE(body.fitters[1].fitter);
  EXPECT_EQ(body.fitters[2].index, "<new>");
  EXPECT_EQ(body.fitters[3].index, "");
  EXPECT_EQ(toJsonText(body.fitters[1].toJson()), R"({"index":"<new>"})");
  // An entry read with only defaults equals a default-constructed PostFittersModel and writes just
  // its index.
  EXPECT_EQ(body.fitters[1], PostFittersModel{});
  EXPECT_EQ(body.fitters[1].toString(), "PostFittersModel[index=<new>, fitter=null]");
  // The default index counts in the hash like any text.
  EXPECT_NE(PostFittersModel{}.hashCode(), PostFittersModel{.index = "0"}.hashCode());

  // A string "true" is not a bool, so leader stays absent and toString shows it as null.
  const auto fitter = PostFittersModelFitter::fromJson(Json::parse(R"({"employeeKey":"K","leader":"true"})"));
  EXPECT_FALSE(fitter->leader);
  EXPECT_EQ(fitter->toString(), "PostFittersModelFitter[employeeKey=K, leader=null]");

  // Setting only the nested fitter still writes the default "<new>" index first.
  const PostFittersModel built{.fitter = PostFittersModelFitter{.employeeKey = "MA02", .leader = false}};
  EXPECT_EQ(toJsonText(built.toJson()),
            R"({"index":"<new>","fitter":{"employeeKey":"MA02","leader":false}})");
}

// Every field is optional except fitters, which is always written. Only the address fields given
// are written.
TEST(DocumentChangeBody, EverythingOptionalButTheFittersList) {
  const auto empty = read<PatchDocumentModel>("{}");
  EXPECT_FALSE(empty.postAddress);
  EXPECT_FALSE(empty.serviceDuration);
  EXPECT_TRUE(empty.fitters.empty());
  EXPECT_EQ(toJsonText(empty.toJson()), R"({"fitters":[]})");

  const std::string full =
      R"({"postAddress":{"line1":"Erika"},"deliveryAddress":{"zipCodeAndCity":"54321 Lagerstadt"},"subject":"S",)"
      R"("serviceDateTime":"2021-02-08T07:30:00.000123Z","serviceDuration":0.75,"serviceInfo":"I",)"
      R"("fitters":[{"index":"1","fitter":{"employeeKey":"MA01","leader":false}}]})";
  // The six-digit fraction .000123 reads as DateTime::utc(2021, 2, 8, 7, 30, 0, 0, 123) and writes
  // back unchanged, unlike the .000 shown for whole seconds elsewhere.
  const auto patch = read<PatchDocumentModel>(full);
  EXPECT_EQ(patch.deliveryAddress->zipCodeAndCity, "54321 Lagerstadt");
  EXPECT_EQ(patch.serviceDateTime, DateTime::utc(2021, 2, 8, 7, 30, 0, 0, 123));
  EXPECT_EQ(toJsonText(patch.toJson()), full);
  EXPECT_EQ(patch, read<PatchDocumentModel>(full));
  EXPECT_EQ(patch.hashCode(), read<PatchDocumentModel>(full).hashCode());
  // Changing the leader in the copy's nested fitter makes it unequal, so equality reaches into
  // nested lists and optionals.
  PatchDocumentModel changed = patch;
  changed.fitters[0].fitter->leader = true;
  EXPECT_NE(patch, changed);
  EXPECT_TRUE(
      patch.toString().starts_with("PatchDocumentModel[postAddress=PatchDocumentPostAddress[addressKey=null, "
                                   "line1=Erika, "))
      << patch.toString();
}

// All four address classes read and write the same eight fields in the same order.
TEST(DocumentAddresses, FourClassesOfOneShape) {
  const std::string json =
      R"({"addressKey":"AD1","line1":"1","line2":"2","line3":"3","street":"S","zipCodeAndCity":"Z",)"
      R"("phone":"P","email":"E"})";
  const auto post = read<PostDocumentPostAddress>(json);
  const auto patch = read<PatchDocumentPostAddress>(json);
  EXPECT_EQ(toJsonText(post.toJson()), json);
  EXPECT_EQ(toJsonText(patch.toJson()), json);
  EXPECT_EQ(toJsonText(read<PostDocumentDeliveryAddress>(json).toJson()), json);
  EXPECT_EQ(toJsonText(read<PatchDocumentDeliveryAddress>(json).toJson()), json);
  // Unequal by type (see the static checks above) though they hash alike.
  EXPECT_EQ(post.hashCode(), patch.hashCode());
  EXPECT_TRUE(patch.toString().starts_with("PatchDocumentPostAddress[addressKey=AD1, line1=1"));
  // An empty address hashes to 0.
  EXPECT_EQ(PostDocumentDeliveryAddress{}.hashCode(), 0);
  // fax is not one of these classes' fields and a numeric phone is dropped, so this address writes
  // {}.
  EXPECT_EQ(toJsonText(read<PostDocumentDeliveryAddress>(R"({"fax":"F","phone":1})").toJson()), "{}");
}

// Every balance takes any JSON number (0, -12, 1e3) as a double, while strings and null leave it
// absent.
TEST(InvoicesBalanceReport, EveryJsonNumberReadsAsANumber) {
  const auto report = read<InvoicesBalanceReportModel>(
      R"({"incomingInvoiceBalance":695.36,"currency":"EUR","difference":0})");
  EXPECT_EQ(report.incomingInvoiceBalance, 695.36);
  EXPECT_EQ(report.difference, 0.0);
  EXPECT_EQ(report.currency, "EUR");
  EXPECT_FALSE(report.outgoingInvoiceBalance);
  EXPECT_FALSE(report.lastUpdatedDate);
  // Keys follow field order, so difference precedes currency even though the input had currency
  // first, and 0 is written as 0.0.
  EXPECT_EQ(toJsonText(report.toJson()),
            R"({"incomingInvoiceBalance":695.36,"difference":0.0,"currency":"EUR"})");

  struct Case {
    const char* json;
    std::optional<double> value;
  };
  for (const auto& c :
       {Case{R"({"outgoingCreditBalance":-12})", -12.0}, Case{R"({"outgoingCreditBalance":1e3})", 1000.0},
        Case{R"({"outgoingCreditBalance":"12"})", std::nullopt},
        Case{R"({"outgoingCreditBalance":null})", std::nullopt}}) {
    EXPECT_EQ(read<InvoicesBalanceReportModel>(c.json).outgoingCreditBalance, c.value) << c.json;
  }

  // lastUpdatedDate is a day-only date read as local midnight, and it must write back as the same
  // day text in each test zone.
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    const auto dated = read<InvoicesBalanceReportModel>(R"({"lastUpdatedDate":"2024-03-05"})");
    EXPECT_EQ(dated.lastUpdatedDate, DateTime::local(2024, 3, 5)) << zone;
    EXPECT_EQ(toJsonText(dated.toJson()), R"({"lastUpdatedDate":"2024-03-05"})") << zone;
  }
  // A default report hashes to 0 and prints null for each of its seven fields.
  EXPECT_EQ(InvoicesBalanceReportModel{}.hashCode(), 0);
  EXPECT_EQ(InvoicesBalanceReportModel{}.toString(),
            "InvoicesBalanceReportModel[incomingInvoiceBalance=null, outgoingInvoiceBalance=null, "
            "incomingCreditBalance=null, outgoingCreditBalance=null, difference=null, currency=null, "
            "lastUpdatedDate=null]");
}

TEST(PostDocumentResponse, KeyIsOptional) {
  EXPECT_EQ(read<PostDocumentResponseModel>(R"({"key":"A000123"})").key, "A000123");
  // key must be a JSON string. The number 123 leaves it absent, so the model writes {}.
  EXPECT_EQ(toJsonText(read<PostDocumentResponseModel>(R"({"key":123})").toJson()), "{}");
}

// Registry lookups succeed for each class and fail for both enums.
TEST(DocumentWriteModels, TypeNameSwitchKnowsEveryClassButNoEnum) {
  for (const char* name : {"PostDocumentModel", "PostServiceDocumentModel", "PostDocumentPostAddress",
                           "PostDocumentDeliveryAddress", "PatchDocumentModel", "PatchDocumentPostAddress",
                           "PatchDocumentDeliveryAddress", "PostFittersModel", "PostFittersModelFitter",
                           "PostDocumentResponseModel", "InvoicesBalanceReportModel"}) {
    EXPECT_TRUE(typeRegistry().find(name)) << name;
  }
  for (const char* name : {"PostDocumentModelDocumentTypeEnum", "PostServiceDocumentModelDocumentTypeEnum"}) {
    EXPECT_FALSE(typeRegistry().find(name)) << name;
  }
  // Each name decodes to its own class.
  const std::string address = R"({"line1":"Erika"})";
  // The same address text decodes to whichever twin class is named.
  EXPECT_EQ(std::any_cast<PatchDocumentPostAddress>(deserialize(address, "PatchDocumentPostAddress")).line1,
            "Erika");
  EXPECT_EQ(
      std::any_cast<PostDocumentDeliveryAddress>(deserialize(address, "PostDocumentDeliveryAddress")).line1,
      "Erika");
  EXPECT_EQ(std::any_cast<PostDocumentModel>(deserialize(kMinimalNewDocument, "PostDocumentModel")).folder,
            "F");
  // A List<PostFittersModel> applies the "<new>" default to each element that lacks an index. An
  // array passed for a model name gives an empty any.
  EXPECT_EQ(std::any_cast<PostFittersModel>(deserialize("{}", "PostFittersModel")).index, "<new>");
  const auto fitters = std::any_cast<AnyList>(deserialize(R"([{"index":"1"},{}])", "List<PostFittersModel>"));
  ASSERT_EQ(fitters.size(), 2u);
  EXPECT_EQ(std::any_cast<PostFittersModel>(fitters[1]).index, "<new>");
  EXPECT_FALSE(deserialize("[]", "InvoicesBalanceReportModel").has_value());
}

}  // namespace
