/*
 * Adds twenty-three model types for firms, employees, credentials, errors, server information and
 * tokens to the given TypeRegistry, with one addModel call per type. Each type named has a
 * matching include above, and the calls follow alphabetical order of the type names.
 */
#include "wd_api_v0/deserialize.h"
#include "wd_api_v0/model/change_password_model.h"
#include "wd_api_v0/model/credentials_model.h"
#include "wd_api_v0/model/employee_model.h"
#include "wd_api_v0/model/employee_model_v2.h"
#include "wd_api_v0/model/employee_patch_model.h"
#include "wd_api_v0/model/employees_model_v2.h"
#include "wd_api_v0/model/error_model.h"
#include "wd_api_v0/model/firm_list_model.h"
#include "wd_api_v0/model/firm_model.h"
#include "wd_api_v0/model/keys_model.h"
#include "wd_api_v0/model/keys_model_list.h"
#include "wd_api_v0/model/model_registry.h"
#include "wd_api_v0/model/patch_firm_model.h"
#include "wd_api_v0/model/pelmor_version_model.h"
#include "wd_api_v0/model/refresh_token_model.h"
#include "wd_api_v0/model/server_info_model.h"
#include "wd_api_v0/model/server_info_model_supported_apis.h"
#include "wd_api_v0/model/tokens_model.h"
#include "wd_api_v0/model/tokens_model_scopes.h"
#include "wd_api_v0/model/tokens_model_scopes_list.h"
#include "wd_api_v0/model/tokens_model_settings.h"
#include "wd_api_v0/model/tokens_model_settings_firm.h"
#include "wd_api_v0/model/tokens_model_settings_firm_address.h"
#include "wd_api_v0/model/tokens_model_settings_firm_address_additional.h"

namespace wd_api_v0 {

void registerFirmEmployeeAndAuthorizationModels(TypeRegistry& registry) {
  registry.addModel<ChangePasswordModel>();
  registry.addModel<CredentialsModel>();
  registry.addModel<EmployeeModel>();
  registry.addModel<EmployeeModelV2>();
  registry.addModel<EmployeePatchModel>();
  registry.addModel<EmployeesModelV2>();
  registry.addModel<ErrorModel>();
  registry.addModel<FirmListModel>();
  registry.addModel<FirmModel>();
  registry.addModel<KeysModel>();
  registry.addModel<KeysModelList>();
  registry.addModel<PatchFirmModel>();
  registry.addModel<PelmorVersionModel>();
  // RefreshTokenModel is added here in the authorization group, beside CredentialsModel,
  // ChangePasswordModel and the token types.
  registry.addModel<RefreshTokenModel>();
  registry.addModel<ServerInfoModel>();
  registry.addModel<ServerInfoModelSupportedApis>();
  // Seven TokensModel types are added in a row, from TokensModel to
  // TokensModelSettingsFirmAddressAdditional. Dropping a line here leaves that type out of this
  // registration, even though its header is still included.
  registry.addModel<TokensModel>();
  registry.addModel<TokensModelScopes>();
  registry.addModel<TokensModelScopesList>();
  registry.addModel<TokensModelSettings>();
  registry.addModel<TokensModelSettingsFirm>();
  registry.addModel<TokensModelSettingsFirmAddress>();
  registry.addModel<TokensModelSettingsFirmAddressAdditional>();
}

}  // namespace wd_api_v0
