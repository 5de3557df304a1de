/*
 * Builds the company list from a v0 key list, one company per key value.
 */
#include "pelmor_connection/models/companies/model/company_counted_list_model_v0_extensions.h"

namespace pelmor_connection::ExtendedCompanyCountedListModelV0 {

CompanyCountedListModel toAppModel(const wd_api_v0::KeysModel& source) {
  std::vector<CompanyModel> companies;
  companies.reserve(source.list.size());
  for (const auto& key : source.list) {
    // A null flag and a null logo give a ready-to-use company without a logo; the label names the
    // member in any error text.
    companies.push_back(companyFromServer(key.value, std::nullopt, std::nullopt, "KeysModelList.value"));
  }
  return CompanyCountedListModel({.companies = std::move(companies)});
}

}  // namespace pelmor_connection::ExtendedCompanyCountedListModelV0
