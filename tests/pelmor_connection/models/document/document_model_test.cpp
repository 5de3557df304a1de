// Documents, their submodels and the counted list.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "pelmor_connection/models/document/model/document_counted_list_model.h"
#include "pelmor_connection/models/document/model/document_model.h"
#include "support/time_zone.h"

using foundation::DateTime;
using foundation::Json;
using namespace pelmor_connection;

namespace {

// The concept is satisfied when C can be designated-initialised with any one of documentNumber,
// documentType or addressName, so it is false only if all three members are absent from C.
template <class C>
concept ChangesKey = requires {
  C{.documentNumber = "1"};
}
|| requires { C{.documentType = DocumentType::other}; }
|| requires { C{.addressName = "A"}; };
// ChangesRegard uses the same requires form for a member that must exist. That shows the form
// really detects members, so a false ChangesKey cannot come from a broken expression.
template <class C>
concept ChangesRegard = requires {
  C{.regard = "r"};
};
// DocumentModel::Changes must not accept documentNumber, documentType or addressName, so copyWith
// can never alter a document's number, type or address name. Adding any of these to Changes stops
// the build here.
static_assert(!ChangesKey<DocumentModel::Changes>);
static_assert(ChangesRegard<DocumentModel::Changes>);

// Every employee made here is a finished leader. Two employees built with it differ only in index
// and key, and the order and equality tests rely on that.
DocumentModelServiceEmployeeIndexed employee(std::optional<std::string> index, std::string key) {
  return DocumentModelServiceEmployeeIndexed(
      {.index = std::move(index),
       .serviceEmployee =
           DocumentModelServiceEmployee({.key = std::move(key),
                                         .leader = true,
                                         .serviceRealizationState = ServiceRealizationState::finished})});
}

// Only the number and type are set, so every other member is absent. This is the baseline the
// tests use for null output and for copyWith.
DocumentModel minimal() {
  return DocumentModel({.documentNumber = "4711", .documentType = DocumentType::serviceDocument});
}

// Every one of the 34 members is set, including both address records and two employees.
// lastChangeDateTime carries a sub-millisecond part (the trailing 5), which shows up as ".000005Z"
// in the JSON and text forms.
DocumentModel full() {
  return DocumentModel(
      {.documentNumber = "4711",
       .date = DateTime::utc(2022, 6, 22),
       .documentType = DocumentType::serviceDocument,
       .addressName = "K100",
       .postAddress = DocumentModelPostAddress({.line1 = "Muster GmbH", .fax = "0221 2"}),
       .deliveryAddress = DocumentModelDeliveryAddress({.addressKey = "L1", .street = "Weg 1"}),
       .project = "P1",
       .status = "open",
       .totalValue = 119.0,
       .currency = "EUR",
       .folder = "F",
       .register_ = "R",
       .editor = "ed",
       .creatorEmployeeKey = "E7",
       .regard = "Wartung",
       .heading = "Kopf",
       .keyword = "kw",
       .externalDocumentNumber = "X-1",
       .lastChangeDateTime = DateTime::utc(2022, 6, 22, 12, 38, 18, 0, 5),
       .note = "n",
       .paymentDate = DateTime::utc(2022, 7, 1),
       .alreadyPaid = 10.5,
       .quickPaymentDate = DateTime::utc(2022, 6, 29),
       .quickPaymentDiscount = 2.0,
       .usedQuickPaymentValue = 0.0,
       .serviceObject = "SO1",
       .serviceDate = DateTime::utc(2022, 6, 23),
       .serviceTime = 36000.0,
       .serviceDateTime = DateTime::utc(2022, 6, 23, 10),
       .serviceDuration = 1.5,
       .serviceInfo = "info",
       .serviceAppointmentName = "T1",
       .workOrderState = WorkOrderState::notPrepared,
       .serviceEmployees = std::vector{employee("0", "E1"), employee("1", "E2")}});
}

// The key list uses "register" where the C++ member is register_, so the JSON name and the field
// name differ for that member.
TEST(DocumentModelTest, JsonHoldsAll34MembersInOrder) {
  const char* const members[] = {"documentNumber",
                                 "date",
                                 "documentType",
                                 "addressName",
                                 "postAddress",
                                 "deliveryAddress",
                                 "project",
                                 "status",
                                 "totalValue",
                                 "currency",
                                 "folder",
                                 "register",
                                 "editor",
                                 "creatorEmployeeKey",
                                 "regard",
                                 "heading",
                                 "keyword",
                                 "externalDocumentNumber",
                                 "lastChangeDateTime",
                                 "note",
                                 "paymentDate",
                                 "alreadyPaid",
                                 "quickPaymentDate",
                                 "quickPaymentDiscount",
                                 "usedQuickPaymentValue",
                                 "serviceObject",
                                 "serviceDate",
                                 "serviceTime",
                                 "serviceDateTime",
                                 "serviceDuration",
                                 "serviceInfo",
                                 "serviceAppointmentName",
                                 "workOrderState",
                                 "serviceEmployees"};
  // Both the bare and the full document must give the same 34 keys in the same order, so an absent
  // member is written as null rather than left out.
  for (const DocumentModel& document : {minimal(), full()}) {
    const Json json = document.toJson();
    ASSERT_EQ(json.size(), 34u);
    std::size_t i = 0;
    // This passes only if Json keeps keys in insertion order; a key-sorted object would put "date"
    // before "documentNumber" and fail on the first key.
    for (const auto& [key, value] : json.items()) EXPECT_EQ(key, members[i++]);
  }
  // Enums are written by their bare value name, while absent records, lists and enums all come out
  // as JSON null.
  const Json bare = minimal().toJson();
  EXPECT_EQ(bare["documentType"], "serviceDocument");
  EXPECT_TRUE(bare["postAddress"].is_null());
  EXPECT_TRUE(bare["serviceEmployees"].is_null());
  EXPECT_TRUE(bare["workOrderState"].is_null());
}

TEST(DocumentModelTest, JsonEncodesDatesEnumsAndNestedRecords) {
  const Json json = full().toJson();
  // A UTC date is written with milliseconds and a trailing Z. The extra 5 in lastChangeDateTime
  // widens the fraction to six digits on the next line.
  EXPECT_EQ(json["date"], "2022-06-22T00:00:00.000Z");
  EXPECT_EQ(json["lastChangeDateTime"], "2022-06-22T12:38:18.000005Z");
  EXPECT_EQ(json["workOrderState"], "notPrepared");
  // Whole doubles keep their decimal point when written as text, so 119.0 is written as "119.0"
  // and not "119".
  EXPECT_EQ(foundation::toJsonText(json["totalValue"]), "119.0");
  // Nested records write every member in declaration order, with unset ones as null. The post
  // address has fax and no addressKey, while the delivery address has addressKey and no fax, so
  // the two key sets differ.
  EXPECT_EQ(
      foundation::toJsonText(json["postAddress"]),
      R"({"line1":"Muster GmbH","line2":null,"line3":null,"street":null,"zipCodeAndCity":null,"phone":null,)"
      R"("fax":"0221 2","email":null,"mobilePhone":null,"privatePhone":null})");
  EXPECT_EQ(
      foundation::toJsonText(json["deliveryAddress"]),
      R"({"addressKey":"L1","line1":null,"line2":null,"line3":null,"street":"Weg 1","zipCodeAndCity":null,)"
      R"("phone":null,"email":null,"mobilePhone":null,"privatePhone":null})");
  EXPECT_EQ(
      foundation::toJsonText(json["serviceEmployees"][0]),
      R"({"index":"0","serviceEmployee":{"key":"E1","leader":true,"serviceRealizationState":"finished"}})");

  // A local DateTime is written without the Z suffix, and with the same wall-clock text
  // "2022-06-22T12:38:18.000" whichever zone the process runs in.
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    const DocumentModel local = minimal().copyWith({.date = DateTime::local(2022, 6, 22, 12, 38, 18)});
    EXPECT_EQ(local.toJson()["date"], "2022-06-22T12:38:18.000") << zone;
  }
}

