/*
 * Holds one article of the v0 API with eight optional fields. Most are text; price is a
 * ParsedNumber and favourite is a bool. fieldTable ties each JSON key to the member of the same
 * spelling, with no date or list entries. WD_MODEL_OPERATIONS is expanded with the struct's name.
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

struct ArticleModel {
  std::optional<std::string> key;
  std::optional<std::string> recordType;
  std::optional<std::string> unit;
  // ParsedNumber rather than a built-in type; currency is a separate text field.
  std::optional<foundation::ParsedNumber> price;
  std::optional<std::string> description;
  std::optional<std::string> currency;
  std::optional<std::string> referenceNumber;
  // Optional, so an absent key leaves it empty rather than false.
  std::optional<bool> favourite;

  static constexpr std::string_view className = "ArticleModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("key", &ArticleModel::key),
                      fm::optional("recordType", &ArticleModel::recordType),
                      fm::optional("unit", &ArticleModel::unit),
                      fm::optional("price", &ArticleModel::price),
                      fm::optional("description", &ArticleModel::description),
                      fm::optional("currency", &ArticleModel::currency),
                      fm::optional("referenceNumber", &ArticleModel::referenceNumber),
                      fm::optional("favourite", &ArticleModel::favourite)};
  }

  WD_MODEL_OPERATIONS(ArticleModel)
};

}  // namespace wd_api_v0
