/*
 * Registers the models for creating and patching documents in a TypeRegistry, with their nested
 * address and fitter types, the post response and the invoices balance report.
 */
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/invoices_balance_report_model.h"
#include "wd_api_v1/model/model_registry.h"
#include "wd_api_v1/model/patch_document_model.h"
#include "wd_api_v1/model/post_document_model.h"
#include "wd_api_v1/model/post_document_response_model.h"
#include "wd_api_v1/model/post_service_document_model.h"

namespace wd_api_v1 {

// Eleven addModel calls in roughly alphabetical order; no enums are added.
void registerDocumentWriteModels(TypeRegistry& registry) {
  registry.addModel<InvoicesBalanceReportModel>();
  registry.addModel<PatchDocumentDeliveryAddress>();
  registry.addModel<PatchDocumentModel>();
  registry.addModel<PatchDocumentPostAddress>();
  registry.addModel<PostDocumentDeliveryAddress>();
  registry.addModel<PostDocumentModel>();
  registry.addModel<PostDocumentPostAddress>();
  registry.addModel<PostDocumentResponseModel>();
  registry.addModel<PostFittersModel>();
  registry.addModel<PostFittersModelFitter>();
  registry.addModel<PostServiceDocumentModel>();
}

}  // namespace wd_api_v1
