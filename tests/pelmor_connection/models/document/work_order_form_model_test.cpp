// Work-order form records, their JSON form and the offline column converters.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "pelmor_connection/models/document/model/work_order_form_model.h"
#include "pelmor_connection/models/document/submodels/work_order_form_model_editable_field_value_list_type_converter.h"
#include "pelmor_connection/models/document/submodels/work_order_form_model_image_indexed_list_type_converter.h"
#include "pelmor_connection/models/document/submodels/work_order_form_model_print_view_type_converter.h"

using foundation::Json;
using namespace pelmor_connection;

namespace {

WorkOrderFormModelPrintViewSectionField lineField() {
  return WorkOrderFormModelPrintViewSectionField({.fieldNumber = 1,
                                                  .fieldValue = "Kunde",
                                                  .fieldHTML = false,
                                                  .startPos = 10,
                                                  .endPos = 200,
                                                  .fontSize = 9,
                                                  .fontBold = true,
                                                  .fontName = "Arial",
                                                  .fontColor = 16711680,
                                                  .editable = true,
                                                  .importable = false,
                                                  .fieldID = "F1",
                                                  .checkbox = false,
                                                  .line = true,
                                                  .lineThickness = 2,
                                                  .lineStyle = FieldLineStyleEnum::dashDot,
                                                  .alignment = FieldAlignmentEnum::center,
                                                  .lineOrientation = FieldLineOrientationEnum::vertical,
                                                  .linePosition = FieldLinePositionEnum::bottom});
}

// The form nests view, section, row and field one deep at each level, so the round trip and key
// checks cover every record type.
WorkOrderFormModel fullForm() {
  const WorkOrderFormModelPrintViewSectionRow row(
      {.rowHeight = 12, .rowNumber = 1, .rowOffset = 0, .pageNumber = 1, .fields = std::vector{lineField()}});
  const WorkOrderFormModelPrintViewSection section(
      {.sectionType = SectionType::footer,
       .sectionAllocation = SectionAllocation::allExceptFirstPages,
       .rows = std::vector{row}});
  return WorkOrderFormModel({.documentNumber = "K-4711",
                             .printView = WorkOrderFormModelPrintView({.viewLeftMargin = 5,
                                                                       .viewUnprintableLeftArea = 1,
                                                                       .viewRightMargin = 5,
                                                                       .viewUnprintableRightArea = 1,
                                                                       .viewWidth = 2100,
                                                                       .viewTopMargin = 7,
                                                                       .viewUnprintableTopArea = 2,
                                                                       .viewBottomMargin = 7,
                                                                       .viewUnprintableBottomArea = 2,
                                                                       .viewHeight = 2970,
                                                                       .sections = std::vector{section}}),
                             .editableFieldsValues = std::vector{WorkOrderFormModelEditableFieldValue(
                                 {.fieldID = "F1",
                                  .fieldValue = "ok",
                                  .boolFieldValue = true,
                                  .valueType = EditableFieldValueTypeEnum::timeServiceObject})},
                             .images = std::vector{WorkOrderFormModelImageIndexed(
                                 {.index = "3",
                                  .image = WorkOrderFormModelImage({.encodedImage = "iVBORw0=",
                                                                    .positionX = 0.1,
                                                                    .positionY = 0.5,
                                                                    .width = 0.25,
                                                                    .height = 0.125,
                                                                    .page = 2})})}});
}

// The forms cover three shapes: everything set, everything null, and a partial form whose empty
// list must stay empty. Each must survive both a direct read and a read through dumped text.
TEST(WorkOrderFormModelTest, JsonRoundTripKeepsEveryShape) {
  const WorkOrderFormModel empty({});
  const WorkOrderFormModel partial(
      {.documentNumber = "K-1",
       .printView = WorkOrderFormModelPrintView({.viewWidth = 100}),
       .editableFieldsValues = std::vector<WorkOrderFormModelEditableFieldValue>{}});
  for (const auto& form : {fullForm(), empty, partial}) {
    const Json json = form.toJson();
    EXPECT_EQ(WorkOrderFormModel::fromJson(json), form) << json.dump();
    EXPECT_EQ(WorkOrderFormModel::fromJson(Json::parse(json.dump())), form) << json.dump();
  }
  // An all-null form still writes its four keys, each as null.
  EXPECT_EQ(
      Json::parse(empty.toJson().dump()),
      Json::parse(R"({"documentNumber":null,"printView":null,"editableFieldsValues":null,"images":null})"));
}

// The four top-level keys come in declaration order. Enums are written by bare name, while
// fontColor stays an integer and height a double.
TEST(WorkOrderFormModelTest, WritesEveryMemberInOrderWithEnumTexts) {
  const Json json = fullForm().toJson();
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"documentNumber", "printView", "editableFieldsValues", "images"}));
  const Json& section = json["printView"]["sections"][0];
  EXPECT_EQ(section["sectionType"], "footer");
  EXPECT_EQ(section["sectionAllocation"], "allExceptFirstPages");
  const Json& field = section["rows"][0]["fields"][0];
  EXPECT_EQ(field.size(), 19u);
  EXPECT_EQ(field["lineStyle"], "dashDot");
  EXPECT_EQ(field["fontColor"], 16711680);
  EXPECT_EQ(json["editableFieldsValues"][0]["valueType"], "timeServiceObject");
  EXPECT_EQ(json["images"][0]["image"]["height"], 0.125);

  // An image with only encodedImage still writes every member, with the missing ones as null.
  const WorkOrderFormModelImageIndexed noIndex({.image = WorkOrderFormModelImage({.encodedImage = "x"})});
  EXPECT_EQ(Json::parse(noIndex.toJson().dump()),
            Json::parse(R"({"index":null,"image":{"encodedImage":"x","positionX":null,"positionY":null,
                            "width":null,"height":null,"page":null}})"));
}

