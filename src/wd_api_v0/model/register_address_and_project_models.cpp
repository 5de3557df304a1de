/*
 * Adds the sixteen address and project model types to a TypeRegistry, with one call per type. The
 * includes supply each type's definition, so a new type needs both a header here and its own
 * addModel line.
 */
#include "wd_api_v0/deserialize.h"
#include "wd_api_v0/model/additional_addresses_model.h"
#include "wd_api_v0/model/address_for_report_model.h"
#include "wd_api_v0/model/address_list_model.h"
#include "wd_api_v0/model/address_list_model_list.h"
#include "wd_api_v0/model/address_list_model_v2.h"
#include "wd_api_v0/model/address_list_model_value.h"
#include "wd_api_v0/model/address_model.h"
#include "wd_api_v0/model/delivery_addresses_model.h"
#include "wd_api_v0/model/model_registry.h"
#include "wd_api_v0/model/post_address_report_model.h"
#include "wd_api_v0/model/post_addresses_model.h"
#include "wd_api_v0/model/project_list_model.h"
#include "wd_api_v0/model/project_list_model_list.h"
#include "wd_api_v0/model/project_list_model_v2.h"
#include "wd_api_v0/model/project_list_model_value.h"
#include "wd_api_v0/model/project_model.h"
#include "wd_api_v0/model/project_model_additional_addresses.h"

namespace wd_api_v0 {

void registerAddressAndProjectModels(TypeRegistry& registry) {
  registry.addModel<AdditionalAddressesModel>();
  registry.addModel<AddressForReportModel>();
  registry.addModel<AddressListModel>();
  registry.addModel<AddressListModelList>();
  registry.addModel<AddressListModelV2>();
  registry.addModel<AddressListModelValue>();
  registry.addModel<AddressModel>();
  registry.addModel<DeliveryAddressesModel>();
  registry.addModel<PostAddressReportModel>();
  registry.addModel<PostAddressesModel>();
  // Both project listing forms, all their wrappers, and the ProjectModel and
  // ProjectModelAdditionalAddresses they contain are added in this one function.
  registry.addModel<ProjectListModel>();
  registry.addModel<ProjectListModelList>();
  registry.addModel<ProjectListModelV2>();
  registry.addModel<ProjectListModelValue>();
  registry.addModel<ProjectModel>();
  registry.addModel<ProjectModelAdditionalAddresses>();
}

}  // namespace wd_api_v0
