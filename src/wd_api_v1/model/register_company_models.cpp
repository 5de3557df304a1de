/*
 * Registers the company and employee models in a given TypeRegistry: company list and record,
 * employee record, employee patch body and employee collection.
 */
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/company_list_model.h"
#include "wd_api_v1/model/company_model.h"
#include "wd_api_v1/model/employee_model.h"
#include "wd_api_v1/model/employee_patch_model.h"
#include "wd_api_v1/model/employees_model.h"
#include "wd_api_v1/model/model_registry.h"

namespace wd_api_v1 {

// Five addModel calls and no addEnum.
void registerCompanyModels(TypeRegistry& registry) {
  registry.addModel<CompanyListModel>();
  registry.addModel<CompanyModel>();
  registry.addModel<EmployeeModel>();
  registry.addModel<EmployeePatchModel>();
  registry.addModel<EmployeesModel>();
}

}  // namespace wd_api_v1
