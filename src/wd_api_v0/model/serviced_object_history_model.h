/*
 * Declares one history entry of a serviced object, as listed in ServicedObjectModel::history. It
 * holds article and document identifiers, an entry date marked asDate, and an amount with its
 * unit.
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

struct ServicedObjectHistoryModel {
  std::optional<std::string> articleName;
  std::optional<std::string> documentNumber;
  std::optional<foundation::DateTime> entryDate;
  std::optional<std::string> unit;
  // A ParsedNumber paired with the separate unit string, and the table does not link the two.
  std::optional<foundation::ParsedNumber> amount;
  std::optional<std::string> shortText;

  static constexpr std::string_view className = "ServicedObjectHistoryModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // All six entries are optional, so an entry may carry any subset of them.
    return std::tuple{fm::optional("articleName", &ServicedObjectHistoryModel::articleName),
                      fm::optional("documentNumber", &ServicedObjectHistoryModel::documentNumber),
                      fm::optional("entryDate", &ServicedObjectHistoryModel::entryDate).asDate(),
                      fm::optional("unit", &ServicedObjectHistoryModel::unit),
                      fm::optional("amount", &ServicedObjectHistoryModel::amount),
                      fm::optional("shortText", &ServicedObjectHistoryModel::shortText)};
  }

  WD_MODEL_OPERATIONS(ServicedObjectHistoryModel)
};

}  // namespace wd_api_v0
