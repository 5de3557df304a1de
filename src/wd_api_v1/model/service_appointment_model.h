/*
 * Declares an indexed appointment entry that pairs an optional string index with an optional
 * ServiceAppointmentModelAppointment. It has the same index-plus-item shape as the search-side
 * wrapper but nests the appointment type with duration, contract and billing dates.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/service_appointment_model_appointment.h"

namespace wd_api_v1 {

struct ServiceAppointmentModel {
  std::optional<std::string> index;
  std::optional<ServiceAppointmentModelAppointment> appointment;

  static constexpr std::string_view className = "ServiceAppointmentModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &ServiceAppointmentModel::index),
        fm::optional("appointment", &ServiceAppointmentModel::appointment)};
  }

  WD_MODEL_OPERATIONS(ServiceAppointmentModel)
};

}  // namespace wd_api_v1
