/*
 * Declares the indexed wrapper around one SearchServicedObjectModelAppointment. index is kept as
 * an optional string rather than a number, and the appointment itself is also optional, so an
 * element can carry either part without the other.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/search_serviced_object_model_appointment.h"

namespace wd_api_v1 {

struct SearchServicedObjectModelAppointments {
  std::optional<std::string> index;
  std::optional<SearchServicedObjectModelAppointment> appointment;

  static constexpr std::string_view className = "SearchServicedObjectModelAppointments";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &SearchServicedObjectModelAppointments::index),
        fm::optional("appointment", &SearchServicedObjectModelAppointments::appointment)};
  }

  WD_MODEL_OPERATIONS(SearchServicedObjectModelAppointments)
};

}  // namespace wd_api_v1
