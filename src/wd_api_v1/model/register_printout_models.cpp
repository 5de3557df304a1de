/*
 * Registers the printout models and the printout resource type enum in a given TypeRegistry. The
 * function calls addEnum only for PreparePrintoutResourceTypeModel. The three printoutType enums
 * declared in the body headers are not passed to addEnum here.
 */
#include <nlohmann/json.hpp>

#include "foundation/model_engine.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/get_printout_state_response_model.h"
#include "wd_api_v1/model/model_registry.h"
#include "wd_api_v1/model/prepare_printout_body_base_model.h"
#include "wd_api_v1/model/prepare_printout_body_model.h"
#include "wd_api_v1/model/prepare_printout_document_printout_type_model.h"
#include "wd_api_v1/model/prepare_printout_document_printout_type_model_all_of.h"
#include "wd_api_v1/model/prepare_printout_resource_type_model.h"
#include "wd_api_v1/model/prepare_printout_response_model.h"

namespace wd_api_v1 {

// Six addModel calls: the state response, the base, full and two document-type request bodies, and
// the prepare response.
void registerPrintoutModels(TypeRegistry& registry) {
  registry.addModel<GetPrintoutStateResponseModel>();
  registry.addModel<PreparePrintoutBodyBaseModel>();
  registry.addModel<PreparePrintoutBodyModel>();
  registry.addModel<PreparePrintoutDocumentPrintoutTypeModel>();
  registry.addModel<PreparePrintoutDocumentPrintoutTypeModelAllOf>();
  registry.addModel<PreparePrintoutResponseModel>();
  // The resourceType field of each of the three four-field printout requests has this enum's type.
  registry.addEnum<PreparePrintoutResourceTypeModel>();
}

}  // namespace wd_api_v1
