// Work-order forms to the v1 and v0 PATCH bodies.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "pelmor_connection/models/document/conversions/work_order_form_model_v0_extensions.h"
#include "pelmor_connection/models/document/conversions/work_order_form_model_v1_extensions.h"

using foundation::Json;
using namespace pelmor_connection;

namespace {

// All images share the same position, size and page, so two images from this helper differ only in
// index and encoded text.
WorkOrderFormModelImageIndexed image(std::optional<std::string> index, std::string encoded) {
  return WorkOrderFormModelImageIndexed({.index = std::move(index),
                                         .image = WorkOrderFormModelImage({.encodedImage = std::move(encoded),
                                                                           .positionX = 0.5,
                                                                           .positionY = 0.75,
                                                                           .width = 0.125,
                                                                           .height = 0.25,
                                                                           .page = 2})});
}

// The first field value sets bool and valueType, the second only fieldValue. The first image has
// no index and the second has index "4", which covers both index cases.
WorkOrderFormModel form(std::optional<WorkOrderFormModelPrintView> printView = std::nullopt) {
  return WorkOrderFormModel(
      {.documentNumber = "K-1",
       .printView = std::move(printView),
       .editableFieldsValues =
           std::vector{WorkOrderFormModelEditableFieldValue(
                           {.fieldID = "F1",
                            .boolFieldValue = true,
                            .valueType = EditableFieldValueTypeEnum::materialAmount}),
                       WorkOrderFormModelEditableFieldValue({.fieldID = "F2", .fieldValue = "x"})},
       .images = std::vector{image(std::nullopt, "new"), image("4", "old")}});
}

// The body is dumped to text and parsed back, so the test compares what the serialised PATCH body
// holds.
Json v1Body(const WorkOrderFormModel& model) {
  return Json::parse(ExtendedPatchDocumentFormModelV1::toApiV1Model(model).toJson().dump());
}
Json v0Body(const WorkOrderFormModel& model) {
  return Json::parse(ExtendedWorkOrderFormModelV0::toApiV0Model(model).toJson().dump());
}

// Without lists, both bodies carry two empty arrays rather than nulls. documentNumber and
// printView never appear in either body.
TEST(WorkOrderFormConversionsTest, NullListsGiveTwoEmptyArrays) {
  const WorkOrderFormModel empty({.documentNumber = "K-1"});
  const Json expected = Json::parse(R"({"editableFieldsValues":[],"images":[]})");
  EXPECT_EQ(v1Body(empty), expected);
  EXPECT_EQ(v0Body(empty), expected);
}

// In v1, valueType is dropped and unset field members are left out rather than written as null. An
// image without an index gets "<new>", and an existing index is kept.
TEST(WorkOrderFormConversionsTest, V1Body) {
  const Json expected = Json::parse(R"({
    "editableFieldsValues":[{"fieldID":"F1","boolFieldValue":true},{"fieldID":"F2","fieldValue":"x"}],
    "images":[
      {"index":"<new>","image":{"encodedImage":"new","positionX":0.5,"positionY":0.75,"width":0.125,"height":0.25,"page":2}},
      {"index":"4","image":{"encodedImage":"old","positionX":0.5,"positionY":0.75,"width":0.125,"height":0.25,"page":2}}]})");
  EXPECT_EQ(v1Body(form()), expected);
  const auto model = ExtendedPatchDocumentFormModelV1::toApiV1Model(form());
  ASSERT_EQ(model.images.size(), 2u);
  EXPECT_EQ(model.images[0].index, "<new>");
  EXPECT_EQ(model.images[1].index, "4");
  EXPECT_EQ(model.images[0].image.height, 0.25);
}

TEST(WorkOrderFormConversionsTest, V0BodyDropsIndexAndSpellsHight) {
  const Json expected = Json::parse(R"({
    "editableFieldsValues":[{"fieldID":"F1","boolFieldValue":true},{"fieldID":"F2","fieldValue":"x"}],
    "images":[
      {"encodedImage":"new","positionX":0.5,"positionY":0.75,"width":0.125,"hight":0.25,"page":2},
      {"encodedImage":"old","positionX":0.5,"positionY":0.75,"width":0.125,"hight":0.25,"page":2}]})");
  EXPECT_EQ(v0Body(form()), expected);
  const auto model = ExtendedWorkOrderFormModelV0::toApiV0Model(form());
  ASSERT_EQ(model.images.size(), 2u);
  EXPECT_EQ(model.images[0].hight->toDouble(), 0.25);
  EXPECT_EQ(model.images[1].page->toDouble(), 2.0);
  EXPECT_EQ(model.images[1].encodedImage, "old");
}

// The print view is not part of either body, so a form with a layout gives the same bodies as one
// without.
TEST(WorkOrderFormConversionsTest, PrintViewHasNoInfluence) {
  const WorkOrderFormModelPrintView layout(
      {.viewWidth = 2100,
       .sections = std::vector{WorkOrderFormModelPrintViewSection({.sectionType = SectionType::header})}});
  EXPECT_EQ(v1Body(form(layout)), v1Body(form()));
  EXPECT_EQ(v0Body(form(layout)), v0Body(form()));
}

}  // namespace
