/*
 * Builds the company list from a v1 company list answer, converting each entry with
 * ExtendedCompanyModelV1::toAppModel in order.
 */
#include "pelmor_connection/models/companies/model/company_counted_list_model_v1_extensions.h"

#include "pelmor_connection/models/companies/model/company_model_v1_extensions.h"

namespace pelmor_connection::ExtendedCompanyCountedListModelV1 {

CompanyCountedListModel toAppModel(const wd_api_v1::CompanyListModel& source) {
  std::vector<CompanyModel> companies;
  companies.reserve(source.companies.size());
  // A nameless company throws inside the loop, so the partly filled vector is dropped and no list
  // is returned.
  for (const auto& company : source.companies)
    companies.push_back(ExtendedCompanyModelV1::toAppModel(company));
  return CompanyCountedListModel({.companies = std::move(companies)});
}

}  // namespace pelmor_connection::ExtendedCompanyCountedListModelV1
