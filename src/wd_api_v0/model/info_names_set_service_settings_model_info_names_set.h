/*
 * Holds one named set of sixteen text slots, setName plus field1 through field16, all of them
 * optional strings. fieldTable maps each member to a key spelled exactly like it, in declaration
 * order. The set therefore has a fixed number of slots rather than a growable list.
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

struct InfoNamesSetServiceSettingsModelInfoNamesSet {
  // setName is optional like the slots, so a set may arrive unnamed. This struct keeps no
  // uniqueness rule across the sets held by InfoNamesSetServiceSettingsModel.
  std::optional<std::string> setName;
  // The slots are separate members rather than an array, so a seventeenth slot would need both a
  // new member and a new fieldTable entry. Each slot may be absent on its own; for example, field1
  // and field3 may be set while field2 is missing.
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

  static constexpr std::string_view className = "InfoNamesSetServiceSettingsModelInfoNamesSet";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // Keys are literal strings matched to member pointers one by one. Since every slot has the
    // same type, pairing "field12" with the field13 pointer would still compile, so each entry has
    // to be checked by eye.
    return std::tuple{fm::optional("setName", &InfoNamesSetServiceSettingsModelInfoNamesSet::setName),
                      fm::optional("field1", &InfoNamesSetServiceSettingsModelInfoNamesSet::field1),
                      fm::optional("field2", &InfoNamesSetServiceSettingsModelInfoNamesSet::field2),
                      fm::optional("field3", &InfoNamesSetServiceSettingsModelInfoNamesSet::field3),
                      fm::optional("field4", &InfoNamesSetServiceSettingsModelInfoNamesSet::field4),
                      fm::optional("field5", &InfoNamesSetServiceSettingsModelInfoNamesSet::field5),
                      fm::optional("field6", &InfoNamesSetServiceSettingsModelInfoNamesSet::field6),
                      fm::optional("field7", &InfoNamesSetServiceSettingsModelInfoNamesSet::field7),
                      fm::optional("field8", &InfoNamesSetServiceSettingsModelInfoNamesSet::field8),
                      fm::optional("field9", &InfoNamesSetServiceSettingsModelInfoNamesSet::field9),
                      fm::optional("field10", &InfoNamesSetServiceSettingsModelInfoNamesSet::field10),
                      fm::optional("field11", &InfoNamesSetServiceSettingsModelInfoNamesSet::field11),
                      fm::optional("field12", &InfoNamesSetServiceSettingsModelInfoNamesSet::field12),
                      fm::optional("field13", &InfoNamesSetServiceSettingsModelInfoNamesSet::field13),
                      fm::optional("field14", &InfoNamesSetServiceSettingsModelInfoNamesSet::field14),
                      fm::optional("field15", &InfoNamesSetServiceSettingsModelInfoNamesSet::field15),
                      fm::optional("field16", &InfoNamesSetServiceSettingsModelInfoNamesSet::field16)};
  }

  WD_MODEL_OPERATIONS(InfoNamesSetServiceSettingsModelInfoNamesSet)
};

}  // namespace wd_api_v0
