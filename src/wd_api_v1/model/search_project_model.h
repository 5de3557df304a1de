/*
 * Declares the project entry of a search result. It consists of a three-value enum with its name
 * table and transformer alias, and a struct of five optional fields described by fieldTable.
 * startDate is the only date and is marked asDate. postAddress nests an object that carries just
 * an address key.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/search_project_model_post_address.h"

namespace wd_api_v1 {

enum class SearchProjectModelProjectTypeEnum { active, closed, pending };

// Each wire string equals its enumerator name, and the 3 in EnumTable<E, 3> must stay equal to the
// number of rows.
constexpr auto enumTable(SearchProjectModelProjectTypeEnum) {
  using E = SearchProjectModelProjectTypeEnum;
  return foundation::model::EnumTable<E, 3>{"SearchProjectModelProjectTypeEnum", {{
      {E::active, "active"},
      {E::closed, "closed"},
      {E::pending, "pending"},
  }}};
}

using SearchProjectModelProjectTypeEnumTypeTransformer = foundation::model::EnumTypeTransformer<SearchProjectModelProjectTypeEnum>;

struct SearchProjectModel {
  std::optional<std::string> key;
  // This field holds one of the three enumerators, or stays empty in a default-constructed model.
  std::optional<SearchProjectModelProjectTypeEnum> projectType;
  std::optional<foundation::DateTime> startDate;
  std::optional<std::string> subject;
  std::optional<SearchProjectModelPostAddress> postAddress;

  static constexpr std::string_view className = "SearchProjectModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("key", &SearchProjectModel::key),
        fm::optional("projectType", &SearchProjectModel::projectType),
        fm::optional("startDate", &SearchProjectModel::startDate).asDate(),
        fm::optional("subject", &SearchProjectModel::subject),
        fm::optional("postAddress", &SearchProjectModel::postAddress)};
  }

  WD_MODEL_OPERATIONS(SearchProjectModel)
};

}  // namespace wd_api_v1
