#pragma once

#include <QCoroTask>
#include <string>
#include <utility>
#include <vector>

#include "pelmor_connection/data_accessor/data_accessor.h"
#include "pelmor_connection/models/companies/enums/company_field_enum.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_companies_handler.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

class CompaniesDataAccessor : public DataAccessor<LocalDatabaseNotUsedHandler, ApiCompaniesHandler> {
 public:
  // Builds the rights reader of CompanyField (and drops it): fails when the definitions do not fit the
  // fields.
  static void checkRights();
  QCoro::Task<CompanyCountedListModel> getCompanies(std::vector<CompanyField> fields) const {
    return apiHandler.getCompanies(std::move(fields));
  }
  QCoro::Task<CompanyModel> getCompany(std::string company, std::vector<CompanyField> fields) const {
    return apiHandler.getCompany(std::move(company), std::move(fields));
  }
};

}  // namespace pelmor_connection
