/*
 * Declares the company reads. Each returns an app model whichever supported API version the
 * handler uses.
 */
#pragma once

#include <string>
#include <vector>

#include <QCoroTask>

#include "pelmor_connection/models/companies/enums/company_field_enum.h"
#include "pelmor_connection/models/companies/model/company_counted_list_model.h"
#include "pelmor_connection/models/companies/model/company_model.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_handler.h"

namespace pelmor_connection {

class ApiCompaniesHandler : public ApiHandler {
 public:
  // v0 sends no fields.
  QCoro::Task<CompanyCountedListModel> getCompanies(std::vector<CompanyField> fields) const;
  // v0 ignores fields. Any other version ends in a not-implemented error.
  QCoro::Task<CompanyModel> getCompany(std::string company, std::vector<CompanyField> fields) const;
};

}  // namespace pelmor_connection
