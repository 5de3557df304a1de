/*
 * Declares one named set of info names: an optional setName and sixteen optional string slots,
 * field1 to field16. fieldTable maps each slot to a wire name equal to its member name. No slot
 * gets a date or number conversion, so every value stays text.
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

struct ServiceSettingsModelInfoNamesSet {
  std::optional<std::string> setName;
  // The slots are separate members, not an array, so code that walks them must name field1 through
  // field16 one by one. In a default-constructed set all sixteen are empty.
  std::optional<std::string> field1;
  std::optional<std::string> field2;
  std::optional<std::string> field3;
  std::optional<std::string> field4;
  std::optional<std::string> field5;
  std::optional<std::string> field6;
  std::optional<std::string> field7;
  std::optional<std::string> field8;
  std::optional<std::string> field9;
  std::optional<std::string> field10;
  std::optional<std::string> field11;
  std::optional<std::string> field12;
  std::optional<std::string> field13;
  std::optional<std::string> field14;
  std::optional<std::string> field15;
  // A seventeenth slot would need both a member here and a matching fm::optional row in
  // fieldTable. A member without a row is not part of the field table.
  std::optional<std::string> field16;

  static constexpr std::string_view className = "ServiceSettingsModelInfoNamesSet";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("setName", &ServiceSettingsModelInfoNamesSet::setName),
        fm::optional("field1", &ServiceSettingsModelInfoNamesSet::field1),
        fm::optional("field2", &ServiceSettingsModelInfoNamesSet::field2),
        fm::optional("field3", &ServiceSettingsModelInfoNamesSet::field3),
        fm::optional("field4", &ServiceSettingsModelInfoNamesSet::field4),
        fm::optional("field5", &ServiceSettingsModelInfoNamesSet::field5),
        fm::optional("field6", &ServiceSettingsModelInfoNamesSet::field6),
        fm::optional("field7", &ServiceSettingsModelInfoNamesSet::field7),
        fm::optional("field8", &ServiceSettingsModelInfoNamesSet::field8),
        fm::optional("field9", &ServiceSettingsModelInfoNamesSet::field9),
        fm::optional("field10", &ServiceSettingsModelInfoNamesSet::field10),
        fm::optional("field11", &ServiceSettingsModelInfoNamesSet::field11),
        fm::optional("field12", &ServiceSettingsModelInfoNamesSet::field12),
        fm::optional("field13", &ServiceSettingsModelInfoNamesSet::field13),
        fm::optional("field14", &ServiceSettingsModelInfoNamesSet::field14),
        fm::optional("field15", &ServiceSettingsModelInfoNamesSet::field15),
        fm::optional("field16", &ServiceSettingsModelInfoNamesSet::field16)};
  }

  WD_MODEL_OPERATIONS(ServiceSettingsModelInfoNamesSet)
};

}  // namespace wd_api_v1
