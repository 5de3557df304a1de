/*
 * Adds thirteen document-related model types to the given TypeRegistry, with one addModel call
 * each. They cover the attachment and document listings, the document model and its employee part,
 * the external document types and the patch model.
 */
#include "wd_api_v0/deserialize.h"
#include "wd_api_v0/model/attachment_list_model.h"
#include "wd_api_v0/model/document_list_model.h"
#include "wd_api_v0/model/document_list_model_list.h"
#include "wd_api_v0/model/document_list_model_v2.h"
#include "wd_api_v0/model/document_list_model_value.h"
#include "wd_api_v0/model/document_model.h"
#include "wd_api_v0/model/document_model_service_employees.h"
#include "wd_api_v0/model/external_document_list_model.h"
#include "wd_api_v0/model/external_document_list_model_list.h"
#include "wd_api_v0/model/external_documents_model.h"
#include "wd_api_v0/model/model_registry.h"
#include "wd_api_v0/model/patch_document_model.h"
#include "wd_api_v0/model/post_external_document_response.h"
#include "wd_api_v0/model/post_external_document_response_file.h"

namespace wd_api_v0 {

void registerDocumentModels(TypeRegistry& registry) {
  registry.addModel<AttachmentListModel>();
  registry.addModel<DocumentListModel>();
  registry.addModel<DocumentListModelList>();
  registry.addModel<DocumentListModelV2>();
  registry.addModel<DocumentListModelValue>();
  registry.addModel<DocumentModel>();
  registry.addModel<DocumentModelServiceEmployees>();
  registry.addModel<ExternalDocumentListModel>();
  registry.addModel<ExternalDocumentListModelList>();
  registry.addModel<ExternalDocumentsModel>();
  registry.addModel<PatchDocumentModel>();
  // PostExternalDocumentResponse and the PostExternalDocumentResponseFile held in its file member
  // are both added here, so the nested type is not left to another function.
  registry.addModel<PostExternalDocumentResponse>();
  registry.addModel<PostExternalDocumentResponseFile>();
}

}  // namespace wd_api_v0
