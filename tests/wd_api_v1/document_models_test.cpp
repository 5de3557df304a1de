// Document list, document, fitter and employee-action models, and the work-order form change bodies.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/time_zone.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/document_list_model.h"
#include "wd_api_v1/model/handle_employee_action_model.h"
#include "wd_api_v1/model/patch_document_form_model.h"

using foundation::DateTime;
using foundation::Json;
using foundation::MissingValueError;
using foundation::toJsonText;
using namespace wd_api_v1;

namespace {

// document unwraps the read with value(), so a read that yields no value stops the test with an
// exception.
DocumentModel document(const std::string& text) { return DocumentModel::fromJson(Json::parse(text)).value(); }

// Every field set, keys in field order, values as toJson writes them.
constexpr const char* kFullDocument =
    R"({"key":"A000001","date":"2019-08-24","documentType":"serviceDocument",)"
    R"("postAddress":{"addressKey":"AD1","line1":"Muster GmbH","line2":"Einkauf","line3":"Frau Berg","street":"Hauptstraße 1",)"
    R"("zipCodeAndCity":"12345 Musterstadt","phone":"030 1","fax":"030 2","email":"e@x.example","mobilePhone":"0170 3",)"
    R"("privatePhone":"030 4"},)"
    R"("deliveryAddress":{"addressKey":"AD2","line1":"Muster GmbH","line2":"Lager","line3":"Tor 3","street":"Weg 5",)"
    R"("zipCodeAndCity":"54321 Lagerstadt","phone":"040 1","email":"l@x.example","mobilePhone":"0171 3","privatePhone":"040 4"},)"
    R"("project":"P00001","status":"offen","totalValue":695.36,"currency":"EUR","folder":"Rechnungen","register":"Ausgang",)"
    R"("editor":"Max Muster","creatorEmployeeKey":"MA01","subject":"Wartung","heading":"Rechnung 1","keyword":"Heizung",)"
    R"("externalDocumentNumber":"EXT-1","lastChangeDateTime":"2022-06-22T12:38:18.000Z","note":"Schlüssel beim Hausmeister",)"
    R"("paymentDate":"2019-09-07","alreadyPaid":100.0,"quickPaymentDate":"2019-08-31","quickPaymentDiscount":2.5,)"
    R"("usedQuickPaymentValue":17.38,"servicedObjectKey":"SO1","serviceDate":"2019-08-26","serviceTime":30600.0,)"
    R"("serviceDateTime":"2019-08-26T06:30:00.000Z","serviceDuration":1.5,"serviceInfo":"Brenner reinigen",)"
    R"("serviceAppointmentName":"Jahreswartung",)"
    R"("fitters":[{"index":"0","fitter":{"employeeKey":"MA01","leader":true,"realizationState":"assigned"}},)"
    R"({"index":"1","fitter":{"employeeKey":"MA02","leader":false,"realizationState":"finished"}}],)"
    R"("workOrderState":"imported"})";

// Day-only fields (date, serviceDate) read as local midnight, so their instant changes with the
// zone. They must still write back as the same day text in every zone. Full date-times are UTC and
// are written with milliseconds and Z.
TEST(DocumentModels, FullDocumentReadsEveryFieldAndWritesTheSameTextInEveryZone) {
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    const DocumentModel full = document(kFullDocument);
    EXPECT_EQ(full.date, DateTime::local(2019, 8, 24)) << zone;
    EXPECT_EQ(full.serviceDate, DateTime::local(2019, 8, 26)) << zone;
    EXPECT_EQ(full.lastChangeDateTime, DateTime::utc(2022, 6, 22, 12, 38, 18));
    // The member is register_, while the JSON key and the toString label stay "register", because
    // register is a C++ keyword.
    EXPECT_EQ(full.register_, "Ausgang");
    EXPECT_EQ(full.postAddress->fax, "030 2");
    EXPECT_EQ(full.deliveryAddress->privatePhone, "040 4");
    ASSERT_EQ(full.fitters.size(), 2u);
    EXPECT_EQ(full.fitters[1].fitter->realizationState, FittersModelFitterRealizationStateEnum::finished);
    EXPECT_EQ(full.workOrderState, DocumentModelWorkOrderStateEnum::imported);
    // Equal text also proves that keys come out in field order and that whole numbers such as
    // 100.0 keep their decimal point.
    EXPECT_EQ(toJsonText(full.toJson()), kFullDocument) << zone;
  }
  // Only the start, one middle piece and the end of the long toString are checked. Day-only dates
  // print with a zero time and milliseconds.
  const std::string text = document(kFullDocument).toString();
  EXPECT_TRUE(text.starts_with(
      "DocumentModel[key=A000001, date=2019-08-24 00:00:00.000, documentType=serviceDocument, "
      "postAddress=DocumentPostAddress[addressKey=AD1, "))
      << text;
  EXPECT_NE(text.find(", register=Ausgang, "), std::string::npos);
  EXPECT_TRUE(text.ends_with("realizationState=finished]]], workOrderState=imported]")) << text;
}

