/*
 * Converts v0 address records into app address records. toAppModel copies the plain fields, maps
 * recordType through the address type converter, turns the two discounts into reals through
 * realFromV0Number, and builds the contact-person and delivery-place lists with the two file-local
 * helpers. The helpers copy each field one to one, only moving addressLine1 to addressLine3 onto
 * line1 to line3, and set no index, since v0 entries carry none. Every result is a newly built
 * record; the source is only read.
 */
#include "pelmor_connection/models/address/model/address_model_v0_extensions.h"

#include <optional>

#include "pelmor_connection/models/v0_number.h"

namespace pelmor_connection {

namespace {

// v0 names the three description lines addressLine1 to addressLine3.
AddressModelPostAddressIndexed addressV0PostAddressToAppModel(const wd_api_v0::PostAddressesModel& source) {
  // Only postAddress is given, so the index stays empty; the contact person's birthdayDate is
  // copied here, while the delivery helper below passes no birthday.
  return AddressModelPostAddressIndexed({.postAddress = AddressModelPostAddress({
                                             .contactName = source.contactName,
                                             .title = source.title,
                                             .line1 = source.addressLine1,
                                             .line2 = source.addressLine2,
                                             .line3 = source.addressLine3,
                                             .street = source.street,
                                             .zipCodeAndCity = source.zipCodeAndCity,
                                             .countryName = source.countryName,
                                             .countryCode = source.countryCode,
                                             .phone = source.phone,
                                             .fax = source.fax,
                                             .mobilePhone = source.mobilePhone,
                                             .privatePhone = source.privatePhone,
                                             .email = source.email,
                                             .privateEmail = source.privateEmail,
                                             .webpage = source.webpage,
                                             .birthdayDate = source.birthdayDate,
                                         })});
}

// Maps a v0 delivery place the same way as a contact person, without birthdayDate and again
// without an index.
AddressModelDeliveryAddressIndexed addressV0DeliveryAddressToAppModel(
    const wd_api_v0::DeliveryAddressesModel& source) {
  return AddressModelDeliveryAddressIndexed({.deliveryAddress = AddressModelDeliveryAddress({
                                                 .contactName = source.contactName,
                                                 .title = source.title,
                                                 .line1 = source.addressLine1,
                                                 .line2 = source.addressLine2,
                                                 .line3 = source.addressLine3,
                                                 .street = source.street,
                                                 .zipCodeAndCity = source.zipCodeAndCity,
                                                 .countryName = source.countryName,
                                                 .countryCode = source.countryCode,
                                                 .phone = source.phone,
                                                 .fax = source.fax,
                                                 .mobilePhone = source.mobilePhone,
                                                 .privatePhone = source.privatePhone,
                                                 .email = source.email,
                                                 .privateEmail = source.privateEmail,
                                                 .webpage = source.webpage,
                                             })});
}

}  // namespace

// Several names change on the way: taxID to taxId, IBAN to iban, infoForBooking to infoForDocument
// and lastChangeDate to lastChangeDateTime.
AddressModel ExtendedApiV0Model::toAppModel(const wd_api_v0::AddressModel& source) {
  // A recordType of "K" gives customer; a recordType that is neither a code letter nor a type name
  // gives an empty addressType, and the conversion goes on.
  return AddressModel({.key = source.key,
                       .addressType = AddressTypeConverter::getAddressType(source.recordType),
                       .postAddresses = getAppPostAddressesList(source),
                       .deliveryAddresses = getAppDeliveryAddressesList(source),
                       .taxId = source.taxID,
                       .note = source.note,
                       .iban = source.IBAN,
                       .clientNumber = source.clientNumber,
                       .infoForDocument = source.infoForBooking,
                       .paymentDays = source.paymentDays,
                       .discount = realFromV0Number(source.discount),
                       .quickPaymentDiscount = realFromV0Number(source.quickPaymentDiscount),
                       .quickPaymentDays = source.quickPaymentDays,
                       .lastChangeDateTime = source.lastChangeDate});
}

// Keeps the v0 order of contact persons; an empty postAddresses gives an empty list, which still
// fills the required field.
std::vector<AddressModelPostAddressIndexed> ExtendedApiV0Model::getAppPostAddressesList(
    const wd_api_v0::AddressModel& source) {
  std::vector<AddressModelPostAddressIndexed> entries;
  // Reserving the source size means the loop below never reallocates.
  entries.reserve(source.postAddresses.size());
  for (const auto& person : source.postAddresses) entries.push_back(addressV0PostAddressToAppModel(person));
  return entries;
}

// v0 spells the member deliveryAddressess; the delivery places keep its order.
std::vector<AddressModelDeliveryAddressIndexed> ExtendedApiV0Model::getAppDeliveryAddressesList(
    const wd_api_v0::AddressModel& source) {
  std::vector<AddressModelDeliveryAddressIndexed> entries;
  entries.reserve(source.deliveryAddressess.size());
  // Each place goes through the delivery helper; an empty source list yields an empty required
  // list.
  for (const auto& place : source.deliveryAddressess)
    entries.push_back(addressV0DeliveryAddressToAppModel(place));
  return entries;
}

}  // namespace pelmor_connection
