/*
 * Declares a project record and the text names of its three states. Every scalar member is a
 * std::optional bound with fm::optional. The post and delivery addresses are nested model types,
 * and the only vector, additionalAddresses, uses fm::list. startDate and evaluationLastUpdateDate
 * are tagged asDate() while lastChangeDateTime is not, although all three hold
 * foundation::DateTime.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/additional_addresses_model.h"
#include "wd_api_v1/model/project_model_delivery_address.h"
#include "wd_api_v1/model/project_model_post_address.h"

namespace wd_api_v1 {

// Three states. The enumTable below pairs each enumerator with a string spelled the same way.
enum class ProjectModelProjectTypeEnum { active, closed, pending };

constexpr auto enumTable(ProjectModelProjectTypeEnum) {
  using E = ProjectModelProjectTypeEnum;
  return foundation::model::EnumTable<E, 3>{"ProjectModelProjectTypeEnum", {{
      {E::active, "active"},
      {E::closed, "closed"},
      {E::pending, "pending"},
  }}};
}

using ProjectModelProjectTypeEnumTypeTransformer = foundation::model::EnumTypeTransformer<ProjectModelProjectTypeEnum>;

struct ProjectModel {
  std::optional<std::string> key;
  // Optional, so an unset state stays nullopt instead of defaulting to active.
  std::optional<ProjectModelProjectTypeEnum> projectType;
  // Tagged asDate() in the table, unlike lastChangeDateTime.
  std::optional<foundation::DateTime> startDate;
  std::optional<std::string> description;
  std::optional<std::string> keyword;
  std::optional<std::string> subject;
  std::optional<std::string> mainProject;
  // These nested structs bring their own field tables, and ProjectModel refers to them only
  // through these optionals.
  std::optional<ProjectModelPostAddress> postAddress;
  std::optional<ProjectModelDeliveryAddress> deliveryAddress;
  std::optional<std::string> currency;
  std::optional<std::string> note;
  std::optional<foundation::DateTime> lastChangeDateTime;
  // The offered and realization figures are independent doubles. The struct does not check any
  // total against its parts.
  std::optional<double> totalTimeOffered;
  std::optional<double> laborCostOffered;
  std::optional<double> purchasingMaterialsCostOffered;
  std::optional<double> equipmentCostOffered;
  std::optional<double> externalServicesCostOffered;
  std::optional<double> totalCostOffered;
  std::optional<double> totalTimeOfRealization;
  std::optional<double> laborCostOfRealization;
  std::optional<double> purchasingMaterialsCostOfRealization;
  std::optional<double> equipmentCostOfRealization;
  std::optional<double> externalServicesCostOfRealization;
  std::optional<double> totalCostOfRealization;
  // Tagged asDate(), like startDate.
  std::optional<foundation::DateTime> evaluationLastUpdateDate;
  // A plain vector, empty by default, bound with fm::list instead of being wrapped in optional.
  std::vector<AdditionalAddressesModel> additionalAddresses;
  // std::optional<bool> keeps three cases apart: unset, true and false.
  std::optional<bool> isAvailableForTimeTrackingLogging;

  static constexpr std::string_view className = "ProjectModel";
  // There is one entry per member, in declaration order. A new member needs its own entry here, or
  // no key is bound to it.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("key", &ProjectModel::key),
        fm::optional("projectType", &ProjectModel::projectType),
        fm::optional("startDate", &ProjectModel::startDate).asDate(),
        fm::optional("description", &ProjectModel::description),
        fm::optional("keyword", &ProjectModel::keyword),
        fm::optional("subject", &ProjectModel::subject),
        fm::optional("mainProject", &ProjectModel::mainProject),
        fm::optional("postAddress", &ProjectModel::postAddress),
        fm::optional("deliveryAddress", &ProjectModel::deliveryAddress),
        fm::optional("currency", &ProjectModel::currency),
        fm::optional("note", &ProjectModel::note),
        fm::optional("lastChangeDateTime", &ProjectModel::lastChangeDateTime),
        fm::optional("totalTimeOffered", &ProjectModel::totalTimeOffered),
        fm::optional("laborCostOffered", &ProjectModel::laborCostOffered),
        fm::optional("purchasingMaterialsCostOffered", &ProjectModel::purchasingMaterialsCostOffered),
        fm::optional("equipmentCostOffered", &ProjectModel::equipmentCostOffered),
        fm::optional("externalServicesCostOffered", &ProjectModel::externalServicesCostOffered),
        fm::optional("totalCostOffered", &ProjectModel::totalCostOffered),
        fm::optional("totalTimeOfRealization", &ProjectModel::totalTimeOfRealization),
        fm::optional("laborCostOfRealization", &ProjectModel::laborCostOfRealization),
        fm::optional("purchasingMaterialsCostOfRealization", &ProjectModel::purchasingMaterialsCostOfRealization),
        fm::optional("equipmentCostOfRealization", &ProjectModel::equipmentCostOfRealization),
        fm::optional("externalServicesCostOfRealization", &ProjectModel::externalServicesCostOfRealization),
        fm::optional("totalCostOfRealization", &ProjectModel::totalCostOfRealization),
        fm::optional("evaluationLastUpdateDate", &ProjectModel::evaluationLastUpdateDate).asDate(),
        fm::list("additionalAddresses", &ProjectModel::additionalAddresses),
        fm::optional("isAvailableForTimeTrackingLogging", &ProjectModel::isAvailableForTimeTrackingLogging)};
  }

  WD_MODEL_OPERATIONS(ProjectModel)
};

}  // namespace wd_api_v1