// fitters is a plain list, not an optional, so an empty document still writes "fitters":[] while
// each absent optional is omitted.
TEST(DocumentModels, EmptyDocumentWritesOnlyTheFitters) {
  const DocumentModel empty = document("{}");
  EXPECT_TRUE(empty.fitters.empty());
  EXPECT_FALSE(empty.key);
  EXPECT_EQ(toJsonText(empty.toJson()), R"({"fitters":[]})");
}

// Enums match their wire text exactly. Another case, an unknown word, a number or null leaves the
// field absent instead of failing the read. enumValues holds just the six document types.
TEST(DocumentModels, SixDocumentTypesAndTheOtherEnumsReadOnlyTheirExactWireTexts) {
  const std::pair<const char*, DocumentModelDocumentTypeEnum> types[] = {
      {"incomingInvoice", DocumentModelDocumentTypeEnum::incomingInvoice},
      {"outgoingInvoice", DocumentModelDocumentTypeEnum::outgoingInvoice},
      {"incomingCredit", DocumentModelDocumentTypeEnum::incomingCredit},
      {"outgoingCredit", DocumentModelDocumentTypeEnum::outgoingCredit},
      {"serviceDocument", DocumentModelDocumentTypeEnum::serviceDocument},
      {"other", DocumentModelDocumentTypeEnum::other}};
  for (const auto& [wire, constant] : types) {
    const DocumentModel read = document(std::string(R"({"documentType":")") + wire + "\"}");
    EXPECT_EQ(read.documentType, constant) << wire;
    EXPECT_EQ(read.toJson()["documentType"], wire);
  }
  EXPECT_EQ(foundation::model::enumValues<DocumentModelDocumentTypeEnum>().size(), 6u);

  for (const char* json :
       {R"({"documentType":"ServiceDocument"})", R"({"documentType":"invoice"})", R"({"documentType":4})",
        R"({"workOrderState":"Imported"})", R"({"workOrderState":null})"}) {
    const DocumentModel read = document(json);
    EXPECT_FALSE(read.documentType) << json;
    EXPECT_FALSE(read.workOrderState) << json;
  }
  EXPECT_EQ(document(R"({"workOrderState":"notPrepared"})").workOrderState,
            DocumentModelWorkOrderStateEnum::notPrepared);

  // The fitter's realizationState follows the same exact-case rule: "read" matches and "Read"
  // leaves it absent.
  const auto fitter = [](const char* json) {
    return FittersModelFitter::fromJson(Json::parse(json)).value();
  };
  EXPECT_EQ(fitter(R"({"realizationState":"read"})").realizationState,
            FittersModelFitterRealizationStateEnum::read);
  EXPECT_FALSE(fitter(R"({"realizationState":"Read"})").realizationState);
}

