// The v0 work-order form models and the employee-action body: image measures, the "hight" key, closed enums,
// the form's nested layout and the bodies the endpoints send.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/api_testing.h"
#include "wd_api_v0/api_client.h"
#include "wd_api_v0/deserialize.h"
#include "wd_api_v0/model/get_document_form_model.h"
#include "wd_api_v0/model/handle_employee_action_model.h"
#include "wd_api_v0/model/patch_document_form_model.h"

using foundation::Json;
using foundation::ParsedNumber;
using test_support::readModel;
using test_support::writtenJson;
using namespace wd_api_v0;

namespace {

// Checks the v0 work-order form models and the employee-action body through readModel,
// writtenJson, fromJson and the client's name switch. Image positions and sizes accept numbers or
// numeric text and write numbers, while a boolean or non-numeric text throws FormatException.
// Image height is read and written only under the key "hight". Field enums read only their exact
// wire texts and otherwise read as absent, and the value-type enum table is compared entry by
// entry with its wire list. The patch body always writes both lists and leaves out the value type,
// and the employee action must be a JSON integer.
TEST(V0WorkOrderFormModels, ImageMeasuresTakeNumbersOrNumericText) {
  const auto image = readModel<PatchDocumentFormModelImages>(
      R"({"encodedImage":"iVBO","positionX":"0.5","positionY":0.25,"width":1,"hight":"0.75","page":2})");
  // The text "0.5" and the number 0.25 both read as numbers.
  EXPECT_EQ(image.positionX, ParsedNumber(0.5));
  EXPECT_EQ(image.positionY, ParsedNumber(0.25));
  EXPECT_EQ(image.hight, ParsedNumber(0.75));
  // Every measure read from text is written back as a JSON number.
  EXPECT_EQ(writtenJson(image),
            R"({"encodedImage":"iVBO","positionX":0.5,"positionY":0.25,"width":1,"hight":0.75,"page":2})");
  // The read-side image model parses numeric text the same way as the patch image.
  EXPECT_EQ(readModel<GetDocumentFormModelImages>(R"({"positionX":"0.5"})").positionX, ParsedNumber(0.5));

  // Both image models reject a boolean page and non-numeric width with the same exception.
  for (const char* json : {R"({"page":true})", R"({"width":"wide"})"}) {
    EXPECT_THROW(PatchDocumentFormModelImages::fromJson(Json::parse(json)), foundation::FormatException)
        << json;
    EXPECT_THROW(GetDocumentFormModelImages::fromJson(Json::parse(json)), foundation::FormatException)
        << json;
  }
}

TEST(V0WorkOrderFormModels, ImageHeightTravelsOnlyAsHight) {
  // A "height" key is ignored: the measure stays absent and is not written.
  const auto image = readModel<GetDocumentFormModelImages>(R"({"height":0.4,"page":1})");
  EXPECT_EQ(image.hight, std::nullopt);
  EXPECT_EQ(writtenJson(image), R"({"page":1})");
  // The patch image ignores "height" too, and with nothing else set it writes an empty object.
  EXPECT_EQ(writtenJson(readModel<PatchDocumentFormModelImages>(R"({"height":0.4})")), "{}");
}

TEST(V0WorkOrderFormModels, FieldEnumsReadOnlyTheirWireTexts) {
  // lineStyle is read as a plain integer, not as an enum.
  const auto field = readModel<GetDocumentFormModelPrintViewField>(
      R"({"fieldNumber":3,"alignment":"center","lineOrientation":"vertical","linePosition":"bottom","lineStyle":2})");
  EXPECT_EQ(field.alignment, GetDocumentFormModelPrintViewFieldAlignmentEnum::center);
  EXPECT_EQ(field.lineOrientation, GetDocumentFormModelPrintViewFieldLineOrientationEnum::vertical);
  EXPECT_EQ(field.linePosition, GetDocumentFormModelPrintViewFieldLinePositionEnum::bottom);
  EXPECT_EQ(field.lineStyle, 2);

  // A text outside the enum, a different capitalisation, a number and null all read as absent
  // without throwing, and the field is then left out when written.
  for (const char* alignment : {R"("justify")", R"("Left")", "1", "null"}) {
    const auto odd = readModel<GetDocumentFormModelPrintViewField>(
        std::string(R"({"fieldNumber":3,"alignment":)") + alignment + "}");
    EXPECT_EQ(odd.alignment, std::nullopt) << alignment;
    EXPECT_EQ(writtenJson(odd), R"({"fieldNumber":3})") << alignment;
  }
}

TEST(V0WorkOrderFormModels, ValueTypesAreTheTwentyThreeWireTexts) {
  const char* wire[] = {"other",
                        "materialArticleNumber",
                        "materialText",
                        "materialAmount",
                        "materialUnit",
                        "materialStartDate",
                        "materialStartTime",
                        "materialEndTime",
                        "materialBreakTime",
                        "materialRealized",
                        "materialToInvoice",
                        "materialServiceObject",
                        "timeArticleNumber",
                        "timeText",
                        "timeAmount",
                        "timeUnit",
                        "timeStartDate",
                        "timeStartTime",
                        "timeEndTime",
                        "timeBreakTime",
                        "timeRealized",
                        "timeToInvoice",
                        "timeServiceObject"};
  // The entries are compared by position, so their order must match the wire array exactly.
  const auto table = enumTable(GetDocumentFormModelEditableFieldsValuesValueTypeEnum{});
  ASSERT_EQ(table.entries.size(), std::size(wire));
  for (size_t i = 0; i < std::size(wire); ++i) {
    EXPECT_EQ(table.entries[i].second, wire[i]);
    // Each wire text must read as the enum value at the same index and write back unchanged.
    const auto value = readModel<GetDocumentFormModelEditableFieldsValues>(
        std::string(R"({"fieldID":"F1","valueType":")") + wire[i] + "\"}");
    EXPECT_EQ(value.valueType, table.entries[i].first) << wire[i];
    EXPECT_EQ(writtenJson(value), std::string(R"({"fieldID":"F1","valueType":")") + wire[i] + "\"}");
  }
}

TEST(V0WorkOrderFormModels, FormReadsItsNestedLayoutThroughTheSwitch) {
  ApiClient client;
  // The layout nests sections, then rows, then fields; "bad" among the fields is not an object and
  // is dropped.
  const auto form = std::any_cast<GetDocumentFormModel>(client.deserialize(
      R"({"documentNumber":"SD-7","printView":{"viewWidth":2100,"viewHeight":2970,"section":[
           {"sectionType":2,"sectionAllocation":2,"row":[{"rowNumber":1,"field":[
             {"fieldNumber":1,"fieldValue":"<b>x</b>","fieldHTML":true,"fieldID":"sig","checkbox":false,
              "fontColor":16711680},"bad"]}]}]},
         "editableFieldsValues":[{"fieldID":"sig","boolFieldValue":true,"valueType":"timeAmount"}],
         "images":[{"encodedImage":"iVBO","hight":"0.1"}]})",
      "GetDocumentFormModel"));
  EXPECT_EQ(form.documentNumber, "SD-7");
  ASSERT_TRUE(form.printView);
  EXPECT_EQ(form.printView->viewWidth, 2100);
  ASSERT_EQ(form.printView->section.size(), 1u);
  const auto& footer = form.printView->section[0];
  EXPECT_EQ(footer.sectionType, 2);
  EXPECT_EQ(footer.sectionAllocation, 2);
  ASSERT_EQ(footer.row.size(), 1u);
  ASSERT_EQ(footer.row[0].field.size(), 1u);  // the non-object entry is dropped
  EXPECT_EQ(footer.row[0].field[0].fieldHTML, true);
  EXPECT_EQ(footer.row[0].field[0].fontColor, 16711680);
  ASSERT_EQ(form.editableFieldsValues.size(), 1u);
  // The value type is taken from the exact wire text "timeAmount".
  EXPECT_EQ(form.editableFieldsValues[0].valueType,
            GetDocumentFormModelEditableFieldsValuesValueTypeEnum::timeAmount);
  ASSERT_EQ(form.images.size(), 1u);
  // The image height sent as the text "0.1" under "hight" reads as a number.
  EXPECT_EQ(form.images[0].hight, ParsedNumber(0.1));

  // Every model of the group is known by name.
  for (const char* name :
       {"GetDocumentFormModel", "GetDocumentFormModelEditableFieldsValues", "GetDocumentFormModelImages",
        "GetDocumentFormModelPrintView", "GetDocumentFormModelPrintViewField",
        "GetDocumentFormModelPrintViewRow", "GetDocumentFormModelPrintViewSection", "PatchDocumentFormModel",
        "PatchDocumentFormModelEditableFieldsValues", "PatchDocumentFormModelImages"}) {
    // An empty object yields a filled std::any for each name, which shows that every name is
    // registered and that none of these models requires a field.
    EXPECT_TRUE(client.deserialize("{}", name).has_value()) << name;
  }
  // The employee-action model requires employeeAction, so its check has to send one.
  EXPECT_TRUE(client.deserialize(R"({"employeeAction":1})", "HandleEmployeeActionModel").has_value());
}

