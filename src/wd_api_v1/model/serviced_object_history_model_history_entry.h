/*
 * Declares one history entry of a serviced object: an item key, an entry date marked asDate, a
 * unit, an amount and a short text. All are optional and listed in fieldTable under their member
 * names.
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

struct ServicedObjectHistoryModelHistoryEntry {
  std::optional<std::string> itemKey;
  std::optional<foundation::DateTime> entryDate;
  std::optional<std::string> unit;
  // amount is a foundation::ParsedNumber and unit is a separate string, for example 2.5 with "h".
  // Nothing in this type ties the two together or requires one when the other is set.
  std::optional<foundation::ParsedNumber> amount;
  std::optional<std::string> shortText;

  static constexpr std::string_view className = "ServicedObjectHistoryModelHistoryEntry";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("itemKey", &ServicedObjectHistoryModelHistoryEntry::itemKey),
        fm::optional("entryDate", &ServicedObjectHistoryModelHistoryEntry::entryDate).asDate(),
        fm::optional("unit", &ServicedObjectHistoryModelHistoryEntry::unit),
        fm::optional("amount", &ServicedObjectHistoryModelHistoryEntry::amount),
        fm::optional("shortText", &ServicedObjectHistoryModelHistoryEntry::shortText)};
  }

  WD_MODEL_OPERATIONS(ServicedObjectHistoryModelHistoryEntry)
};

}  // namespace wd_api_v1
