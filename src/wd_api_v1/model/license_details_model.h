/*
 * Describes a licence: the product it covers, the holder, the licence number, an optional user cap
 * and a list of modules. product, licenseHolder and licenseNumber are required and held as plain
 * values. maxUsers is optional, and modules is a vector of LicenseDetailsModelModules, so an
 * absent list and an empty one look alike once stored.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/license_details_model_modules.h"

namespace wd_api_v1 {

// The table strings contain spaces that the enumerator names lack, so each product's string form
// comes only from the table below and cannot be derived from the identifier.
enum class LicenseDetailsModelProductEnum { pelmorVantrel, pelmorQuosper, pelmorLindar };

constexpr auto enumTable(LicenseDetailsModelProductEnum) {
  using E = LicenseDetailsModelProductEnum;
  return foundation::model::EnumTable<E, 3>{"LicenseDetailsModelProductEnum", {{
      {E::pelmorVantrel, "Pelmor Vantrel"},
      {E::pelmorQuosper, "Pelmor Quosper"},
      {E::pelmorLindar, "Pelmor Lindar"},
  }}};
}

using LicenseDetailsModelProductEnumTypeTransformer = foundation::model::EnumTypeTransformer<LicenseDetailsModelProductEnum>;

struct LicenseDetailsModel {
  // product is value-initialized to the first enumerator, and licenseHolder and licenseNumber
  // start as empty strings. None of them is optional, so a default-constructed model cannot show
  // which of these were never set.
  LicenseDetailsModelProductEnum product{};
  std::string licenseHolder;
  std::string licenseNumber;
  std::optional<int64_t> maxUsers;
  std::vector<LicenseDetailsModelModules> modules;

  static constexpr std::string_view className = "LicenseDetailsModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("product", &LicenseDetailsModel::product),
        fm::required("licenseHolder", &LicenseDetailsModel::licenseHolder),
        fm::required("licenseNumber", &LicenseDetailsModel::licenseNumber),
        fm::optional("maxUsers", &LicenseDetailsModel::maxUsers),
        fm::list("modules", &LicenseDetailsModel::modules)};
  }

  WD_MODEL_OPERATIONS(LicenseDetailsModel)
};

}  // namespace wd_api_v1