// The text form is ClassName(member: value, ...), with strings unquoted, enums as Type.value,
// absent members as null, and dates with a space instead of T.
TEST(DocumentModelTest, TextFormPrintsEnumsAndNestedRecords) {
  const std::string text = full().toString();
  EXPECT_TRUE(
      text.starts_with("DocumentModel(documentNumber: 4711, date: 2022-06-22 00:00:00.000Z, documentType: "
                       "DocumentType.serviceDocument, addressName: K100, postAddress: "
                       "DocumentModelPostAddress(line1: Muster GmbH, line2: null, "))
      << text;
  // Like the JSON key, the text form names the register_ member "register".
  EXPECT_NE(text.find(", register: R, "), std::string::npos);
  EXPECT_NE(text.find(", lastChangeDateTime: 2022-06-22 12:38:18.000005Z, "), std::string::npos);
  EXPECT_TRUE(text.ends_with(
      ", workOrderState: WorkOrderState.notPrepared, serviceEmployees: "
      "[DocumentModelServiceEmployeeIndexed(index: 0, "
      "serviceEmployee: DocumentModelServiceEmployee(key: E1, leader: true, serviceRealizationState: "
      "ServiceRealizationState.finished)), DocumentModelServiceEmployeeIndexed(index: 1, serviceEmployee: "
      "DocumentModelServiceEmployee(key: E2, leader: true, serviceRealizationState: "
      "ServiceRealizationState.finished))])"))
      << text;
  // A default-built post address prints all ten members, each as null.
  EXPECT_EQ(
      DocumentModelPostAddress({}).toString(),
      "DocumentModelPostAddress(line1: null, line2: null, line3: null, street: null, zipCodeAndCity: null, "
      "phone: null, fax: null, email: null, mobilePhone: null, privatePhone: null)");
}

