/*
 * Builds the v0 PATCH body of a work-order form from the app model. toApiV0Model fills its two
 * members from getAppFieldsList and getAppImagesList. Each of these walks one of the form's
 * optional lists in order, maps every entry through the per-item converters further down, and
 * returns an empty vector when the list is absent. Image numbers are wrapped one by one into
 * foundation::ParsedNumber through a local helper, so an absent position, size or page stays
 * absent in the body.
 */
#include "pelmor_connection/models/document/conversions/work_order_form_model_v0_extensions.h"

#include <optional>

namespace pelmor_connection {

namespace {
// Works for any T that ParsedNumber can be built from; an empty optional stays nullopt and is
// never turned into a number.
template <class T>
std::optional<foundation::ParsedNumber> workOrderFormV0Number(const std::optional<T>& value) {
  if (!value) return std::nullopt;
  return foundation::ParsedNumber(*value);
}
}  // namespace

namespace ExtendedWorkOrderFormModelV0 {

wd_api_v0::PatchDocumentFormModel toApiV0Model(const WorkOrderFormModel& form) {
  return {.editableFieldsValues = getAppFieldsList(form), .images = getAppImagesList(form)};
}

std::vector<wd_api_v0::PatchDocumentFormModelEditableFieldsValues> getAppFieldsList(
    const WorkOrderFormModel& form) {
  std::vector<wd_api_v0::PatchDocumentFormModelEditableFieldsValues> values;
  if (!form.editableFieldsValues()) return values;
  // The count is known up front, so one allocation serves the whole loop.
  values.reserve(form.editableFieldsValues()->size());
  for (const auto& value : *form.editableFieldsValues()) {
    values.push_back(
        ExtendedWorkOrderFormModelEditableFieldsValuesV0::toPatchDocumentEditableFieldValues(value));
  }
  return values;
}

std::vector<wd_api_v0::PatchDocumentFormModelImages> getAppImagesList(const WorkOrderFormModel& form) {
  std::vector<wd_api_v0::PatchDocumentFormModelImages> images;
  if (!form.images()) return images;
  images.reserve(form.images()->size());
  for (const auto& image : *form.images()) {
    // Only the inner image is passed on, so the indexed wrapper's index is dropped here; the v1
    // path keeps it.
    images.push_back(ExtendedWorkOrderFormModelImageV0::toPatchDocumentModelImages(image.image()));
  }
  return images;
}

}  // namespace ExtendedWorkOrderFormModelV0

namespace ExtendedWorkOrderFormModelEditableFieldsValuesV0 {

wd_api_v0::PatchDocumentFormModelEditableFieldsValues toPatchDocumentEditableFieldValues(
    const WorkOrderFormModelEditableFieldValue& value) {
  return {
      .fieldID = value.fieldID(), .fieldValue = value.fieldValue(), .boolFieldValue = value.boolFieldValue()};
}

}  // namespace ExtendedWorkOrderFormModelEditableFieldsValuesV0

namespace ExtendedWorkOrderFormModelImageV0 {

wd_api_v0::PatchDocumentFormModelImages toPatchDocumentModelImages(const WorkOrderFormModelImage& image) {
  return {.encodedImage = image.encodedImage(),
          .positionX = workOrderFormV0Number(image.positionX()),
          .positionY = workOrderFormV0Number(image.positionY()),
          .width = workOrderFormV0Number(image.width()),
          .hight = workOrderFormV0Number(image.height()),
          .page = workOrderFormV0Number(image.page())};
}

}  // namespace ExtendedWorkOrderFormModelImageV0

}  // namespace pelmor_connection
