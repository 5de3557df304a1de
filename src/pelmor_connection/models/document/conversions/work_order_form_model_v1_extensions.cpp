/*
 * Builds the v1 PATCH body of a work-order form. toApiV1Model fills both members through
 * getAppFieldsList and getAppImagesList. These map each entry of the form's optional lists in
 * order and return an empty vector when a list is absent. Each image entry keeps its index and
 * wraps the image data produced by ExtendedWorkOrderFormModelImagesV1. That converter assigns the
 * numeric members directly, without the ParsedNumber wrapping that the v0 body uses.
 */
#include "pelmor_connection/models/document/conversions/work_order_form_model_v1_extensions.h"

namespace pelmor_connection {

namespace ExtendedPatchDocumentFormModelV1 {

wd_api_v1::PatchDocumentFormModel toApiV1Model(const WorkOrderFormModel& form) {
  return {.editableFieldsValues = getAppFieldsList(form), .images = getAppImagesList(form)};
}

std::vector<wd_api_v1::PatchDocumentFormModelEditableFieldsValues> getAppFieldsList(
    const WorkOrderFormModel& form) {
  std::vector<wd_api_v1::PatchDocumentFormModelEditableFieldsValues> values;
  if (!form.editableFieldsValues()) return values;
  values.reserve(form.editableFieldsValues()->size());
  for (const auto& value : *form.editableFieldsValues()) {
    values.push_back(ExtendedWorkOrderFormModelEditableFieldsValuesV1::toApiV1Model(value));
  }
  return values;
}

std::vector<wd_api_v1::PatchDocumentFormModelImages> getAppImagesList(const WorkOrderFormModel& form) {
  std::vector<wd_api_v1::PatchDocumentFormModelImages> images;
  if (!form.images()) return images;
  images.reserve(form.images()->size());
  for (const auto& image : *form.images()) {
    // The whole indexed entry is passed, not just image(), so the index reaches the body.
    images.push_back(ExtendedWorkOrderFormModelImageIndexedV1::toApiV1Model(image));
  }
  return images;
}

}  // namespace ExtendedPatchDocumentFormModelV1

namespace ExtendedWorkOrderFormModelEditableFieldsValuesV1 {

wd_api_v1::PatchDocumentFormModelEditableFieldsValues toApiV1Model(
    const WorkOrderFormModelEditableFieldValue& value) {
  return {
      .fieldID = value.fieldID(), .fieldValue = value.fieldValue(), .boolFieldValue = value.boolFieldValue()};
}

}  // namespace ExtendedWorkOrderFormModelEditableFieldsValuesV1

namespace ExtendedWorkOrderFormModelImageIndexedV1 {

wd_api_v1::PatchDocumentFormModelImages toApiV1Model(const WorkOrderFormModelImageIndexed& image) {
  // value_or substitutes the placeholder only when index() holds no value: an index "3" is sent as
  // "3", an empty optional as "<new>".
  return {.index = image.index().value_or("<new>"),
          .image = ExtendedWorkOrderFormModelImagesV1::toApiV1Model(image.image())};
}

}  // namespace ExtendedWorkOrderFormModelImageIndexedV1

namespace ExtendedWorkOrderFormModelImagesV1 {

wd_api_v1::PatchDocumentFormModelImage toApiV1Model(const WorkOrderFormModelImage& image) {
  return {.encodedImage = image.encodedImage(),
          .positionX = image.positionX(),
          .positionY = image.positionY(),
          .width = image.width(),
          .height = image.height(),
          .page = image.page()};
}

}  // namespace ExtendedWorkOrderFormModelImagesV1

}  // namespace pelmor_connection