TEST(DocumentModelTest, EqualityTakesListOrderNullListsAndZonesIntoAccount) {
  EXPECT_EQ(full(), full());
  EXPECT_EQ(full().hashCode(), full().hashCode());

  // These are the same two employees in reverse order. The inequality shows that list equality is
  // order-sensitive.
  const DocumentModel swapped =
      full().copyWith({.serviceEmployees = std::vector{employee("1", "E2"), employee("0", "E1")}});
  EXPECT_NE(full(), swapped);

  // An empty list and an absent list are unequal. They also serialise differently, as [] and null,
  // which the next two lines check.
  const DocumentModel empty =
      minimal().copyWith({.serviceEmployees = std::vector<DocumentModelServiceEmployeeIndexed>{}});
  EXPECT_NE(minimal(), empty);
  EXPECT_EQ(foundation::toJsonText(empty.toJson()["serviceEmployees"]), "[]");
  EXPECT_EQ(foundation::toJsonText(minimal().toJson()["serviceEmployees"]), "null");

  // Converting to local keeps the instant but makes the documents unequal, so equality also
  // compares whether a DateTime is UTC or local.
  const DocumentModel utc = minimal().copyWith({.lastChangeDateTime = DateTime::utc(2022, 6, 22, 12)});
  EXPECT_NE(utc, minimal().copyWith({.lastChangeDateTime = utc.lastChangeDateTime()->toLocal()}));
  EXPECT_NE(minimal(), DocumentModel({.documentNumber = "4711", .documentType = DocumentType::other}));
}

// copyWith keeps a member that Changes leaves unset, but clears a member that is given explicitly
// as std::nullopt.
TEST(DocumentModelTest, CopyWithTellsNotGivenFromGivenNull) {
  const DocumentModel source = full();
  const DocumentModel renamed = source.copyWith({.regard = "Reparatur"});
  EXPECT_EQ(renamed.regard(), "Reparatur");
  // Putting the old regard back restores the source exactly, which shows the first copyWith
  // touched nothing but regard.
  EXPECT_EQ(renamed.copyWith({.regard = source.regard()}), source);  // nothing else changed

  // Both cleared members become nullopt, while heading, which is not named, keeps its value.
  const DocumentModel cleared = source.copyWith({.postAddress = std::nullopt, .regard = std::nullopt});
  EXPECT_EQ(cleared.regard(), std::nullopt);
  EXPECT_EQ(cleared.postAddress(), std::nullopt);
  EXPECT_EQ(cleared.heading(), "Kopf");
  // Empty Changes return an equal copy, and the next line shows copyWith never alters the document
  // it is called on.
  EXPECT_EQ(source.copyWith({}), source);
  EXPECT_EQ(source.regard(), "Wartung");

  // The offline query's way: start from number and type, copy chosen fields one after another.
  DocumentModel reduced =
      DocumentModel({.documentNumber = source.documentNumber(), .documentType = source.documentType()});
  // The reduced document is built by chained copyWith calls. Setting note to an empty optional
  // leaves it absent, so the result equals a document built directly from number, date and type.
  reduced = reduced.copyWith({.date = source.date()});
  reduced = reduced.copyWith({.note = std::optional<std::string>()});
  EXPECT_EQ(reduced, DocumentModel({.documentNumber = "4711",
                                    .date = DateTime::utc(2022, 6, 22),
                                    .documentType = DocumentType::serviceDocument}));
  // Clearing serviceEmployees leaves the key members such as addressName as they were.
  EXPECT_EQ(source.copyWith({.serviceEmployees = std::nullopt}).addressName(), "K100");
}

