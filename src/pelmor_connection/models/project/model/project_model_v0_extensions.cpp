/*
 * Converts one v0 project into the app ProjectModel. toAppModel copies the plain members, builds
 * the customer address with toAppProjectPostAddressModel and the address list with
 * getAppAdditionalAddressesList, which calls the address overload of toAppModel once per entry.
 * Numeric estimates and realised values go through realFromV0Number, while dates and texts are
 * taken over as they are.
 */
#include "pelmor_connection/models/project/model/project_model_v0_extensions.h"

#include "pelmor_connection/models/v0_number.h"

namespace pelmor_connection {

ProjectModel ExtendedApiV0Model::toAppModel(const wd_api_v0::ProjectModel& source) {
  // Designated initializers must follow the order of ProjectModel::Fields or this will not
  // compile; v0 names differ in a few places: recordType feeds status, lastChangeDate becomes
  // lastChangeDateTime, updateDate becomes evaluationLastUpdateDate and the Delivered group
  // becomes OfRealization.
  return ProjectModel({
      .key = source.key,
      .status = ProjectStatusConverter::getProjectStatus(source.recordType),
      .startDate = source.startDate,
      .description = source.description,
      .keyword = source.keyword,
      .regard = source.regard,
      .mainProject = source.mainProject,
      .postAddress = toAppProjectPostAddressModel(source),
      .deliveryAddress = std::nullopt,
      .currency = source.currency,
      .note = source.note,
      .lastChangeDateTime = source.lastChangeDate,
      .totalTimeOffered = realFromV0Number(source.totalTimeOffered),
      .laborCostOffered = realFromV0Number(source.laborCostOffered),
      .purchasingMaterialsCostOffered = realFromV0Number(source.purchasingMaterialsCostOffered),
      .equipmentCostOffered = realFromV0Number(source.equipmentCostOffered),
      .externalServicesCostOffered = realFromV0Number(source.externalServicesCostOffered),
      .totalCostOffered = realFromV0Number(source.totalCostOffered),
      .totalTimeOfRealization = realFromV0Number(source.totalTimeDelivered),
      .laborCostOfRealization = realFromV0Number(source.laborCostDelivered),
      .purchasingMaterialsCostOfRealization = realFromV0Number(source.purchasingMaterialsCostDelivered),
      .equipmentCostOfRealization = realFromV0Number(source.equipmentCostDelivered),
      .externalServicesCostOfRealization = realFromV0Number(source.externalServicesCostDelivered),
      .totalCostOfRealization = realFromV0Number(source.totalCostDelivered),
      .evaluationLastUpdateDate = source.updateDate,
      .additionalAddresses = getAppAdditionalAddressesList(source),
  });
}

std::vector<AdditionalAddressModelIndexed> ExtendedApiV0Model::getAppAdditionalAddressesList(
    const wd_api_v0::ProjectModel& source) {
  std::vector<AdditionalAddressModelIndexed> entries;
  // One entry per source address, so the size is known before the loop.
  entries.reserve(source.additionalAddresses.size());
  // Overload resolution picks the ProjectModelAdditionalAddresses overload of toAppModel here, not
  // the project one.
  for (const auto& address : source.additionalAddresses) entries.push_back(toAppModel(address));
  return entries;
}

ProjectModelPostAddress ExtendedApiV0Model::toAppProjectPostAddressModel(
    const wd_api_v0::ProjectModel& source) {
  // contactName, phone and mobilePhone are left unnamed and therefore std::nullopt; the named
  // members keep Fields order, skipping over contactName.
  return ProjectModelPostAddress({.addressName = source.addressName,
                                  .addressLine1 = source.addressLine1,
                                  .addressStreet = source.addressStreet,
                                  .addressZipCodeAndCity = source.addressZipCodeAndCity});
}

AdditionalAddressModelIndexed ExtendedApiV0Model::toAppModel(
    const wd_api_v0::ProjectModelAdditionalAddresses& source) {
  // Apart from key, each inner member takes the v0 member of the same name, from description
  // through mobilePhone.
  return AdditionalAddressModelIndexed({.index = std::nullopt,
                                        .additionalAddress = AdditionalAddressModel({
                                            .description = source.description,
                                            .key = source.name,
                                            .contactName = source.contactName,
                                            .line1 = source.line1,
                                            .line2 = source.line2,
                                            .line3 = source.line3,
                                            .street = source.street,
                                            .zipCodeAndCity = source.zipCodeAndCity,
                                            .phone = source.phone,
                                            .fax = source.fax,
                                            .email = source.email,
                                            .mobilePhone = source.mobilePhone,
                                        })});
}

}  // namespace pelmor_connection
