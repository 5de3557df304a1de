// Employee actions, their request bodies and the queued requests of the waiting-requests table.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/json_value.h"
#include "pelmor_connection/models/document/conversions/employee_action_model_extensions.h"
#include "pelmor_connection/models/document/conversions/work_order_form_model_v0_extensions.h"
#include "pelmor_connection/models/document/conversions/work_order_form_model_v1_extensions.h"
#include "pelmor_connection/models/waiting_request/conversions/parse_to_companion.h"
#include "pelmor_connection/models/waiting_request/model/waiting_request.h"

using foundation::Json;
using namespace pelmor_connection;

namespace {

// getString gives the action's name. getIntApiV0 gives 1, 2 and 3 for read, finish and reject, and
// also 1 when the action is missing, so a v0 body always carries a number. The v1 body needs a
// real action and throws MissingValueError without one.
TEST(EmployeeActionTest, TextsAndV0NumbersPerAction) {
  // Each row holds an action, its expected text and its expected v0 number.
  struct Case {
    std::optional<EmployeeAction> action;
    std::optional<std::string_view> text;
    int64_t v0;
  };
  const Case cases[] = {{EmployeeAction::read, "read", 1},
                        {EmployeeAction::finish, "finish", 2},
                        {EmployeeAction::reject, "reject", 3},
                        {std::nullopt, std::nullopt, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(EmployeeActionConverter::getString(c.action), c.text);
    EXPECT_EQ(EmployeeActionConverter::getIntApiV0(c.action), c.v0);
    // The note is copied unchanged into both request bodies.
    const EmployeeActionModel model({.action = c.action, .note = "n"});
    EXPECT_EQ(ExtendedEmployeeActionModelToV0::toApiV0Model(model).toJson(),
              (Json{{"employeeAction", c.v0}, {"note", "n"}}));
    if (c.action) {
      EXPECT_EQ(ExtendedEmployeeActionModelToV1::toApiV1Model(model).toJson(),
                (Json{{"employeeAction", *c.text}, {"note", "n"}}));
    } else {
      EXPECT_THROW(ExtendedEmployeeActionModelToV1::toApiV1Model(model), foundation::MissingValueError);
    }
  }
  EXPECT_EQ(foundation::model::enumText(EmployeeAction::reject), "EmployeeAction.reject");
}

// Request bodies leave out absent members entirely, unlike the stored model JSON below, which
// writes them as null.
TEST(EmployeeActionTest, BodiesLeaveOutNullMembers) {
  const EmployeeActionModel bare({.action = EmployeeAction::reject});
  EXPECT_EQ(foundation::toJsonText(ExtendedEmployeeActionModelToV1::toApiV1Model(bare).toJson()),
            R"({"employeeAction":"reject"})");
  EXPECT_EQ(foundation::toJsonText(ExtendedEmployeeActionModelToV0::toApiV0Model(bare).toJson()),
            R"({"employeeAction":3})");
  // When present, the members appear in the order employeeAction, rejectReason, note.
  const EmployeeActionModel full({.action = EmployeeAction::reject, .rejectReason = "defekt", .note = "n"});
  EXPECT_EQ(foundation::toJsonText(ExtendedEmployeeActionModelToV1::toApiV1Model(full).toJson()),
            R"({"employeeAction":"reject","rejectReason":"defekt","note":"n"})");
}

// toHandleEmployeeActionModel parses a stored request text. Writing the result with toJson gives
// back the identical text, including the null members and the member order, so stored rows survive
// a read-write cycle. Equal models also have equal hashCode values.
TEST(QueuedRequestTest, EmployeeActionTextReadsBackUnchanged) {
  const std::string stored =
      R"({"company":"Firma 1","employee":"E7","key":"K-4711",)"
      R"("employeeActionModel":{"action":"finish","rejectReason":null,"note":"fertig"}})";
  const auto parsed = ParseToCompanion::toHandleEmployeeActionModel(stored);
  const HandleEmployeeActionModel expected(
      {.company = "Firma 1",
       .employee = "E7",
       .key = "K-4711",
       .employeeActionModel = EmployeeActionModel({.action = EmployeeAction::finish, .note = "fertig"})});
  EXPECT_EQ(parsed, expected);
  EXPECT_EQ(parsed.hashCode(), expected.hashCode());
  EXPECT_EQ(foundation::toJsonText(parsed.toJson()), stored);

  // An empty action object parses, and the action is then absent. Only the later conversion to v1
  // fails on it.
  const auto noAction = ParseToCompanion::toHandleEmployeeActionModel(
      R"({"company":"c","employee":"e","key":"k","employeeActionModel":{}})");
  EXPECT_FALSE(noAction.employeeActionModel().action().has_value());
}

// A queued form update is written with toJson and read back unchanged. Absent images and
// editableFieldsValues stay absent in the app model. Both versions' body conversions still send
// them as empty arrays.
TEST(QueuedRequestTest, FormUpdateReadsBackUnchangedAndSendsEmptyArrays) {
  const PatchWorkOrderFormModel queued(
      {.company = "c",
       .employee = "e",
       .key = "K-1",
       .workFormModel = WorkOrderFormModel(
           {.documentNumber = "K-1", .printView = WorkOrderFormModelPrintView({.viewWidth = 10})})});
  const std::string stored = foundation::toJsonText(queued.toJson());
  const auto parsed = ParseToCompanion::toPatchWorkOrderFormModel(stored);
  EXPECT_EQ(parsed, queued);
  EXPECT_EQ(foundation::toJsonText(parsed.toJson()), stored);
  EXPECT_FALSE(parsed.workFormModel().images().has_value());
  EXPECT_FALSE(parsed.workFormModel().editableFieldsValues().has_value());
  // The bodies hold only the two arrays, so neither documentNumber nor printView is sent.
  const Json empty = Json::parse(R"({"editableFieldsValues":[],"images":[]})");
  EXPECT_EQ(ExtendedPatchDocumentFormModelV1::toApiV1Model(parsed.workFormModel()).toJson(), empty);
  EXPECT_EQ(ExtendedWorkOrderFormModelV0::toApiV0Model(parsed.workFormModel()).toJson(), empty);

  // An explicit empty images array is read as present and empty, not as absent.
  const auto withImages = ParseToCompanion::toPatchWorkOrderFormModel(
      R"({"company":"c","employee":"e","key":"k","workFormModel":{"images":[]}})");
  ASSERT_TRUE(withImages.workFormModel().images().has_value());
  EXPECT_TRUE(withImages.workFormModel().images()->empty());
}

TEST(QueuedRequestTest, BrokenTextsFailToParse) {
  // Parsing throws in each of these cases: the text is not a JSON object, a top-level member is
  // missing, the action model is null or not an object, a member has the wrong JSON type, or the
  // action text is not an exact name.
  const char* actions[] = {
      "",
      "not json",
      "[]",
      "null",
      R"({"employee":"e","key":"k","employeeActionModel":{"action":"read"}})",
      R"({"company":"c","key":"k","employeeActionModel":{"action":"read"}})",
      R"({"company":"c","employee":"e","employeeActionModel":{"action":"read"}})",
      R"({"company":"c","employee":"e","key":"k"})",
      R"({"company":"c","employee":"e","key":"k","employeeActionModel":null})",
      R"({"company":"c","employee":"e","key":"k","employeeActionModel":"read"})",
      R"({"company":1,"employee":"e","key":"k","employeeActionModel":{"action":"read"}})",
      R"({"company":"c","employee":"e","key":"k","employeeActionModel":{"action":"Read"}})",
      R"({"company":"c","employee":"e","key":"k","employeeActionModel":{"action":1}})",
      R"({"company":"c","employee":"e","key":"k","employeeActionModel":{"action":"read","note":5}})",
  };
  for (const char* text : actions) {
    EXPECT_ANY_THROW(ParseToCompanion::toHandleEmployeeActionModel(text)) << text;
  }
  // Form parsing throws in each of these cases: workFormModel is missing or is an array, an image
  // entry holds only an index, or viewWidth is written as 2.0. A floating-point JSON number is
  // rejected where an integer is read.
  const char* forms[] = {
      R"({"company":"c","employee":"e","key":"k"})",
      R"({"company":"c","employee":"e","key":"k","workFormModel":[]})",
      R"({"company":"c","employee":"e","key":"k","workFormModel":{"images":[{"index":"1"}]}})",
      R"({"company":"c","employee":"e","key":"k","workFormModel":{"printView":{"viewWidth":2.0}}})",
  };
  for (const char* text : forms) {
    EXPECT_ANY_THROW(ParseToCompanion::toPatchWorkOrderFormModel(text)) << text;
  }
}

// Stored integers map to enum values by position, and only 0 and 1 are valid. Any other value,
// including negatives and INT64_MIN, throws RangeError. The ToStored functions give the inverse
// mapping.
TEST(WaitingRequestTest, StoredIndexesAndHolder) {
  EXPECT_EQ(apiRequestFromStored(0), ApiRequest::patchWorkOrderForm);
  EXPECT_EQ(apiRequestFromStored(1), ApiRequest::handleEmployeeAction);
  EXPECT_EQ(requestStatusFromStored(0), RequestStatus::waitingForSend);
  EXPECT_EQ(requestStatusFromStored(1), RequestStatus::rejectLimitReached);
  EXPECT_EQ(apiRequestToStored(ApiRequest::handleEmployeeAction), 1);
  EXPECT_EQ(requestStatusToStored(RequestStatus::waitingForSend), 0);
  for (int64_t stored : {int64_t{2}, int64_t{-1}, INT64_MIN}) {
    EXPECT_THROW(apiRequestFromStored(stored), foundation::RangeError) << stored;
    EXPECT_THROW(requestStatusFromStored(stored), foundation::RangeError) << stored;
  }
  EXPECT_EQ(foundation::model::enumText(ApiRequest::patchWorkOrderForm), "ApiRequest.patchWorkOrderForm");
  EXPECT_EQ(foundation::model::enumText(RequestStatus::rejectLimitReached),
            "RequestStatus.rejectLimitReached");

  // A waiting-requests row stores the request type and the request text. The type decides which
  // ParseToCompanion reader applies to requestModel; here it is handleEmployeeAction.
  const WaitingRequest request{
      .id = 7,
      .lastModifyDateTime = std::nullopt,
      .resourceKey = "K-1",
      .apiRequest = apiRequestFromStored(1),
      .requestModel = R"({"company":"c","employee":"e","key":"K-1",)"
                      R"("employeeActionModel":{"action":"read","rejectReason":null,"note":null}})",
      .requestStatus = RequestStatus::waitingForSend,
      .requestCounter = 0};
  ASSERT_EQ(request.apiRequest, ApiRequest::handleEmployeeAction);
  // The parsed key matches the row's resourceKey.
  EXPECT_EQ(ParseToCompanion::toHandleEmployeeActionModel(request.requestModel).key(), "K-1");
}

}  // namespace