// totalValue takes any JSON number (integer, fraction or exponent) as a double, while strings and
// bools leave it absent. Whole values are written with .0, so 695 comes back as 695.0.
TEST(DocumentModels, NumbersReadWholeAndFractionalButNeverText) {
  struct Case {
    const char* json;
    std::optional<double> totalValue;
  };
  for (const auto& c :
       {Case{R"({"totalValue":695.36})", 695.36}, Case{R"({"totalValue":695})", 695.0},
        Case{R"({"totalValue":6.9536e2})", 695.36}, Case{R"({"totalValue":"695"})", std::nullopt},
        Case{R"({"totalValue":true})", std::nullopt}}) {
    EXPECT_EQ(document(c.json).totalValue, c.totalValue) << c.json;
  }
  const DocumentModel whole = document(R"({"totalValue":695,"quickPaymentDiscount":5,"serviceTime":30600})");
  EXPECT_EQ(whole.quickPaymentDiscount, 5.0);
  EXPECT_EQ(toJsonText(whole.toJson()),
            R"({"totalValue":695.0,"quickPaymentDiscount":5.0,"serviceTime":30600.0,"fitters":[]})");
}

// An offset is moved to UTC on read, so 14:38 at +02:00 is written as 12:38Z. A day-only date in
// another format is dropped. A number is read as epoch milliseconds, and 0 equals
// fromMillisecondsSinceEpoch(0, true).
TEST(DocumentModels, DatesAndDateTimes) {
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    const DocumentModel read = document(
        R"({"date":"2019-08-24","lastChangeDateTime":"2022-06-22T12:38:18Z","serviceDateTime":"2022-06-22T14:38:18+02:00"})");
    EXPECT_EQ(read.date, DateTime::local(2019, 8, 24));
    EXPECT_EQ(read.lastChangeDateTime, DateTime::utc(2022, 6, 22, 12, 38, 18));
    const Json written = read.toJson();
    EXPECT_EQ(written["date"], "2019-08-24") << zone;
    EXPECT_EQ(written["lastChangeDateTime"], "2022-06-22T12:38:18.000Z");
    EXPECT_EQ(written["serviceDateTime"], "2022-06-22T12:38:18.000Z");
  }
  EXPECT_FALSE(document(R"({"paymentDate":"24.08.2019"})").paymentDate);
  EXPECT_EQ(document(R"({"serviceDateTime":0})").serviceDateTime,
            DateTime::fromMillisecondsSinceEpoch(0, true));
}

// An entry without its nested fitter is valid and writes only its index. leader must be a JSON
// bool, so the string "true" is dropped.
TEST(DocumentModels, FittersEntries) {
  const auto entry = FittersModel::fromJson(Json::parse(R"({"index":"0"})"));
  EXPECT_FALSE(entry->fitter);
  EXPECT_EQ(toJsonText(entry->toJson()), R"({"index":"0"})");

  const auto fitter = FittersModelFitter::fromJson(Json::parse(R"({"employeeKey":"K","leader":"true"})"));
  EXPECT_EQ(fitter->employeeKey, "K");
  EXPECT_FALSE(fitter->leader);

  // Within the document's fitters, the non-object [] is skipped and order is kept. A fitters
  // object instead of an array gives an empty list.
  const DocumentModel listed =
      document(R"({"fitters":[{"index":"0","fitter":{"leader":false}},[],{"index":"1"}]})");
  ASSERT_EQ(listed.fitters.size(), 2u);
  EXPECT_EQ(listed.fitters[0].fitter->leader, false);
  EXPECT_EQ(toJsonText(listed.toJson()),
            R"({"fitters":[{"index":"0","fitter":{"leader":false}},{"index":"1"}]})");
  EXPECT_TRUE(document(R"({"fitters":{"index":"0"}})").fitters.empty());
}

// documents skips the non-object 7 but keeps {} as an empty document. Missing documents reads as
// empty, while a missing totalCount, a float count or a string totalCount throws both through
// fromJson and through deserialize.
TEST(DocumentModels, ListAnswer) {
  const auto page = DocumentListModel::fromJson(
      Json::parse(R"({"documents":[{"key":"A000001"},7,{}],"count":2,"totalCount":128})"));
  ASSERT_EQ(page->documents.size(), 2u);
  EXPECT_EQ(page->documents[0].key, "A000001");
  EXPECT_EQ(page->documents[1], document("{}"));
  EXPECT_EQ(page->totalCount, 128);

  const auto noDocuments = DocumentListModel::fromJson(Json::parse(R"({"count":2,"totalCount":128})"));
  EXPECT_TRUE(noDocuments->documents.empty());
  EXPECT_EQ(toJsonText(noDocuments->toJson()), R"({"documents":[],"count":2,"totalCount":128})");

  for (const char* bad :
       {R"({"documents":[{"key":"A000001"}],"count":2})", R"({"documents":[],"count":2.0,"totalCount":128})",
        R"({"documents":[],"count":2,"totalCount":"128"})"}) {
    EXPECT_THROW(DocumentListModel::fromJson(Json::parse(bad)), MissingValueError) << bad;
    EXPECT_THROW(deserialize(bad, "DocumentListModel"), MissingValueError) << bad;
  }
}

