/*
 * Declares the full service appointment record held in ServicedObjectModel's appointments list.
 * Every member is optional. The table marks all seven DateTime members with asDate, while
 * durationInHours is a ParsedNumber and the two interval members are plain strings.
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

namespace wd_api_v0 {

struct ServiceAppointmentModel {
  std::optional<int64_t> index;
  std::optional<std::string> name;
  // Held as foundation::ParsedNumber, the same type TokensModel uses for expiresIn, rather than
  // int64_t like index.
  std::optional<foundation::ParsedNumber> durationInHours;
  std::optional<foundation::DateTime> nextServiceDate;
  std::optional<foundation::DateTime> nextButOneServiceDate;
  std::optional<foundation::DateTime> serviceContractStartDate;
  std::optional<foundation::DateTime> serviceContractEndDate;
  // Intervals are free strings, and no enum or number type limits their values here.
  std::optional<std::string> serviceInterval;
  std::optional<std::string> billInterval;
  std::optional<foundation::DateTime> lastBillDate;
  std::optional<foundation::DateTime> nextBillDate;
  std::optional<foundation::DateTime> nextButOneBillDate;

  static constexpr std::string_view className = "ServiceAppointmentModel";
  // The quoted names in this table are written apart from the member identifiers, so renaming a
  // member leaves its quoted name unchanged, and the reverse also holds.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &ServiceAppointmentModel::index),
        fm::optional("name", &ServiceAppointmentModel::name),
        fm::optional("durationInHours", &ServiceAppointmentModel::durationInHours),
        fm::optional("nextServiceDate", &ServiceAppointmentModel::nextServiceDate).asDate(),
        fm::optional("nextButOneServiceDate", &ServiceAppointmentModel::nextButOneServiceDate).asDate(),
        fm::optional("serviceContractStartDate", &ServiceAppointmentModel::serviceContractStartDate).asDate(),
        fm::optional("serviceContractEndDate", &ServiceAppointmentModel::serviceContractEndDate).asDate(),
        fm::optional("serviceInterval", &ServiceAppointmentModel::serviceInterval),
        fm::optional("billInterval", &ServiceAppointmentModel::billInterval),
        fm::optional("lastBillDate", &ServiceAppointmentModel::lastBillDate).asDate(),
        fm::optional("nextBillDate", &ServiceAppointmentModel::nextBillDate).asDate(),
        fm::optional("nextButOneBillDate", &ServiceAppointmentModel::nextButOneBillDate).asDate()};
  }

  WD_MODEL_OPERATIONS(ServiceAppointmentModel)
};

}  // namespace wd_api_v0
