/*
 * Declares one appointment entry nested in a serviced-object search result: an optional index,
 * name and next service date. The date is marked asDate in the field table.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v0 {

struct SearchServicedObjectModelAppointments {
  // It is an int64_t, so this index has the same width as ServiceAppointmentModel::index.
  std::optional<int64_t> index;
  std::optional<std::string> name;
  std::optional<foundation::DateTime> nextServiceDate;

  static constexpr std::string_view className = "SearchServicedObjectModelAppointments";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &SearchServicedObjectModelAppointments::index),
        fm::optional("name", &SearchServicedObjectModelAppointments::name),
        fm::optional("nextServiceDate", &SearchServicedObjectModelAppointments::nextServiceDate).asDate()};
  }

  WD_MODEL_OPERATIONS(SearchServicedObjectModelAppointments)
};

}  // namespace wd_api_v0