// Changing the leader inside the copy's nested fitter makes it unequal to a, so equality compares
// nested values. Equal entries also hash alike.
TEST(DocumentModels, EqualityFollowsContent) {
  const DocumentModel a = document(kFullDocument);
  const DocumentModel b = document(kFullDocument);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  DocumentModel changed = b;
  changed.fitters[0].fitter->leader = false;
  EXPECT_NE(a, changed);
  EXPECT_EQ(a.fitters[0], b.fitters[0]);
  EXPECT_EQ(a.fitters[0].hashCode(), b.fitters[0].hashCode());
}

// Each body is built with designated initialisers and must write exactly the listed text, with
// inner quotes escaped and ü kept as is. Reading that text back gives an equal model. An empty
// rejectReason is written as "", since only absent optionals are omitted.
TEST(EmployeeAction, BodiesAreWrittenByteForByte) {
  using Action = HandleEmployeeActionModelEmployeeActionEnum;
  struct Case {
    HandleEmployeeActionModel body;
    const char* json;
  };
  const Case cases[] = {
      {{.employeeAction = Action::finish}, R"({"employeeAction":"finish"})"},
      {{.employeeAction = Action::reject, .rejectReason = "Kunde nicht angetroffen"},
       R"({"employeeAction":"reject","rejectReason":"Kunde nicht angetroffen"})"},
      {{.employeeAction = Action::read, .note = "gelesen \"heute\""},
       R"({"employeeAction":"read","note":"gelesen \"heute\""})"},
      {{.employeeAction = Action::reject, .rejectReason = "", .note = "ü"},
       R"({"employeeAction":"reject","rejectReason":"","note":"ü"})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toJsonText(c.body.toJson()), c.json);
    EXPECT_EQ(HandleEmployeeActionModel::fromJson(Json::parse(c.json)), c.body) << c.json;
  }
  EXPECT_EQ(HandleEmployeeActionModel{.employeeAction = Action::finish}.toString(),
            "HandleEmployeeActionModel[employeeAction=finish, rejectReason=null, note=null]");
  // employeeAction is required. Missing, wrong case or null throws MissingValueError even when
  // other fields are present.
  for (const char* bad :
       {R"({})", R"({"employeeAction":"Finish"})", R"({"employeeAction":null,"note":"n"})"}) {
    EXPECT_THROW(HandleEmployeeActionModel::fromJson(Json::parse(bad)), MissingValueError) << bad;
  }
}