// A null list and an empty list stay distinct through toJson, text and fromJson, and only the
// empty one compares equal to its source.
TEST(WorkOrderFormModelTest, NullAndEmptyListsStayApart) {
  const WorkOrderFormModel nullImages({.documentNumber = "1"});
  const WorkOrderFormModel emptyImages(
      {.documentNumber = "1", .images = std::vector<WorkOrderFormModelImageIndexed>{}});
  EXPECT_TRUE(nullImages.toJson()["images"].is_null());
  EXPECT_TRUE(emptyImages.toJson()["images"].is_array());
  const auto readNull = WorkOrderFormModel::fromJson(Json::parse(nullImages.toJson().dump()));
  const auto readEmpty = WorkOrderFormModel::fromJson(Json::parse(emptyImages.toJson().dump()));
  EXPECT_FALSE(readNull.images().has_value());
  ASSERT_TRUE(readEmpty.images().has_value());
  EXPECT_TRUE(readEmpty.images()->empty());
  EXPECT_NE(readNull, readEmpty);
  EXPECT_EQ(readEmpty, emptyImages);
}

TEST(WorkOrderFormModelTest, ImageNumbersAndIndex) {
  // An integer 1 is accepted for the double positionX and reads as 1.0, while missing positions
  // and sizes read as absent.
  const auto image =
      WorkOrderFormModelImage::fromJson(Json::parse(R"({"encodedImage":"e","positionX":1,"page":2})"));
  EXPECT_EQ(image.positionX(), 1.0);
  EXPECT_EQ(image.page(), 2);
  EXPECT_FALSE(image.positionY() || image.width() || image.height());

  const auto indexed =
      WorkOrderFormModelImageIndexed::fromJson(Json::parse(R"({"image":{"encodedImage":"e"}})"));
  EXPECT_FALSE(indexed.index().has_value());
  EXPECT_EQ(indexed.image().encodedImage(), "e");
}

