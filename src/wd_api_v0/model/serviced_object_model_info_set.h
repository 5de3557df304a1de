/*
 * Declares the info set nested in ServicedObjectModel: an optional name plus sixteen numbered
 * optional string slots, field1 through field16. The field table lists them in order, each under a
 * quoted name matching its identifier, with no date marking.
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

// All seventeen members are strings, so any numeric or date content in a slot stays as text.
struct ServicedObjectModelInfoSet {
  std::optional<std::string> name;
  // These are sixteen fixed slots rather than a container, so a seventeenth value would need both
  // a new member and a new table entry.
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
  std::optional<std::string> field16;

  static constexpr std::string_view className = "ServicedObjectModelInfoSet";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // Entries use the exact names field1 to field16. The entry count must stay equal to the member
    // count for every slot to be described.
    return std::tuple{fm::optional("name", &ServicedObjectModelInfoSet::name),
                      fm::optional("field1", &ServicedObjectModelInfoSet::field1),
                      fm::optional("field2", &ServicedObjectModelInfoSet::field2),
                      fm::optional("field3", &ServicedObjectModelInfoSet::field3),
                      fm::optional("field4", &ServicedObjectModelInfoSet::field4),
                      fm::optional("field5", &ServicedObjectModelInfoSet::field5),
                      fm::optional("field6", &ServicedObjectModelInfoSet::field6),
                      fm::optional("field7", &ServicedObjectModelInfoSet::field7),
                      fm::optional("field8", &ServicedObjectModelInfoSet::field8),
                      fm::optional("field9", &ServicedObjectModelInfoSet::field9),
                      fm::optional("field10", &ServicedObjectModelInfoSet::field10),
                      fm::optional("field11", &ServicedObjectModelInfoSet::field11),
                      fm::optional("field12", &ServicedObjectModelInfoSet::field12),
                      fm::optional("field13", &ServicedObjectModelInfoSet::field13),
                      fm::optional("field14", &ServicedObjectModelInfoSet::field14),
                      fm::optional("field15", &ServicedObjectModelInfoSet::field15),
                      fm::optional("field16", &ServicedObjectModelInfoSet::field16)};
  }

  WD_MODEL_OPERATIONS(ServicedObjectModelInfoSet)
};

}  // namespace wd_api_v0
