/*
 * Models one project record in which every scalar member is optional, so a record missing any key
 * still fits. fieldTable ties each JSON key, which equals the member name, to its member in
 * declaration order. Dates are foundation::DateTime, amounts and times are
 * foundation::ParsedNumber, and the main address is four loose strings while extra addresses go in
 * a list of ProjectModelAdditionalAddresses.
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
#include "wd_api_v0/model/project_model_additional_addresses.h"

namespace wd_api_v0 {

struct ProjectModel {
  std::optional<std::string> key;
  std::optional<std::string> recordType;
  // startDate, updateDate and lastChangeDate are the three members flagged asDate in fieldTable; a
  // new DateTime member needs the same flag in its table entry to match them.
  std::optional<foundation::DateTime> startDate;
  std::optional<std::string> description;
  std::optional<std::string> keyword;
  std::optional<std::string> regard;
  std::optional<std::string> mainProject;
  std::optional<foundation::DateTime> updateDate;
  std::optional<foundation::DateTime> lastChangeDate;
  // currency is a single string kept beside all the amounts below, not attached to each
  // ParsedNumber.
  std::optional<std::string> currency;
  // Offered and delivered figures come in matching groups of six: time, labor, purchasing
  // materials, equipment, external services and total. The struct stores each as given and
  // computes nothing from the parts, so totalCostOffered can disagree with the sum of its
  // components.
  std::optional<foundation::ParsedNumber> totalTimeOffered;
  std::optional<foundation::ParsedNumber> laborCostOffered;
  std::optional<foundation::ParsedNumber> purchasingMaterialsCostOffered;
  std::optional<foundation::ParsedNumber> equipmentCostOffered;
  std::optional<foundation::ParsedNumber> externalServicesCostOffered;
  std::optional<foundation::ParsedNumber> totalCostOffered;
  std::optional<foundation::ParsedNumber> totalTimeDelivered;
  std::optional<foundation::ParsedNumber> laborCostDelivered;
  std::optional<foundation::ParsedNumber> purchasingMaterialsCostDelivered;
  std::optional<foundation::ParsedNumber> equipmentCostDelivered;
  std::optional<foundation::ParsedNumber> externalServicesCostDelivered;
  std::optional<foundation::ParsedNumber> totalCostDelivered;
  std::optional<std::string> note;
  // The main address is held as separate strings with no struct of its own, so unlike
  // additionalAddresses it has no contact, phone or email fields.
  std::optional<std::string> addressName;
  std::optional<std::string> addressLine1;
  std::optional<std::string> addressStreet;
  std::optional<std::string> addressZipCodeAndCity;
  // This is a plain vector rather than std::optional, so the struct cannot record an absent key as
  // distinct from an empty list.
  std::vector<ProjectModelAdditionalAddresses> additionalAddresses;

  static constexpr std::string_view className = "ProjectModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("key", &ProjectModel::key),
        fm::optional("recordType", &ProjectModel::recordType),
        fm::optional("startDate", &ProjectModel::startDate).asDate(),
        fm::optional("description", &ProjectModel::description),
        fm::optional("keyword", &ProjectModel::keyword),
        fm::optional("regard", &ProjectModel::regard),
        fm::optional("mainProject", &ProjectModel::mainProject),
        fm::optional("updateDate", &ProjectModel::updateDate).asDate(),
        fm::optional("lastChangeDate", &ProjectModel::lastChangeDate).asDate(),
        fm::optional("currency", &ProjectModel::currency),
        fm::optional("totalTimeOffered", &ProjectModel::totalTimeOffered),
        fm::optional("laborCostOffered", &ProjectModel::laborCostOffered),
        fm::optional("purchasingMaterialsCostOffered", &ProjectModel::purchasingMaterialsCostOffered),
        fm::optional("equipmentCostOffered", &ProjectModel::equipmentCostOffered),
        fm::optional("externalServicesCostOffered", &ProjectModel::externalServicesCostOffered),
        fm::optional("totalCostOffered", &ProjectModel::totalCostOffered),
        fm::optional("totalTimeDelivered", &ProjectModel::totalTimeDelivered),
        fm::optional("laborCostDelivered", &ProjectModel::laborCostDelivered),
        fm::optional("purchasingMaterialsCostDelivered", &ProjectModel::purchasingMaterialsCostDelivered),
        fm::optional("equipmentCostDelivered", &ProjectModel::equipmentCostDelivered),
        fm::optional("externalServicesCostDelivered", &ProjectModel::externalServicesCostDelivered),
        fm::optional("totalCostDelivered", &ProjectModel::totalCostDelivered),
        fm::optional("note", &ProjectModel::note),
        fm::optional("addressName", &ProjectModel::addressName),
        fm::optional("addressLine1", &ProjectModel::addressLine1),
        fm::optional("addressStreet", &ProjectModel::addressStreet),
        fm::optional("addressZipCodeAndCity", &ProjectModel::addressZipCodeAndCity),
        fm::list("additionalAddresses", &ProjectModel::additionalAddresses)};
  }

  WD_MODEL_OPERATIONS(ProjectModel)
};

}  // namespace wd_api_v0