TEST(WorkOrderFormModelTest, RejectsWrongTypesAndUnknownTexts) {
  // The reader checks the JSON number kind, not its value: 2.0 and 2e0 parse as floats and are
  // rejected for the integer page, even though both are whole.
  const std::pair<const char*, const char*> imageCases[] = {
      {"page as 2.0", R"({"encodedImage":"e","page":2.0})"},
      {"page as 2e0", R"({"encodedImage":"e","page":2e0})"},
      {"page as text", R"({"encodedImage":"e","page":"2"})"},
      {"positionX as text", R"({"encodedImage":"e","positionX":"0.5"})"},
      {"no encodedImage", R"({"page":1})"},
      {"encodedImage as number", R"({"encodedImage":1})"}};
  for (const auto& [name, text] : imageCases) {
    EXPECT_ANY_THROW(WorkOrderFormModelImage::fromJson(Json::parse(text))) << name;
  }
  // Each case breaks one rule. image is required and non-null, index must be text, and images must
  // be an array of objects. printView must be an object and its integers may not be floats.
  // Section types are read only from bare known names, not from their Type.name text or a number.
  // fieldID is required.
  const std::pair<const char*, const char*> formCases[] = {
      {"no image", R"({"images":[{"index":"1"}]})"},
      {"image null", R"({"images":[{"index":"1","image":null}]})"},
      {"index as number", R"({"images":[{"index":1,"image":{"encodedImage":"e"}}]})"},
      {"images as object", R"({"images":{}})"},
      {"images holding a text", R"({"images":["x"]})"},
      {"printView as array", R"({"printView":[]})"},
      {"viewWidth as 2.0", R"({"printView":{"viewWidth":2.0}})"},
      {"unknown section type", R"({"printView":{"sections":[{"sectionType":"body"}]}})"},
      {"section type by its text form",
       R"({"printView":{"sections":[{"sectionType":"SectionType.header"}]}})"},
      {"section type as number", R"({"printView":{"sections":[{"sectionType":0}]}})"},
      {"rowHeight as 2.0", R"({"printView":{"sections":[{"rows":[{"rowHeight":2.0}]}]}})"},
      {"fieldHTML as text", R"({"printView":{"sections":[{"rows":[{"fields":[{"fieldHTML":"true"}]}]}]}})"},
      {"unknown value type", R"({"editableFieldsValues":[{"fieldID":"F","valueType":"material"}]})"},
      {"no fieldID", R"({"editableFieldsValues":[{"fieldValue":"v"}]})"},
      {"documentNumber as number", R"({"documentNumber":4711})"}};
  for (const auto& [name, text] : formCases) {
    EXPECT_ANY_THROW(WorkOrderFormModel::fromJson(Json::parse(text))) << name;
  }
  // A top-level array is rejected; a form must be a JSON object.
  EXPECT_ANY_THROW(WorkOrderFormModel::fromJson(Json::parse("[]")));

  // An explicit null sectionType and a missing sectionAllocation both read as absent.
  const auto section =
      WorkOrderFormModelPrintViewSection::fromJson(Json::parse(R"({"sectionType":null,"rows":[]})"));
  EXPECT_FALSE(section.sectionType().has_value());
  EXPECT_FALSE(section.sectionAllocation().has_value());
}

TEST(WorkOrderFormModelTest, EnumerationsReadEveryText) {
  // Each of these six names must survive a read and write unchanged. The enum holds 23 values in
  // all, as the count below checks.
  const char* valueTypes[] = {
      "other",         "materialArticleNumber", "materialServiceObject", "timeArticleNumber",
      "timeBreakTime", "timeServiceObject"};
  for (const char* text : valueTypes) {
    const auto value =
        WorkOrderFormModelEditableFieldValue::fromJson(Json{{"fieldID", "F"}, {"valueType", text}});
    EXPECT_EQ(value.toJson()["valueType"], text);
  }
  EXPECT_EQ(foundation::model::enumValues<EditableFieldValueTypeEnum>().size(), 23u);
  // enumText gives the Type.name form used by toString, whereas JSON uses the bare name.
  EXPECT_EQ(foundation::model::enumText(SectionAllocation::alternativeHeader),
            "SectionAllocation.alternativeHeader");
}

