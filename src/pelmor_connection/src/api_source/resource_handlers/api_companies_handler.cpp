/*
 * Reads the company list or a single company through the API generation that apiVersion() reports,
 * and maps the v0 or v1 client models into the app's company models. Both methods follow the same
 * steps. They pick the version, await the client and convert an answer only when one is present.
 * Exceptions go through rethrowIApiException, and throwNotImplemented is called when no result was
 * produced.
 */
#include "pelmor_connection/src/api_source/resource_handlers/api_companies_handler.h"

#include <optional>

#include "pelmor_connection/models/companies/model/company_counted_list_model_v0_extensions.h"
#include "pelmor_connection/models/companies/model/company_counted_list_model_v1_extensions.h"
#include "pelmor_connection/models/companies/model/company_model_v0_extensions.h"
#include "pelmor_connection/models/companies/model/company_model_v1_extensions.h"

namespace pelmor_connection {

QCoro::Task<CompanyCountedListModel> ApiCompaniesHandler::getCompanies(std::vector<CompanyField> fields) const {
  const ApiVersion version = apiVersion();
  std::optional<CompanyCountedListModel> result;
  try {
    if (version == ApiVersion::v0) {
      const auto api = v0CompaniesApi();
      // v0 has no field selection, so fields is ignored on this path.
      const auto answer = co_await api.firmsGet();
      if (answer) result = ExtendedCompanyCountedListModelV0::toAppModel(*answer);
    } else if (version == ApiVersion::v1) {
      const auto api = v1CompaniesApi();
      const auto answer = co_await api.getCompanies(CompanyFieldConverter::getStringListV1(fields));
      if (answer) result = ExtendedCompanyCountedListModelV1::toAppModel(*answer);
    }
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
  // This is reached for a version other than v0 or v1, or for a call without an answer.
  if (!result) throwNotImplemented("getCompanies");
  co_return std::move(*result);
}

QCoro::Task<CompanyModel> ApiCompaniesHandler::getCompany(std::string company,
                                                          std::vector<CompanyField> fields) const {
  const ApiVersion version = apiVersion();
  std::optional<CompanyModel> result;
  try {
    if (version == ApiVersion::v0) {
      const auto api = v0CompaniesApi();
      // v0 fetches the company by key alone, and fields is used only for v1.
      const auto answer = co_await api.firmsFirmGet(company);
      if (answer) result = ExtendedCompanyModelV0::toAppModel(*answer);
    } else if (version == ApiVersion::v1) {
      const auto api = v1CompaniesApi();
      const auto answer = co_await api.getCompany(company, CompanyFieldConverter::getStringListV1(fields));
      if (answer) result = ExtendedCompanyModelV1::toAppModel(*answer);
    }
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
  // Same fallback as getCompanies: an unknown version or an empty answer.
  if (!result) throwNotImplemented("getCompany");
  co_return std::move(*result);
}

}  // namespace pelmor_connection