TEST(V0WorkOrderFormModels, PatchBodyAlwaysWritesBothLists) {
  // A default-constructed body writes both lists as empty arrays and nothing else.
  EXPECT_EQ(writtenJson(PatchDocumentFormModel{}), R"({"editableFieldsValues":[],"images":[]})");
  // Fields left out of the designated initialisers stay absent and are not written.
  const PatchDocumentFormModel body{
      .editableFieldsValues = {{.fieldID = "F1", .fieldValue = "done", .boolFieldValue = false}},
      .images = {{.encodedImage = "iVBO", .hight = ParsedNumber(0.5)}}};
  EXPECT_EQ(writtenJson(body),
            R"({"editableFieldsValues":[{"fieldID":"F1","fieldValue":"done","boolFieldValue":false}],)"
            R"("images":[{"encodedImage":"iVBO","hight":0.5}]})");
  // No value type in the body, even when the server's form carries one.
  EXPECT_EQ(writtenJson(readModel<PatchDocumentFormModelEditableFieldsValues>(
                R"({"fieldID":"F1","valueType":"other"})")),
            R"({"fieldID":"F1"})");
}

TEST(V0WorkOrderFormModels, EmployeeActionNeedsItsAction) {
  // The action reads as an integer and writes back unchanged.
  EXPECT_EQ(writtenJson(readModel<HandleEmployeeActionModel>(R"({"employeeAction":3})")),
            R"({"employeeAction":3})");
  // Keys are written in the order employeeAction, rejectReason, note.
  EXPECT_EQ(
      writtenJson(HandleEmployeeActionModel{.employeeAction = 3, .rejectReason = "no access", .note = "n"}),
      R"({"employeeAction":3,"rejectReason":"no access","note":"n"})");
  // A missing action, null and the text "3" all throw MissingValueError; unlike the lenient
  // numbers, text is not parsed here.
  for (const char* json : {R"({"note":"x"})", R"({"employeeAction":null})", R"({"employeeAction":"3"})"}) {
    EXPECT_THROW(HandleEmployeeActionModel::fromJson(Json::parse(json)), foundation::MissingValueError)
        << json;
  }
}

}  // namespace
