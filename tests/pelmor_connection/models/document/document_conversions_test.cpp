// Document type, work-order state and realization state converters; v1 and v0 documents to app documents.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "pelmor_connection/models/document/conversions/document_counted_list_model_v0_extensions.h"
#include "pelmor_connection/models/document/conversions/document_counted_list_model_v1_extensions.h"
#include "pelmor_connection/models/document/conversions/document_model_v0_extensions.h"
#include "pelmor_connection/models/document/conversions/document_model_v1_extensions.h"

using foundation::DateTime;
using foundation::Json;
using namespace pelmor_connection;

namespace {

// Exercises the conversions that turn server documents into the app's DocumentModel. These cover
// the text and number converters for document type, work-order state and realization state, the v1
// and v0 document mappers, and the counted-list wrappers that apply a mapper to each document of a
// page. Input is a wire model, either built directly or decoded with fromJson, and passes through
// a toAppModel call. The result is then compared member by member or as a whole. Renamed v1
// members map to their app names, while v0's flat address members and numeric state codes are
// regrouped and translated. Absent values fall back to incomingInvoice for the type, to empty
// address records and to an empty employee list, and otherwise stay null.
TEST(DocumentTypeConverterTest, AcceptsCodeLettersAndNamesExactly) {
  // Each type is accepted both as its single-letter code and as its full name, with exact
  // matching. A lowercase letter, a leading space, a different case, an empty text and an
  // enum-qualified name all give nullopt instead of an error.
  const std::pair<const char*, std::optional<DocumentType>> cases[] = {
      {"E", DocumentType::incomingInvoice},
      {"incomingInvoice", DocumentType::incomingInvoice},
      {"A", DocumentType::outgoingInvoice},
      {"outgoingInvoice", DocumentType::outgoingInvoice},
      {"F", DocumentType::incomingCredit},
      {"incomingCredit", DocumentType::incomingCredit},
      {"B", DocumentType::outgoingCredit},
      {"outgoingCredit", DocumentType::outgoingCredit},
      {"K", DocumentType::serviceDocument},
      {"serviceDocument", DocumentType::serviceDocument},
      {"S", DocumentType::other},
      {"other", DocumentType::other},
      {"k", std::nullopt},
      {"X", std::nullopt},
      {"", std::nullopt},
      {"ServiceDocument", std::nullopt},
      {" K", std::nullopt},
      {"DocumentType.other", std::nullopt}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(DocumentTypeConverter::getDocumentType(text), expected) << text;
  }
  // A null input passes straight through as null, so callers need no check before converting an
  // optional column.
  EXPECT_EQ(DocumentTypeConverter::getDocumentType(std::nullopt), std::nullopt);
  EXPECT_EQ(DocumentTypeConverter::getString(DocumentType::outgoingCredit), "outgoingCredit");
  EXPECT_EQ(DocumentTypeConverter::getString(DocumentType::serviceDocument), "serviceDocument");
  // For this converter getSetString gives nullopt.
  EXPECT_EQ(DocumentTypeConverter::getSetString(), std::nullopt);
}

TEST(DocumentStateConvertersTest, MapNamesAndV0Numbers) {
  // v0 sends work-order states as numbers, and 0 to 5 map in enum order. For example, 3 gives
  // ready, which the v0 document test below relies on through its externalState member.
  const std::pair<int64_t, WorkOrderState> workOrderStates[] = {
      {0, WorkOrderState::notPrepared}, {1, WorkOrderState::prepared}, {2, WorkOrderState::edited},
      {3, WorkOrderState::ready},       {4, WorkOrderState::rejected}, {5, WorkOrderState::imported}};
  for (const auto& [number, state] : workOrderStates) {
    EXPECT_EQ(WorkOrderStateConverter::getWorkOrderStateFromInt(number), state) << number;
    // wireValue gives each state's name text, so this checks that the string converter is the
    // inverse of the enum's own names.
    const std::string name(foundation::model::wireValue(state));
    EXPECT_EQ(WorkOrderStateConverter::getWorkOrderStateFromString(name), state) << name;
  }
  // Numbers past the table at either end, the smallest int64 and null all give nullopt. No range
  // error is thrown, so a server sending a new state number does not fail the conversion.
  for (std::optional<int64_t> number : {std::optional<int64_t>(6), std::optional<int64_t>(-1),
                                        std::optional<int64_t>(INT64_MIN), std::optional<int64_t>()}) {
    EXPECT_EQ(WorkOrderStateConverter::getWorkOrderStateFromInt(number), std::nullopt);
  }
  // Names match exactly. Wrong case, a number written as text, an empty text and an enum-qualified
  // name all give nullopt.
  for (const char* text : {"Ready", "3", "", "WorkOrderState.ready"}) {
    EXPECT_EQ(WorkOrderStateConverter::getWorkOrderStateFromString(text), std::nullopt) << text;
  }
  EXPECT_EQ(WorkOrderStateConverter::getWorkOrderStateFromString(std::nullopt), std::nullopt);

  // Realization states run from 0 to 3. The v0 employee list below uses 2 for finished and 4,
  // which names no state.
  const std::pair<int64_t, ServiceRealizationState> realizationStates[] = {
      {0, ServiceRealizationState::assigned},
      {1, ServiceRealizationState::read},
      {2, ServiceRealizationState::finished},
      {3, ServiceRealizationState::rejected}};
  for (const auto& [number, state] : realizationStates) {
    EXPECT_EQ(ServiceRealizationStateConverter::getServiceRealizationStateFromInt(number), state) << number;
    const std::string name(foundation::model::wireValue(state));
    EXPECT_EQ(ServiceRealizationStateConverter::getServiceRealizationStateFromString(name), state) << name;
  }
  EXPECT_EQ(ServiceRealizationStateConverter::getServiceRealizationStateFromInt(4), std::nullopt);
  EXPECT_EQ(ServiceRealizationStateConverter::getServiceRealizationStateFromInt(-1), std::nullopt);
  EXPECT_EQ(ServiceRealizationStateConverter::getServiceRealizationStateFromInt(std::nullopt), std::nullopt);
  EXPECT_EQ(ServiceRealizationStateConverter::getServiceRealizationStateFromString("Finished"), std::nullopt);
}

// Builds a v1 document with every member set to a distinct value, so a member copied into the
// wrong app member shows up as a mismatch. The second fitter has only an index and no fitter
// object, to check that an empty service employee is produced for it.
wd_api_v1::DocumentModel fullV1Document() {
  return wd_api_v1::DocumentModel{
      .key = "4711",
      .date = DateTime::utc(2022, 6, 22),
      .documentType = wd_api_v1::DocumentModelDocumentTypeEnum::serviceDocument,
      .postAddress = wd_api_v1::DocumentPostAddress{.addressKey = "K100",
                                                    .line1 = "Muster GmbH",
                                                    .line2 = "z. Hd.",
                                                    .line3 = "Einkauf",
                                                    .street = "Weg 1",
                                                    .zipCodeAndCity = "50667 Köln",
                                                    .phone = "p",
                                                    .fax = "f",
                                                    .email = "e",
                                                    .mobilePhone = "m",
                                                    .privatePhone = "pp"},
      .deliveryAddress = wd_api_v1::DocumentDeliveryAddress{.addressKey = "L1",
                                                            .line1 = "d1",
                                                            .line2 = "d2",
                                                            .line3 = "d3",
                                                            .street = "ds",
                                                            .zipCodeAndCity = "dz",
                                                            .phone = "dp",
                                                            .email = "de",
                                                            .mobilePhone = "dm",
                                                            .privatePhone = "dpp"},
      .project = "P1",
      .status = "open",
      .totalValue = 119.5,
      .currency = "EUR",
      .folder = "F",
      .register_ = "R",
      .editor = "ed",
      .creatorEmployeeKey = "E7",
      .subject = "Wartung",
      .heading = "Kopf",
      .keyword = "kw",
      .externalDocumentNumber = "X-1",
      .lastChangeDateTime = DateTime::utc(2022, 6, 22, 12, 38, 18),
      .note = "n",
      .paymentDate = DateTime::utc(2022, 7, 1),
      .alreadyPaid = 10.5,
      .quickPaymentDate = DateTime::utc(2022, 6, 29),
      .quickPaymentDiscount = 2.0,
      .usedQuickPaymentValue = 0.5,
      .servicedObjectKey = "SO1",
      .serviceDate = DateTime::utc(2022, 6, 23),
      .serviceTime = 36000.0,
      .serviceDateTime = DateTime::utc(2022, 6, 23, 10),
      .serviceDuration = 1.5,
      .serviceInfo = "info",
      .serviceAppointmentName = "T1",
      .fitters = {wd_api_v1::FittersModel{
                      .index = "0",
                      .fitter =
                          wd_api_v1::FittersModelFitter{
                              .employeeKey = "E1",
                              .leader = true,
                              .realizationState =
                                  wd_api_v1::FittersModelFitterRealizationStateEnum::finished}},
                  wd_api_v1::FittersModel{.index = "1"}},
      .workOrderState = wd_api_v1::DocumentModelWorkOrderStateEnum::ready};
}

TEST(DocumentV1ConversionTest, CopiesEveryFieldUnderItsAppName) {
  // Expected mapping: v1 key becomes documentNumber, subject becomes regard and servicedObjectKey
  // becomes serviceObject. Fitters become serviceEmployees, each fitter's employeeKey becomes key
  // and realizationState becomes serviceRealizationState. The post address's addressKey, K100,
  // moves to addressName and is absent from the post address record, while the delivery address
  // keeps its own addressKey L1.
  const DocumentModel expected(
      {.documentNumber = "4711",
       .date = DateTime::utc(2022, 6, 22),
       .documentType = DocumentType::serviceDocument,
       .addressName = "K100",
       .postAddress = DocumentModelPostAddress({.line1 = "Muster GmbH",
                                                .line2 = "z. Hd.",
                                                .line3 = "Einkauf",
                                                .street = "Weg 1",
                                                .zipCodeAndCity = "50667 Köln",
                                                .phone = "p",
                                                .fax = "f",
                                                .email = "e",
                                                .mobilePhone = "m",
                                                .privatePhone = "pp"}),
       .deliveryAddress = DocumentModelDeliveryAddress({.addressKey = "L1",
                                                        .line1 = "d1",
                                                        .line2 = "d2",
                                                        .line3 = "d3",
                                                        .street = "ds",
                                                        .zipCodeAndCity = "dz",
                                                        .phone = "dp",
                                                        .email = "de",
                                                        .mobilePhone = "dm",
                                                        .privatePhone = "dpp"}),
       .project = "P1",
       .status = "open",
       .totalValue = 119.5,
       .currency = "EUR",
       .folder = "F",
       .register_ = "R",
       .editor = "ed",
       .creatorEmployeeKey = "E7",
       .regard = "Wartung",
       .heading = "Kopf",
       .keyword = "kw",
       .externalDocumentNumber = "X-1",
       .lastChangeDateTime = DateTime::utc(2022, 6, 22, 12, 38, 18),
       .note = "n",
       .paymentDate = DateTime::utc(2022, 7, 1),
       .alreadyPaid = 10.5,
       .quickPaymentDate = DateTime::utc(2022, 6, 29),
       .quickPaymentDiscount = 2.0,
       .usedQuickPaymentValue = 0.5,
       .serviceObject = "SO1",
       .serviceDate = DateTime::utc(2022, 6, 23),
       .serviceTime = 36000.0,
       .serviceDateTime = DateTime::utc(2022, 6, 23, 10),
       .serviceDuration = 1.5,
       .serviceInfo = "info",
       .serviceAppointmentName = "T1",
       .workOrderState = WorkOrderState::ready,
       .serviceEmployees =
           std::vector{DocumentModelServiceEmployeeIndexed(
                           {.index = "0",
                            .serviceEmployee = DocumentModelServiceEmployee(
                                {.key = "E1",
                                 .leader = true,
                                 .serviceRealizationState = ServiceRealizationState::finished})}),
                       DocumentModelServiceEmployeeIndexed(
                           {.index = "1", .serviceEmployee = DocumentModelServiceEmployee({})})}});
  // Compares the whole model with operator==, so any member left unset or mapped to the wrong
  // place fails here, not just the members read one by one.
  EXPECT_EQ(ParseFormApiV1::toAppModel(fullV1Document()), expected);
}

TEST(DocumentV1ConversionTest, FillsGapsWithTheDocumentedDefaults) {
  // A default-built v1 document has no key, so documentNumber becomes an empty text. The type
  // falls back to incomingInvoice and both addresses become empty records rather than null. The
  // work-order state stays null, and the absent fitters become a present, empty list.
  const DocumentModel bare = ParseFormApiV1::toAppModel(wd_api_v1::DocumentModel{});
  EXPECT_EQ(bare.documentNumber(), "");
  EXPECT_EQ(bare.documentType(), DocumentType::incomingInvoice);
  EXPECT_EQ(bare.addressName(), std::nullopt);
  EXPECT_EQ(bare.postAddress(), DocumentModelPostAddress({}));
  EXPECT_EQ(bare.deliveryAddress(), DocumentModelDeliveryAddress({}));
  EXPECT_EQ(bare.workOrderState(), std::nullopt);
  ASSERT_TRUE(bare.serviceEmployees().has_value());
  EXPECT_TRUE(bare.serviceEmployees()->empty());

  // The post address's key becomes the address name, never part of the post address record.
  const DocumentModel keyed = ParseFormApiV1::toAppModel(
      wd_api_v1::DocumentModel{.postAddress = wd_api_v1::DocumentPostAddress{.addressKey = "K1"}});
  EXPECT_EQ(keyed.addressName(), "K1");
  EXPECT_EQ(keyed.postAddress(), DocumentModelPostAddress({}));

  // Every v1 type text takes the same-named app type.
  for (const auto type : foundation::model::enumValues<wd_api_v1::DocumentModelDocumentTypeEnum>()) {
    // Loops over every v1 type value, so a v1 type with no app type of the same name fails here.
    // getString turns the converted app type back into its name for comparison with the v1 wire
    // text.
    EXPECT_EQ(DocumentTypeConverter::getString(
                  ParseFormApiV1::toAppModel(wd_api_v1::DocumentModel{.documentType = type}).documentType()),
              foundation::model::wireValue(type));
  }
}

TEST(DocumentV1ConversionTest, FitterWithoutStateKeepsTheOtherFields) {
  // The fitter has no index and no realization state. The index stays null and the employee's
  // state stays unset, while key E2 and leader false still carry over.
  const auto entry = ParseToDocumentModelServiceEmployeeIndexed::toAppModel(
      wd_api_v1::FittersModel{.fitter = wd_api_v1::FittersModelFitter{.employeeKey = "E2", .leader = false}});
  EXPECT_EQ(entry.index(), std::nullopt);
  EXPECT_EQ(entry.serviceEmployee(), DocumentModelServiceEmployee({.key = "E2", .leader = false}));
}

// A v1 answer whose type text is unknown to the enum reads as no type and so falls back.
TEST(DocumentV1ConversionTest, UnknownWireTypeFallsBackToIncomingInvoice) {
  // Decoding still succeeds although "quote" and "done" name no v1 enum value. The unknown
  // work-order state text, like the type, ends up as null in the app model instead of failing the
  // whole document.
  const auto decoded = wd_api_v1::DocumentModel::fromJson(
      Json::parse(R"({"key":"9","documentType":"quote","workOrderState":"done","fitters":[]})"));
  ASSERT_TRUE(decoded.has_value());
  const DocumentModel document = ParseFormApiV1::toAppModel(*decoded);
  EXPECT_EQ(document.documentType(), DocumentType::incomingInvoice);
  EXPECT_EQ(document.workOrderState(), std::nullopt);
}

// Parses a fixture into a v0 document. It throws runtime_error when fromJson gives no value, so a
// bad fixture fails the test at once instead of dereferencing an empty optional. Json::parse
// itself throws on text that is not JSON.
wd_api_v0::DocumentModel v0Document(const char* json) {
  auto decoded = wd_api_v0::DocumentModel::fromJson(Json::parse(json));
  if (!decoded) throw std::runtime_error("no v0 document");
  return *decoded;
}

TEST(DocumentV0ConversionTest, MapsRenamedMembersAndLeavesV0GapsNull) {
  // The fixture uses v0 names throughout: recordType, regard, serviceTerminName, discountDate,
  // lastChangeDate, a numeric externalState and a flat serviceEmployees list with numeric
  // realizationState. It has no folder, creator key, delivery e-mail or delivery fax.
  const DocumentModel document = ParseFromV0::toAppModel(v0Document(R"({
      "key": "R-1", "date": "2022-06-22", "recordType": "K", "register": "R", "editor": "ed", "keyword": "kw",
      "externalDocumentNumber": "X-1", "paymentDate": "2022-07-01", "discountDate": "2022-06-29T00:00:00Z",
      "currency": "EUR", "status": "open", "project": "P1", "regard": "Wartung", "heading": "Kopf",
      "addressName": "K100",
      "postAddressLine1": "p1", "postAddressLine2": "p2", "postAddressLine3": "p3", "postAddressStreet": "ps",
      "postAddressZipCode": "pz", "postAddressPhone": "pp", "postAddressFax": "pf", "postAddressEmail": "pe",
      "postAddressMobilePhone": "pm", "postAddressPrivatePhone": "ppp",
      "deliveryAddressLine1": "d1", "deliveryAddressLine2": "d2", "deliveryAddressLine3": "d3",
      "deliveryAddressStreet": "ds", "deliveryAddressZipCode": "dz", "deliveryAddressPhone": "dp",
      "deliveryAddressMobilePhone": "dm", "deliveryAddressPrivatePhone": "dpp",
      "serviceObject": "SO1", "serviceDate": "2022-06-23", "serviceInfo": "info", "serviceTerminName": "T1",
      "lastChangeDate": "2022-06-22T00:00:00Z", "note": "n", "externalState": 3,
      "serviceEmployees": [{"key": "E1", "leader": true, "realizationState": 2},
                           {"key": "E2", "leader": false, "realizationState": 4}]})"));
  EXPECT_EQ(document.documentNumber(), "R-1");
  EXPECT_EQ(document.documentType(), DocumentType::serviceDocument);
  EXPECT_EQ(document.addressName(), "K100");
  EXPECT_EQ(document.regard(), "Wartung");
  EXPECT_EQ(document.register_(), "R");
  EXPECT_EQ(document.serviceObject(), "SO1");
  EXPECT_EQ(document.serviceAppointmentName(), "T1");
  // discountDate fills quickPaymentDate. lastChangeDate, given at midnight, fills
  // lastChangeDateTime unchanged.
  EXPECT_EQ(document.quickPaymentDate(), DateTime::utc(2022, 6, 29));
  EXPECT_EQ(document.lastChangeDateTime(), DateTime::utc(2022, 6, 22));
  // externalState 3 is read as a v0 number and gives ready, matching the number table checked
  // above.
  EXPECT_EQ(document.workOrderState(), WorkOrderState::ready);
  // The flat postAddress* members are gathered into one record, with postAddressZipCode filling
  // zipCodeAndCity. The record holds no key, since the v0 address name went to addressName.
  EXPECT_EQ(document.postAddress(), DocumentModelPostAddress({.line1 = "p1",
                                                              .line2 = "p2",
                                                              .line3 = "p3",
                                                              .street = "ps",
                                                              .zipCodeAndCity = "pz",
                                                              .phone = "pp",
                                                              .fax = "pf",
                                                              .email = "pe",
                                                              .mobilePhone = "pm",
                                                              .privatePhone = "ppp"}));
  // The delivery record gets no e-mail because the fixture has none, and it carries no address key
  // from v0.
  EXPECT_EQ(document.deliveryAddress(), DocumentModelDeliveryAddress({.line1 = "d1",
                                                                      .line2 = "d2",
                                                                      .line3 = "d3",
                                                                      .street = "ds",
                                                                      .zipCodeAndCity = "dz",
                                                                      .phone = "dp",
                                                                      .mobilePhone = "dm",
                                                                      .privatePhone = "dpp"}));
  // The fixture has no folder or creator key, so these stay null rather than taking an empty text.
  EXPECT_EQ(document.folder(), std::nullopt);
  EXPECT_EQ(document.creatorEmployeeKey(), std::nullopt);
  // v0 employees carry no index, so each index stays null. realizationState 2 gives finished,
  // while 4 names no state, so E2 keeps its key and leader with no state and the entry is not
  // dropped.
  EXPECT_EQ(document.serviceEmployees(),
            (std::vector{DocumentModelServiceEmployeeIndexed(
                             {.serviceEmployee = DocumentModelServiceEmployee(
                                  {.key = "E1",
                                   .leader = true,
                                   .serviceRealizationState = ServiceRealizationState::finished})}),
                         DocumentModelServiceEmployeeIndexed({.serviceEmployee = DocumentModelServiceEmployee(
                                                                  {.key = "E2", .leader = false})})}));
}

TEST(DocumentV0ConversionTest, TypeTextsFallBackToIncomingInvoice) {
  // Letter codes and names convert as in DocumentTypeConverter. A lowercase code, an unknown code,
  // null and a missing member all fall back to incomingInvoice instead of failing.
  const std::pair<const char*, DocumentType> cases[] = {
      {R"({"recordType":"K"})", DocumentType::serviceDocument},
      {R"({"recordType":"serviceDocument"})", DocumentType::serviceDocument},
      {R"({"recordType":"B"})", DocumentType::outgoingCredit},
      {R"({"recordType":"k"})", DocumentType::incomingInvoice},
      {R"({"recordType":"X"})", DocumentType::incomingInvoice},
      {R"({"recordType":null})", DocumentType::incomingInvoice},
      {R"({})", DocumentType::incomingInvoice}};
  for (const auto& [json, type] : cases) {
    const DocumentModel document = ParseFromV0::toAppModel(v0Document(json));
    EXPECT_EQ(document.documentType(), type) << json;
    // None of the fixtures has a key, so each gives an empty document number.
    EXPECT_EQ(document.documentNumber(), "") << json;
  }
}

TEST(DocumentV0ConversionTest, NumbersBecomeRealsWhetherWholeOrNot) {
  // v0 numbers become doubles whether whole or fractional, and serviceTime arrives as numeric
  // text. Traced: total 12 gives totalValue 12.0, discountRate 3 gives quickPaymentDiscount 3.0,
  // discountValue 4.5 gives usedQuickPaymentValue 4.5, and "36000" gives serviceTime 36000.0.
  const DocumentModel document = ParseFromV0::toAppModel(v0Document(
      R"({"total": 12, "alreadyPaid": 0, "discountRate": 3, "discountValue": 4.5, "serviceTime": "36000",
          "serviceDuration": 1.25})"));
  EXPECT_EQ(document.totalValue(), 12.0);
  EXPECT_EQ(document.alreadyPaid(), 0.0);
  EXPECT_EQ(document.quickPaymentDiscount(), 3.0);
  EXPECT_EQ(document.usedQuickPaymentValue(), 4.5);
  EXPECT_EQ(document.serviceTime(), 36000.0);
  EXPECT_EQ(document.serviceDuration(), 1.25);
  // Written as reals: a whole value keeps its fraction.
  EXPECT_EQ(foundation::toJsonText(document.toJson()["totalValue"]), "12.0");
  EXPECT_EQ(foundation::toJsonText(document.toJson()["quickPaymentDiscount"]), "3.0");

  // From an empty v0 document, numbers and the state stay null, while the addresses become empty
  // records and the employee list becomes a present empty list, the same defaults as the v1
  // mapper.
  const DocumentModel bare = ParseFromV0::toAppModel(v0Document("{}"));
  EXPECT_EQ(bare.totalValue(), std::nullopt);
  EXPECT_EQ(bare.serviceDuration(), std::nullopt);
  EXPECT_EQ(bare.workOrderState(), std::nullopt);
  EXPECT_EQ(bare.postAddress(), DocumentModelPostAddress({}));
  EXPECT_EQ(bare.deliveryAddress(), DocumentModelDeliveryAddress({}));
  ASSERT_TRUE(bare.serviceEmployees().has_value());
  EXPECT_TRUE(bare.serviceEmployees()->empty());
}

TEST(DocumentCountedListConversionTest, CopiesCountsAndConvertsInOrder) {
  // count and totalCount are copied as given and not recomputed from the documents: here a page of
  // 2 out of 40.
  wd_api_v1::DocumentListModel v1Page{.count = 2, .totalCount = 40};
  v1Page.documents = {wd_api_v1::DocumentModel{.key = "1"}, wd_api_v1::DocumentModel{.key = "2"}};
  const DocumentCountedListModel fromV1 = ExtendedAppModelV1::toAppModel(v1Page);
  EXPECT_EQ(fromV1.count(), 2);
  EXPECT_EQ(fromV1.totalCount(), 40);
  ASSERT_EQ(fromV1.documents().size(), 2u);
  EXPECT_EQ(fromV1.documents()[0].documentNumber(), "1");
  EXPECT_EQ(fromV1.documents()[1].documentNumber(), "2");
  // getAppDocumentsList gives the same converted list, in the same order, that toAppModel places
  // in the page.
  EXPECT_EQ(ExtendedAppModelV1::getAppDocumentsList(v1Page), fromV1.documents());

  // v0 pages decode as DocumentListModelV2, and each document passes through the v0 mapper.
  // Recordtype "A" gives outgoingInvoice, and the second document, with no type, keeps its key
  // "b".
  const auto v0Page = wd_api_v0::DocumentListModelV2::fromJson(
      Json::parse(R"({"documents":[{"key":"a","recordType":"A"},{"key":"b"}],"count":2,"totalCount":9})"));
  ASSERT_TRUE(v0Page.has_value());
  const DocumentCountedListModel fromV0 = ExtendedDocumentListModelV0::toAppModel(*v0Page);
  EXPECT_EQ(fromV0.count(), 2);
  EXPECT_EQ(fromV0.totalCount(), 9);
  ASSERT_EQ(fromV0.documents().size(), 2u);
  EXPECT_EQ(fromV0.documents()[0].documentType(), DocumentType::outgoingInvoice);
  EXPECT_EQ(fromV0.documents()[1].documentNumber(), "b");

  // A page with no documents gives an empty list while keeping totalCount: here 0 shown of 5.
  const DocumentCountedListModel empty =
      ExtendedDocumentListModelV0::toAppModel(wd_api_v0::DocumentListModelV2{.count = 0, .totalCount = 5});
  EXPECT_TRUE(empty.documents().empty());
  EXPECT_EQ(empty.totalCount(), 5);
  // The v1 wrapper likewise gives an empty list when the page has no documents.
  EXPECT_TRUE(
      ExtendedAppModelV1::toAppModel(wd_api_v1::DocumentListModel{.totalCount = 3}).documents().empty());
}

}  // namespace
