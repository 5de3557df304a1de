/*
 * Carries the state of a printout job: a status of queued, inProgress or ready, plus two page
 * counts. The status enum maps through its enumTable to strings spelled the same as the
 * enumerators. All three members are optional, so a response may omit any of them.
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

enum class GetPrintoutStateResponseModelStatusEnum { queued, inProgress, ready };

constexpr auto enumTable(GetPrintoutStateResponseModelStatusEnum) {
  using E = GetPrintoutStateResponseModelStatusEnum;
  return foundation::model::EnumTable<E, 3>{"GetPrintoutStateResponseModelStatusEnum", {{
      {E::queued, "queued"},
      {E::inProgress, "inProgress"},
      {E::ready, "ready"},
  }}};
}

using GetPrintoutStateResponseModelStatusEnumTypeTransformer = foundation::model::EnumTypeTransformer<GetPrintoutStateResponseModelStatusEnum>;

struct GetPrintoutStateResponseModel {
  std::optional<GetPrintoutStateResponseModelStatusEnum> status;
  // pages and totalPages are separate optionals with no check between them. A progress figure such
  // as 3 of 10 must cope with either one being empty, or with totalPages being 0.
  std::optional<int64_t> pages;
  std::optional<int64_t> totalPages;

  static constexpr std::string_view className = "GetPrintoutStateResponseModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("status", &GetPrintoutStateResponseModel::status),
        fm::optional("pages", &GetPrintoutStateResponseModel::pages),
        fm::optional("totalPages", &GetPrintoutStateResponseModel::totalPages)};
  }

  WD_MODEL_OPERATIONS(GetPrintoutStateResponseModel)
};

}  // namespace wd_api_v1
