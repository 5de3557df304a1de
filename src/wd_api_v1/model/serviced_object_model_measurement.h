/*
 * Holds one measurement record: an optional date-time, an optional date and twenty-one optional
 * string values, value0 through value20, each tied in fieldTable to the JSON key spelled like its
 * member. Every entry is registered through fm::optional and none through fm::required, in line
 * with the measurement schema inside servicedObjectModel, which lists no required keys.
 * ServicedObjectModelMeasurements holds one of these records next to an index string.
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

struct ServicedObjectModelMeasurement {
  std::optional<foundation::DateTime> datetime;
  // Has the same DateTime type as datetime, but its fieldTable entry adds asDate(). This matches
  // the schema, where date has format date and datetime has format date-time. A record may carry
  // either, both or neither.
  std::optional<foundation::DateTime> date;
  // The values are strings even when they hold numbers, because the schema types all twenty-one as
  // string. Adding value21 needs a member, a fieldTable entry and a schema property.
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

  static constexpr std::string_view className = "ServicedObjectModelMeasurement";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("datetime", &ServicedObjectModelMeasurement::datetime),
        fm::optional("date", &ServicedObjectModelMeasurement::date).asDate(),
        fm::optional("value0", &ServicedObjectModelMeasurement::value0),
        fm::optional("value1", &ServicedObjectModelMeasurement::value1),
        fm::optional("value2", &ServicedObjectModelMeasurement::value2),
        fm::optional("value3", &ServicedObjectModelMeasurement::value3),
        fm::optional("value4", &ServicedObjectModelMeasurement::value4),
        fm::optional("value5", &ServicedObjectModelMeasurement::value5),
        fm::optional("value6", &ServicedObjectModelMeasurement::value6),
        fm::optional("value7", &ServicedObjectModelMeasurement::value7),
        fm::optional("value8", &ServicedObjectModelMeasurement::value8),
        fm::optional("value9", &ServicedObjectModelMeasurement::value9),
        fm::optional("value10", &ServicedObjectModelMeasurement::value10),
        fm::optional("value11", &ServicedObjectModelMeasurement::value11),
        fm::optional("value12", &ServicedObjectModelMeasurement::value12),
        fm::optional("value13", &ServicedObjectModelMeasurement::value13),
        fm::optional("value14", &ServicedObjectModelMeasurement::value14),
        fm::optional("value15", &ServicedObjectModelMeasurement::value15),
        fm::optional("value16", &ServicedObjectModelMeasurement::value16),
        fm::optional("value17", &ServicedObjectModelMeasurement::value17),
        fm::optional("value18", &ServicedObjectModelMeasurement::value18),
        fm::optional("value19", &ServicedObjectModelMeasurement::value19),
        fm::optional("value20", &ServicedObjectModelMeasurement::value20)};
  }

  WD_MODEL_OPERATIONS(ServicedObjectModelMeasurement)
};

}  // namespace wd_api_v1
