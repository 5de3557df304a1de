/*
 * Converts one v1 additional-address entry into the app's indexed address, copying index unchanged
 * and the nested address field by field.
 */
#include "pelmor_connection/models/commons/additional_address/additional_address_model_indexed_v1_extensions.h"

namespace pelmor_connection {

AdditionalAddressModelIndexed ExtendedApiV1AdditionalAddressesModel::toAppModel(
    const wd_api_v1::AdditionalAddressesModel& source) {
  // A single default-built v1 address, created on the first call and shared afterwards, lets the
  // same field-by-field copy below serve both present and absent nested objects.
  static const wd_api_v1::AdditionalAddressesModelAdditionalAddress none{};
  // A reference either into source or to the static, so the nested object itself is not copied
  // before its fields are read.
  const auto& address = source.additionalAddress ? *source.additionalAddress : none;
  return AdditionalAddressModelIndexed({.index = source.index,
                                        .additionalAddress = AdditionalAddressModel({
                                            .description = address.description,
                                            .key = address.addressKey,
                                            .contactName = address.contactName,
                                            .line1 = address.line1,
                                            .line2 = address.line2,
                                            .line3 = address.line3,
                                            .street = address.street,
                                            .zipCodeAndCity = address.zipCodeAndCity,
                                            .phone = address.phone,
                                            .fax = address.fax,
                                            .email = address.email,
                                            .mobilePhone = address.mobilePhone,
                                        })});
}

}  // namespace pelmor_connection
