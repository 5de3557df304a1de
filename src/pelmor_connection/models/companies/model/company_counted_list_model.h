/*
 * Holds a required vector of CompanyModel, filled by the v0 and v1 converters in the server's
 * order. companies() dereferences the Required wrapper and returns a reference to that vector, so
 * callers read it without copying.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/companies/model/company_model.h"

namespace pelmor_connection {

// The companies of the licence, in the server's order.
class CompanyCountedListModel {
 public:
  struct Fields {
    foundation::Required<std::vector<CompanyModel>> companies;

    static constexpr std::string_view className = "CompanyCountedListModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("companies", &Fields::companies)};
    }
  };

  explicit CompanyCountedListModel(Fields fields) : _fields(std::move(fields)) {}

  const std::vector<CompanyModel>& companies() const { return *_fields.companies; }

  WD_APP_RECORD_OPERATIONS(CompanyCountedListModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
