#pragma once

#include "pelmor_connection/models/model_enum.h"

namespace pelmor_connection {

// The fields of a company; the v1 names make the "fields" parameter of the company calls.
enum class CompanyField { companyName, companyDataReadyToUse, companyLogo };

// clang-format off
constexpr auto fieldEnumTable(CompanyField) {
  using F = CompanyField;
  return FieldEnumTable<F, 3>{"CompanyField", Model::company, {.v1Names = true}, {{
      // value                    name                     v1 path                  v0 path
      {F::companyName,            "companyName",           "companyName",           "firmName"},
      {F::companyDataReadyToUse,  "companyDataReadyToUse", "companyDataReadyToUse", "firmDataReadyToUse"},
      {F::companyLogo,            "companyLogo",           "companyLogo",           "firmLogo"},
  }}};
}
// clang-format on
constexpr auto enumTable(CompanyField field) { return fieldEnumNames(field); }

class CompanyFieldConverter : public FieldConverter<CompanyField> {};

}  // namespace pelmor_connection
