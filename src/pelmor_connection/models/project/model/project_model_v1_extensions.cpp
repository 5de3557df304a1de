/*
 * Converts one v1 project into the app ProjectModel. Status comes from the wire text of the
 * optional project type, mapped by the same ProjectStatusConverter that v0 uses for its record
 * type. The nested customer and delivery addresses are read through references that fall back to
 * static empty v1 addresses, so both app addresses are always built. Cost, time and date values
 * pass straight through, and each additional address goes through the shared v1 additional-address
 * converter.
 */
#include "pelmor_connection/models/project/model/project_model_v1_extensions.h"

#include <optional>

#include "pelmor_connection/models/commons/additional_address/additional_address_model_indexed_v1_extensions.h"

namespace pelmor_connection {

ProjectModel ExtendedApiV1Model::toAppModel(const wd_api_v1::ProjectModel& source) {
  // Stays std::nullopt when the project type is absent; getProjectStatus is then never called.
  std::optional<ProjectStatus> status;
  if (source.projectType) {
    // getProjectStatus is given the wire text of the type, not the enum value itself.
    status = ProjectStatusConverter::getProjectStatus(foundation::model::wireValue(*source.projectType));
  }
  // Value-initialised once on first call and shared by later calls; they take the place of a
  // missing customer or delivery address.
  static const wd_api_v1::ProjectModelPostAddress noCustomer{};
  static const wd_api_v1::ProjectModelDeliveryAddress noDelivery{};
  // Both branches are const lvalues of the same type, so customer binds by reference to either the
  // source address or the static fallback, and nothing is copied.
  const auto& customer = source.postAddress ? *source.postAddress : noCustomer;
  const auto& delivery = source.deliveryAddress ? *source.deliveryAddress : noDelivery;
  // Name differences from v1: subject becomes regard, and addressKey becomes addressName for the
  // customer and key for the delivery address; numeric values are copied without conversion,
  // unlike v0's realFromV0Number. Example: a v1 project without deliveryAddress still gets a
  // ProjectModelDeliveryAddress built from the empty fallback, where v0 leaves it null.
  return ProjectModel({
      .key = source.key,
      .status = status,
      .startDate = source.startDate,
      .description = source.description,
      .keyword = source.keyword,
      .regard = source.subject,
      .mainProject = source.mainProject,
      .postAddress = ProjectModelPostAddress({.addressName = customer.addressKey,
                                              .contactName = customer.contactName,
                                              .addressLine1 = customer.line1,
                                              .addressStreet = customer.street,
                                              .addressZipCodeAndCity = customer.zipCodeAndCity,
                                              .phone = customer.phone,
                                              .mobilePhone = customer.mobilePhone}),
      .deliveryAddress = ProjectModelDeliveryAddress({.key = delivery.addressKey,
                                                      .contactName = delivery.contactName,
                                                      .title = delivery.title,
                                                      .line1 = delivery.line1,
                                                      .line2 = delivery.line2,
                                                      .line3 = delivery.line3,
                                                      .street = delivery.street,
                                                      .zipCodeAndCity = delivery.zipCodeAndCity,
                                                      .countryName = delivery.countryName,
                                                      .countryCode = delivery.countryCode,
                                                      .phone = delivery.phone,
                                                      .fax = delivery.fax,
                                                      .mobilePhone = delivery.mobilePhone,
                                                      .privatePhone = delivery.privatePhone,
                                                      .email = delivery.email,
                                                      .privateEmail = delivery.privateEmail,
                                                      .webpage = delivery.webpage}),
      .currency = source.currency,
      .note = source.note,
      .lastChangeDateTime = source.lastChangeDateTime,
      .totalTimeOffered = source.totalTimeOffered,
      .laborCostOffered = source.laborCostOffered,
      .purchasingMaterialsCostOffered = source.purchasingMaterialsCostOffered,
      .equipmentCostOffered = source.equipmentCostOffered,
      .externalServicesCostOffered = source.externalServicesCostOffered,
      .totalCostOffered = source.totalCostOffered,
      .totalTimeOfRealization = source.totalTimeOfRealization,
      .laborCostOfRealization = source.laborCostOfRealization,
      .purchasingMaterialsCostOfRealization = source.purchasingMaterialsCostOfRealization,
      .equipmentCostOfRealization = source.equipmentCostOfRealization,
      .externalServicesCostOfRealization = source.externalServicesCostOfRealization,
      .totalCostOfRealization = source.totalCostOfRealization,
      .evaluationLastUpdateDate = source.evaluationLastUpdateDate,
      .additionalAddresses = getAppAdditionalAddressesList(source),
  });
}

std::vector<AdditionalAddressModelIndexed> ExtendedApiV1Model::getAppAdditionalAddressesList(
    const wd_api_v1::ProjectModel& source) {
  std::vector<AdditionalAddressModelIndexed> entries;
  // One entry per v1 address, reserved before the loop.
  entries.reserve(source.additionalAddresses.size());
  for (const auto& entry : source.additionalAddresses) {
    // Converted in source order by the shared v1 additional-address converter.
    entries.push_back(ExtendedApiV1AdditionalAddressesModel::toAppModel(entry));
  }
  return entries;
}

}  // namespace pelmor_connection
