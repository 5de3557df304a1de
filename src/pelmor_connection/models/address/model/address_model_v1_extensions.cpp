/*
 * Converts v1 address records into app address records. The v1 type is first turned into its wire
 * text and then read by the same converter v0 uses, so both versions reach the app type the same
 * way. Post and delivery entries keep the server's index, and an entry without its nested object
 * is built from a shared default-constructed one, so the required nested record is always present.
 * Discounts and the date are copied as v1 gives them.
 */
#include "pelmor_connection/models/address/model/address_model_v1_extensions.h"

#include <optional>
#include <string>

namespace pelmor_connection {

AddressModel ExtendedApiV1Model::toAppModel(const wd_api_v1::AddressModel& source) {
  // Stays empty when v1 sends no type.
  std::optional<AddressType> addressType;
  if (source.addressType) {
    // The v1 value crosses as its wire text, e.g. "customer" gives customer; a text the app
    // converter does not know leaves the type empty.
    addressType = AddressTypeConverter::getAddressType(foundation::model::wireValue(*source.addressType));
  }
  return AddressModel({.key = source.key,
                       .addressType = addressType,
                       .postAddresses = getAppPostAddressesList(source),
                       .deliveryAddresses = getAppDeliveryAddressesList(source),
                       .taxId = source.taxId,
                       .note = source.note,
                       .iban = source.IBAN,
                       .clientNumber = source.clientNumber,
                       .infoForDocument = source.infoForDocument,
                       .paymentDays = source.paymentDays,
                       .discount = source.discount,
                       .quickPaymentDiscount = source.quickPaymentDiscount,
                       .quickPaymentDays = source.quickPaymentDays,
                       .lastChangeDateTime = source.lastChangeDateTime});
}

// Keeps the server's order; each entry goes through ParsePostAddressesToAppModel, so its index is
// kept.
std::vector<AddressModelPostAddressIndexed> ExtendedApiV1Model::getAppPostAddressesList(
    const wd_api_v1::AddressModel& source) {
  std::vector<AddressModelPostAddressIndexed> entries;
  entries.reserve(source.postAddresses.size());
  // An empty postAddresses gives an empty list.
  for (const auto& entry : source.postAddresses)
    entries.push_back(ParsePostAddressesToAppModel::toAppModel(entry));
  return entries;
}

// Same as the post list, through ParseAddressesModelToAppModel for each delivery place.
std::vector<AddressModelDeliveryAddressIndexed> ExtendedApiV1Model::getAppDeliveryAddressesList(
    const wd_api_v1::AddressModel& source) {
  std::vector<AddressModelDeliveryAddressIndexed> entries;
  entries.reserve(source.deliveryAddresses.size());
  for (const auto& entry : source.deliveryAddresses) {
    entries.push_back(ParseAddressesModelToAppModel::toAppModel(entry));
  }
  return entries;
}

AddressModelPostAddressIndexed ParsePostAddressesToAppModel::toAppModel(
    const wd_api_v1::PostAddressesModel& source) {
  // Built once on first use and shared by every call; it is only read, so the fields of an entry
  // without postAddress come out default-constructed.
  static const wd_api_v1::PostAddressesModelPostAddress nobody{};
  // A reference to either object avoids a copy; the static outlives the call, so the reference is
  // never left dangling.
  const auto& person = source.postAddress ? *source.postAddress : nobody;
  // The index is passed on as v1 sends it, so it is empty when the server gives none.
  return AddressModelPostAddressIndexed({.index = source.index,
                                         .postAddress = AddressModelPostAddress({
                                             .contactName = person.contactName,
                                             .title = person.title,
                                             .line1 = person.line1,
                                             .line2 = person.line2,
                                             .line3 = person.line3,
                                             .street = person.street,
                                             .zipCodeAndCity = person.zipCodeAndCity,
                                             .countryName = person.countryName,
                                             .countryCode = person.countryCode,
                                             .phone = person.phone,
                                             .fax = person.fax,
                                             .mobilePhone = person.mobilePhone,
                                             .privatePhone = person.privatePhone,
                                             .email = person.email,
                                             .privateEmail = person.privateEmail,
                                             .webpage = person.webpage,
                                             .birthdayDate = person.birthdayDate,
                                         })});
}

AddressModelDeliveryAddressIndexed ParseAddressesModelToAppModel::toAppModel(
    const wd_api_v1::DeliveryAddressesModel& source) {
  // Same pattern as the post entry: a shared default-constructed delivery place is read when
  // deliveryAddress is missing.
  static const wd_api_v1::DeliveryAddressesModelDeliveryAddress nowhere{};
  const auto& place = source.deliveryAddress ? *source.deliveryAddress : nowhere;
  // Copies the index and the sixteen place fields; unlike the contact person, no birthdayDate is
  // passed.
  return AddressModelDeliveryAddressIndexed({.index = source.index,
                                             .deliveryAddress = AddressModelDeliveryAddress({
                                                 .contactName = place.contactName,
                                                 .title = place.title,
                                                 .line1 = place.line1,
                                                 .line2 = place.line2,
                                                 .line3 = place.line3,
                                                 .street = place.street,
                                                 .zipCodeAndCity = place.zipCodeAndCity,
                                                 .countryName = place.countryName,
                                                 .countryCode = place.countryCode,
                                                 .phone = place.phone,
                                                 .fax = place.fax,
                                                 .mobilePhone = place.mobilePhone,
                                                 .privatePhone = place.privatePhone,
                                                 .email = place.email,
                                                 .privateEmail = place.privateEmail,
                                                 .webpage = place.webpage,
                                             })});
}

}  // namespace pelmor_connection
