/*
 * Declares a service appointment's schedule: name, duration, service and contract dates, service
 * and bill intervals, and bill dates, all optional. fieldTable lists every member under its own
 * name and marks each of the seven DateTime members asDate.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "foundation/parsed_number.h"

namespace wd_api_v1 {

struct ServiceAppointmentModelAppointment {
  std::optional<std::string> name;
  // This is the only numeric field. It is stored as foundation::ParsedNumber, not as a double like
  // totalValue in the search document model.
  std::optional<foundation::ParsedNumber> durationInHours;
  std::optional<foundation::DateTime> nextServiceDate;
  // Service dates come as next and next-but-one; bill dates come as last, next and next-but-one.
  // Each is independently optional, so this type enforces no ordering among them.
  std::optional<foundation::DateTime> nextButOneServiceDate;
  std::optional<foundation::DateTime> serviceContractStartDate;
  std::optional<foundation::DateTime> serviceContractEndDate;
  // Both intervals are free strings with no enum table behind them, so this type does not restrict
  // which values they can hold.
  std::optional<std::string> serviceInterval;
  std::optional<std::string> billInterval;
  std::optional<foundation::DateTime> lastBillDate;
  std::optional<foundation::DateTime> nextBillDate;
  std::optional<foundation::DateTime> nextButOneBillDate;

  static constexpr std::string_view className = "ServiceAppointmentModelAppointment";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("name", &ServiceAppointmentModelAppointment::name),
        fm::optional("durationInHours", &ServiceAppointmentModelAppointment::durationInHours),
        fm::optional("nextServiceDate", &ServiceAppointmentModelAppointment::nextServiceDate).asDate(),
        fm::optional("nextButOneServiceDate", &ServiceAppointmentModelAppointment::nextButOneServiceDate).asDate(),
        fm::optional("serviceContractStartDate", &ServiceAppointmentModelAppointment::serviceContractStartDate).asDate(),
        fm::optional("serviceContractEndDate", &ServiceAppointmentModelAppointment::serviceContractEndDate).asDate(),
        fm::optional("serviceInterval", &ServiceAppointmentModelAppointment::serviceInterval),
        fm::optional("billInterval", &ServiceAppointmentModelAppointment::billInterval),
        fm::optional("lastBillDate", &ServiceAppointmentModelAppointment::lastBillDate).asDate(),
        fm::optional("nextBillDate", &ServiceAppointmentModelAppointment::nextBillDate).asDate(),
        fm::optional("nextButOneBillDate", &ServiceAppointmentModelAppointment::nextButOneBillDate).asDate()};
  }

  WD_MODEL_OPERATIONS(ServiceAppointmentModelAppointment)
};

}  // namespace wd_api_v1
