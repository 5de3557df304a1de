/*
 * Declares one appointment of a serviced object in search results. It has an optional name and an
 * optional nextServiceDate. The date is the only field fieldTable marks asDate, and both use wire
 * names equal to their member names.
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

struct SearchServicedObjectModelAppointment {
  std::optional<std::string> name;
  std::optional<foundation::DateTime> nextServiceDate;

  static constexpr std::string_view className = "SearchServicedObjectModelAppointment";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("name", &SearchServicedObjectModelAppointment::name),
        fm::optional("nextServiceDate", &SearchServicedObjectModelAppointment::nextServiceDate).asDate()};
  }

  WD_MODEL_OPERATIONS(SearchServicedObjectModelAppointment)
};

}  // namespace wd_api_v1
