#pragma once
// App work-order forms to the v0 PATCH body.

#include <vector>

#include "pelmor_connection/models/document/model/work_order_form_model.h"
#include "wd_api_v0/model/patch_document_form_model.h"

namespace pelmor_connection {

namespace ExtendedWorkOrderFormModelV0 {
// Entered values and images only; null lists become empty ones.
wd_api_v0::PatchDocumentFormModel toApiV0Model(const WorkOrderFormModel& form);
std::vector<wd_api_v0::PatchDocumentFormModelEditableFieldsValues> getAppFieldsList(
    const WorkOrderFormModel& form);
// The images' indexes are not sent.
std::vector<wd_api_v0::PatchDocumentFormModelImages> getAppImagesList(const WorkOrderFormModel& form);
}  // namespace ExtendedWorkOrderFormModelV0

namespace ExtendedWorkOrderFormModelEditableFieldsValuesV0 {
// The value type is not sent.
wd_api_v0::PatchDocumentFormModelEditableFieldsValues toPatchDocumentEditableFieldValues(
    const WorkOrderFormModelEditableFieldValue& value);
}  // namespace ExtendedWorkOrderFormModelEditableFieldsValuesV0

namespace ExtendedWorkOrderFormModelImageV0 {
// The height goes into the member the v0 server spells "hight".
wd_api_v0::PatchDocumentFormModelImages toPatchDocumentModelImages(const WorkOrderFormModelImage& image);
}  // namespace ExtendedWorkOrderFormModelImageV0

}  // namespace pelmor_connection