// A default form still writes both lists as empty arrays. Each field value writes only the members
// given: fieldValue, boolFieldValue or both, with an empty fieldValue kept.
TEST(WorkOrderFormChange, BodiesAreWrittenByteForByte) {
  using Value = PatchDocumentFormModelEditableFieldsValues;
  using Images = PatchDocumentFormModelImages;
  EXPECT_EQ(toJsonText(PatchDocumentFormModel{}.toJson()), R"({"editableFieldsValues":[],"images":[]})");

  const PatchDocumentFormModel form{
      .editableFieldsValues = {Value{.fieldID = "F1", .fieldValue = "erledigt"},
                               Value{.fieldID = "F2", .boolFieldValue = false},
                               Value{.fieldID = "F3", .fieldValue = "", .boolFieldValue = true}},
      .images = {Images{.image = {.encodedImage = "iVBORw0KGgo="}},
                 Images{.index = "2",
                        .image = {.encodedImage = "R0lGOD==",
                                  .positionX = 0.1,
                                  .positionY = 0.25,
                                  .width = 0.5,
                                  .height = 1.0,
                                  .page = 2}}}};
  // The first image has no index set, yet it is written with "<new>". Numbers keep their form:
  // height 1.0 keeps its decimal point and page stays an integer.
  const std::string expected =
      R"({"editableFieldsValues":[{"fieldID":"F1","fieldValue":"erledigt"},{"fieldID":"F2","boolFieldValue":false},)"
      R"({"fieldID":"F3","fieldValue":"","boolFieldValue":true}],)"
      R"("images":[{"index":"<new>","image":{"encodedImage":"iVBORw0KGgo="}},)"
      R"({"index":"2","image":{"encodedImage":"R0lGOD==","positionX":0.1,"positionY":0.25,"width":0.5,"height":1.0,"page":2}}]})";
  EXPECT_EQ(toJsonText(form.toJson()), expected);
  EXPECT_EQ(PatchDocumentFormModel::fromJson(Json::parse(expected)), form);
}

// Both read images get index "<new>", whether it was missing or the number 7. The non-object "x"
// is skipped. positionX 0 reads as 0.0 and is written as 0.0.
TEST(WorkOrderFormChange, ReadingFillsTheNewIndexAndNeedsTheImage) {
  const auto images = PatchDocumentFormModelImages::listFromJson(Json::parse(
      R"([{"image":{"encodedImage":"A"}},{"index":7,"image":{"encodedImage":"B","positionX":0,"page":1}},"x"])"));
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].index, "<new>");
  EXPECT_EQ(images[1].index, "<new>");
  EXPECT_EQ(images[1].image.positionX, 0.0);
  EXPECT_EQ(toJsonText(images[1].toJson()),
            R"({"index":"<new>","image":{"encodedImage":"B","positionX":0.0,"page":1}})");

  // The image object is required and must hold encodedImage. Missing, null, a string or an object
  // without encodedImage all throw.
  for (const char* bad : {R"({"index":"1"})", R"({"index":"1","image":null})", R"({"index":"1","image":"A"})",
                          R"({"index":"1","image":{"positionX":0.5}})"}) {
    EXPECT_THROW(PatchDocumentFormModelImages::fromJson(Json::parse(bad)), MissingValueError) << bad;
  }
  // A field value without fieldID fails the whole form, while images given as an object just read
  // as an empty list.
  EXPECT_THROW(
      PatchDocumentFormModel::fromJson(Json::parse(R"({"editableFieldsValues":[{"fieldValue":"v"}]})")),
      MissingValueError);
  const auto empty = PatchDocumentFormModel::fromJson(Json::parse(R"({"images":{}})"));
  EXPECT_TRUE(empty->editableFieldsValues.empty());
  EXPECT_TRUE(empty->images.empty());
}

// typeRegistry finds every model class by name but none of the four enums. Decoding by a class
// name applies the same "<new>" index default.
TEST(DocumentModels, TypeNameSwitchKnowsEveryClassButNoEnum) {
  for (const char* name :
       {"DocumentListModel", "DocumentModel", "DocumentPostAddress", "DocumentDeliveryAddress",
        "FittersModel", "FittersModelFitter", "HandleEmployeeActionModel", "PatchDocumentFormModel",
        "PatchDocumentFormModelEditableFieldsValues", "PatchDocumentFormModelImages",
        "PatchDocumentFormModelImage"}) {
    EXPECT_TRUE(typeRegistry().find(name)) << name;
  }
  for (const char* name :
       {"DocumentModelDocumentTypeEnum", "DocumentModelWorkOrderStateEnum",
        "FittersModelFitterRealizationStateEnum", "HandleEmployeeActionModelEmployeeActionEnum"}) {
    EXPECT_FALSE(typeRegistry().find(name)) << name;
  }
  const auto image = std::any_cast<PatchDocumentFormModelImages>(
      deserialize(R"({"image":{"encodedImage":"A"}})", "PatchDocumentFormModelImages"));
  EXPECT_EQ(image.index, "<new>");
}

}  // namespace