TEST(DocumentSubmodelReaders, FollowTheirMemberRules) {
  // serviceEmployee is required: a missing member and an explicit null both raise TypeError,
  // whereas index may be missing and then reads as nullopt.
  EXPECT_THROW(DocumentModelServiceEmployeeIndexed::fromJson(Json::parse(R"({"index":"0"})")),
               foundation::TypeError);
  EXPECT_THROW(DocumentModelServiceEmployeeIndexed::fromJson(Json::parse(R"({"serviceEmployee":null})")),
               foundation::TypeError);
  const auto bare = DocumentModelServiceEmployeeIndexed::fromJson(Json::parse(R"({"serviceEmployee":{}})"));
  EXPECT_EQ(bare.index(), std::nullopt);
  // An empty object is a valid employee with every member absent.
  EXPECT_EQ(bare.serviceEmployee(), DocumentModelServiceEmployee({}));

  // State names must match a value name exactly, case included. An unknown name raises
  // ArgumentError, which differs from the TypeError raised for a wrong JSON type.
  for (const char* state : {"Assigned", "done"}) {
    EXPECT_THROW(DocumentModelServiceEmployee::fromJson(Json{{"serviceRealizationState", state}}),
                 foundation::ArgumentError)
        << state;
  }
  EXPECT_EQ(DocumentModelServiceEmployee::fromJson(Json::parse(R"({"serviceRealizationState":"finished"})"))
                .serviceRealizationState(),
            ServiceRealizationState::finished);
  // The string "true" for a bool, a number for key, and a number for an enum all raise TypeError,
  // so enums are read only from their text name.
  for (const char* body : {R"({"leader":"true"})", R"({"key":5})", R"({"serviceRealizationState":2})"}) {
    EXPECT_THROW(DocumentModelServiceEmployee::fromJson(Json::parse(body)), foundation::TypeError) << body;
  }
  // The address readers check each member's JSON type; a number or an array where a string belongs
  // raises TypeError.
  EXPECT_THROW(DocumentModelPostAddress::fromJson(Json::parse(R"({"line1":1})")), foundation::TypeError);
  EXPECT_THROW(DocumentModelDeliveryAddress::fromJson(Json::parse(R"({"email":["a"]})")),
               foundation::TypeError);

  // Each submodel read back from its own toJson equals the original.
  const DocumentModel document = full();
  EXPECT_EQ(DocumentModelPostAddress::fromJson(document.postAddress()->toJson()), *document.postAddress());
  EXPECT_EQ(DocumentModelDeliveryAddress::fromJson(document.deliveryAddress()->toJson()),
            *document.deliveryAddress());
  EXPECT_EQ(DocumentModelServiceEmployeeIndexed::fromJson(document.serviceEmployees()->at(1).toJson()),
            document.serviceEmployees()->at(1));
}

TEST(DocumentCountedListModelTest, WritesThePageInOrder) {
  const DocumentCountedListModel page({.documents = std::vector{minimal()}, .count = 1, .totalCount = 7});
  const Json json = page.toJson();
  // The first 45 characters run exactly through the "date" key. That shows documents come first
  // and that date follows documentNumber even in a bare document.
  EXPECT_EQ(foundation::toJsonText(json).substr(0, 45), R"({"documents":[{"documentNumber":"4711","date")");
  EXPECT_TRUE(
      foundation::toJsonText(json).ends_with(R"("serviceEmployees":null}],"count":1,"totalCount":7})"));
  EXPECT_TRUE(page.toString().starts_with(
      "DocumentCountedListModel(documents: [DocumentModel(documentNumber: 4711, "));
  EXPECT_TRUE(page.toString().ends_with("serviceEmployees: null)], count: 1, totalCount: 7)"));

  // count and totalCount are stored as given and not derived from the list: the page above holds
  // one of seven documents, and this one holds none of seven.
  const DocumentCountedListModel empty(
      {.documents = std::vector<DocumentModel>{}, .count = 0, .totalCount = 7});
  // An empty page still writes all three keys, with documents as [].
  EXPECT_EQ(foundation::toJsonText(empty.toJson()), R"({"documents":[],"count":0,"totalCount":7})");
  EXPECT_NE(page, empty);
  EXPECT_EQ(page,
            DocumentCountedListModel({.documents = std::vector{minimal()}, .count = 1, .totalCount = 7}));
}

}  // namespace
