/*
 * Declares one measurement row of ServicedObjectModel::measurements. The row has a timestamp part
 * made of datetime, date and time, followed by twenty-one optional string value columns, value0
 * through value20. The field table lists every member under its own identifier, and only date
 * carries the asDate mark, so the two DateTime members are described differently. The values stay
 * as text.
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

// Each row is a flat set of optionals, so a row may hold a time with no values, or values with no
// time.
struct ServicedObjectModelMeasurements {
  // datetime and date are both DateTime, but only date is marked asDate in the table, so changing
  // either mark changes how that member is described.
  std::optional<foundation::DateTime> datetime;
  std::optional<foundation::DateTime> date;
  // This is an int64_t, not a DateTime, so it is a plain integer held alongside date; its unit is
  // not stated here.
  std::optional<int64_t> time;
  // Numbering starts at 0, so value0 to value20 is twenty-one columns, not twenty.
  std::optional<std::string> value0;
  std::optional<std::string> value1;
  std::optional<std::string> value2;
  std::optional<std::string> value3;
  std::optional<std::string> value4;
  std::optional<std::string> value5;
  std::optional<std::string> value6;
  std::optional<std::string> value7;
  std::optional<std::string> value8;
  std::optional<std::string> value9;
  std::optional<std::string> value10;
  std::optional<std::string> value11;
  std::optional<std::string> value12;
  std::optional<std::string> value13;
  std::optional<std::string> value14;
  std::optional<std::string> value15;
  std::optional<std::string> value16;
  std::optional<std::string> value17;
  std::optional<std::string> value18;
  std::optional<std::string> value19;
  std::optional<std::string> value20;

  static constexpr std::string_view className = "ServicedObjectModelMeasurements";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // Entries follow declaration order, so any new value column needs both a member and an entry
    // here under the same name.
    return std::tuple{fm::optional("datetime", &ServicedObjectModelMeasurements::datetime),
                      fm::optional("date", &ServicedObjectModelMeasurements::date).asDate(),
                      fm::optional("time", &ServicedObjectModelMeasurements::time),
                      fm::optional("value0", &ServicedObjectModelMeasurements::value0),
                      fm::optional("value1", &ServicedObjectModelMeasurements::value1),
                      fm::optional("value2", &ServicedObjectModelMeasurements::value2),
                      fm::optional("value3", &ServicedObjectModelMeasurements::value3),
                      fm::optional("value4", &ServicedObjectModelMeasurements::value4),
                      fm::optional("value5", &ServicedObjectModelMeasurements::value5),
                      fm::optional("value6", &ServicedObjectModelMeasurements::value6),
                      fm::optional("value7", &ServicedObjectModelMeasurements::value7),
                      fm::optional("value8", &ServicedObjectModelMeasurements::value8),
                      fm::optional("value9", &ServicedObjectModelMeasurements::value9),
                      fm::optional("value10", &ServicedObjectModelMeasurements::value10),
                      fm::optional("value11", &ServicedObjectModelMeasurements::value11),
                      fm::optional("value12", &ServicedObjectModelMeasurements::value12),
                      fm::optional("value13", &ServicedObjectModelMeasurements::value13),
                      fm::optional("value14", &ServicedObjectModelMeasurements::value14),
                      fm::optional("value15", &ServicedObjectModelMeasurements::value15),
                      fm::optional("value16", &ServicedObjectModelMeasurements::value16),
                      fm::optional("value17", &ServicedObjectModelMeasurements::value17),
                      fm::optional("value18", &ServicedObjectModelMeasurements::value18),
                      fm::optional("value19", &ServicedObjectModelMeasurements::value19),
                      fm::optional("value20", &ServicedObjectModelMeasurements::value20)};
  }

  WD_MODEL_OPERATIONS(ServicedObjectModelMeasurements)
};

}  // namespace wd_api_v0
