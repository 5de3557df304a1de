/*
 * Expands WD_APP_RECORD_DEFINE for CompanyModel and defines companyFromServer, the shared checks
 * that the v0 and v1 company converters call.
 */
#include "pelmor_connection/models/companies/model/company_model.h"

#include "foundation/errors.h"
#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(CompanyModel)

CompanyModel companyFromServer(const std::optional<std::string>& name,
                               const std::optional<bool>& dataReadyToUse,
                               const std::optional<std::string>& logo, std::string_view nameMember) {
  // Example: with name null and nameMember "FirmModel.firmName", the message ends in
  // "(FirmModel.firmName)".
  if (!name) {
    throw foundation::MissingValueError("Null check operator used on a null value (" +
                                        std::string(nameMember) + ")");
  }
  // value_or(true) means only an explicit false marks the company as not ready.
  return CompanyModel({.name = *name, .dataReadyToUse = dataReadyToUse.value_or(true), .logo = logo});
}

}  // namespace pelmor_connection
