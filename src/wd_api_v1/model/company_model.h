/*
 * Describes one company by name, a readiness flag and a logo, all optional. The field table maps
 * each member to its JSON key.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v1 {

struct CompanyModel {
  std::optional<std::string> companyName;
  // std::optional<bool> gives three states, so nullopt stays distinct from false.
  std::optional<bool> companyDataReadyToUse;
  // Held as a string; its encoding is not checked here.
  std::optional<std::string> companyLogo;

  static constexpr std::string_view className = "CompanyModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("companyName", &CompanyModel::companyName),
        fm::optional("companyDataReadyToUse", &CompanyModel::companyDataReadyToUse),
        fm::optional("companyLogo", &CompanyModel::companyLogo)};
  }

  WD_MODEL_OPERATIONS(CompanyModel)
};

}  // namespace wd_api_v1