// toString prints members in declaration order, so lineStyle comes before alignment. The rfind at
// position 0 checks that the text starts with the class name and fieldNumber.
TEST(WorkOrderFormModelTest, TextFormFollowsDeclarationOrder) {
  const std::string text = lineField().toString();
  const auto style = text.find("lineStyle: FieldLineStyleEnum.dashDot");
  const auto alignment = text.find("alignment: FieldAlignmentEnum.center");
  ASSERT_NE(style, std::string::npos) << text;
  ASSERT_NE(alignment, std::string::npos) << text;
  EXPECT_LT(style, alignment);
  EXPECT_EQ(text.rfind("WorkOrderFormModelPrintViewSectionField(fieldNumber: 1, ", 0), 0u) << text;
  EXPECT_NE(fullForm().toString().find("sectionType: SectionType.footer"), std::string::npos);
}

TEST(WorkOrderFormModelTest, EqualityAndHashFollowValues) {
  EXPECT_EQ(fullForm(), fullForm());
  EXPECT_EQ(fullForm().hashCode(), fullForm().hashCode());
  // Doubles are compared exactly, so widths of 0.5 and 0.5000001 make the images unequal.
  const WorkOrderFormModelImage a({.encodedImage = "e", .width = 0.5});
  const WorkOrderFormModelImage b({.encodedImage = "e", .width = 0.5000001});
  EXPECT_NE(a, b);
  EXPECT_NE(WorkOrderFormModel({.documentNumber = "1"}), WorkOrderFormModel({.documentNumber = "2"}));
}

TEST(WorkOrderFormColumnConvertersTest, ReadNullEmptyAndRecords) {
  // A SQL NULL (nullopt) and the stored text "null" both read as absent.
  for (std::optional<std::string_view> stored :
       {std::optional<std::string_view>(), std::optional<std::string_view>("null")}) {
    EXPECT_FALSE(kWorkOrderFormModelPrintViewTypeConverter.fromSql(stored).has_value());
    EXPECT_FALSE(kWorkOrderFormModelEditableFieldValueListTypeConverter.fromSql(stored).has_value());
    EXPECT_FALSE(kWorkOrderFormModelImageIndexedListTypeConverter.fromSql(stored).has_value());
  }
  // The text "[]" reads as an empty list, not as absent, so the null-versus-empty rule holds for
  // stored columns too.
  const auto emptyImages = kWorkOrderFormModelImageIndexedListTypeConverter.fromSql("[]");
  ASSERT_TRUE(emptyImages.has_value());
  EXPECT_TRUE(emptyImages->empty());

  const WorkOrderFormModel form = fullForm();
  const Json json = form.toJson();
  // Each converter reads the same JSON that toJson writes for its member and gives back an equal
  // value.
  EXPECT_EQ(kWorkOrderFormModelPrintViewTypeConverter.fromSql(json["printView"].dump()), form.printView());
  EXPECT_EQ(
      kWorkOrderFormModelEditableFieldValueListTypeConverter.fromSql(json["editableFieldsValues"].dump()),
      form.editableFieldsValues());
  EXPECT_EQ(kWorkOrderFormModelImageIndexedListTypeConverter.fromSql(json["images"].dump()), form.images());
}

TEST(WorkOrderFormColumnConvertersTest, RejectWrongShapes) {
  // The image list converter rejects an object, empty text, an uppercase "NULL" (only lowercase
  // JSON null counts as absent), non-object or null elements, an element without image, and text
  // that is not JSON.
  for (const char* stored : {"{}", "", "NULL", "[1]", "[null]", "[{\"index\":\"1\"}]", "not json"}) {
    EXPECT_ANY_THROW(kWorkOrderFormModelImageIndexedListTypeConverter.fromSql(stored)) << stored;
  }
  for (const char* stored : {"{}", "[{}]", "[\"F\"]"}) {
    EXPECT_ANY_THROW(kWorkOrderFormModelEditableFieldValueListTypeConverter.fromSql(stored)) << stored;
  }
  // The print view converter rejects an array and the JSON string "null", which is a string and
  // not a null, as well as a fractional viewWidth.
  for (const char* stored : {"[]", "\"null\"", "{\"viewWidth\":1.5}"}) {
    EXPECT_ANY_THROW(kWorkOrderFormModelPrintViewTypeConverter.fromSql(stored)) << stored;
  }
  // A stored object where a list belongs raises TypeError specifically.
  EXPECT_THROW(kWorkOrderFormModelImageIndexedListTypeConverter.fromSql("{}"), foundation::TypeError);
}

}  // namespace
