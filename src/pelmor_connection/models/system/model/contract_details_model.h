/*
 * Holds the contract details as a read-only record built from a Fields aggregate. The static
 * className and fieldTable describe the record by name and by field, pairing each text name with
 * its member; maxUsers is the only optional entry. The accessors dereference the Required
 * wrappers, while maxUsers is handed back as its optional, so an absent limit stays apart from
 * zero.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/system/submodels/contract_details_modules_model.h"

namespace pelmor_connection {

// The contract details that the login page shows.
class ContractDetailsModel {
 public:
  struct Fields {
    foundation::Required<std::string> product;
    foundation::Required<std::string> licensee;
    foundation::Required<std::string> licenseNumber;
    std::optional<int64_t> maxUsers;
    foundation::Required<std::vector<ContractDetailsModulesModel>> modules;

    static constexpr std::string_view className = "ContractDetailsModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{
          fm::required("product", &Fields::product), fm::required("licensee", &Fields::licensee),
          fm::required("licenseNumber", &Fields::licenseNumber), fm::optional("maxUsers", &Fields::maxUsers),
          fm::required("modules", &Fields::modules)};
    }
  };

  // Takes Fields by value and moves it in, so a caller can pass a braced designated initializer
  // straight through.
  explicit ContractDetailsModel(Fields fields) : _fields(std::move(fields)) {}

  const std::string& product() const { return *_fields.product; }
  const std::string& licensee() const { return *_fields.licensee; }
  const std::string& licenseNumber() const { return *_fields.licenseNumber; }
  const std::optional<int64_t>& maxUsers() const { return _fields.maxUsers; }
  const std::vector<ContractDetailsModulesModel>& modules() const { return *_fields.modules; }

  WD_APP_RECORD_OPERATIONS(ContractDetailsModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
