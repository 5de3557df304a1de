/*
 * Search hit for a document, with eleven optional members, so any key may be missing. fieldTable
 * maps each member to a key equal to its name and flags date as asDate. total is a
 * foundation::ParsedNumber, and every other member except date is a string.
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

struct SearchDocumentModel {
  std::optional<std::string> key;
  std::optional<foundation::DateTime> date;
  std::optional<std::string> recordType;
  std::optional<std::string> externalDocumentNumber;
  // total has no currency of its own, so the separate currency member must be read alongside it.
  std::optional<foundation::ParsedNumber> total;
  std::optional<std::string> currency;
  // status is a free string here, not an enum with a fixed set of values like the one
  // RefreshTokenModel uses for its status.
  std::optional<std::string> status;
  // project holds only text, unlike SearchModelValue::project, which is a full SearchProjectModel.
  std::optional<std::string> project;
  std::optional<std::string> regard;
  std::optional<std::string> heading;
  std::optional<std::string> postAddressLine1;

  static constexpr std::string_view className = "SearchDocumentModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("key", &SearchDocumentModel::key),
                      fm::optional("date", &SearchDocumentModel::date).asDate(),
                      fm::optional("recordType", &SearchDocumentModel::recordType),
                      fm::optional("externalDocumentNumber", &SearchDocumentModel::externalDocumentNumber),
                      fm::optional("total", &SearchDocumentModel::total),
                      fm::optional("currency", &SearchDocumentModel::currency),
                      fm::optional("status", &SearchDocumentModel::status),
                      fm::optional("project", &SearchDocumentModel::project),
                      fm::optional("regard", &SearchDocumentModel::regard),
                      fm::optional("heading", &SearchDocumentModel::heading),
                      fm::optional("postAddressLine1", &SearchDocumentModel::postAddressLine1)};
  }

  WD_MODEL_OPERATIONS(SearchDocumentModel)
};

}  // namespace wd_api_v0
