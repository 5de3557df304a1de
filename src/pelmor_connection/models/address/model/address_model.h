/*
 * Holds one address book entry as a record: the v0 and v1 converters build a Fields struct, the
 * constructor moves it in, and const accessors hand out references to its members. Only the post
 * and delivery lists are required; every other field may be absent. fieldTable gives each field's
 * JSON key for the shared record rules that read, write, compare, hash and print the record.
 */
#pragma once

#include "pelmor_connection/models/address/enums/address_type_enum.h"
#include "pelmor_connection/models/address/submodels/address_model_delivery_address_indexed.h"
#include "pelmor_connection/models/address/submodels/address_model_post_address_indexed.h"
#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// One entry of the host suite's address book.
class AddressModel {
 public:
  struct Fields {
    std::optional<std::string> key;
    std::optional<AddressType> addressType;
    // The lists are required, but an empty list counts as a value; the converters give one when
    // the source has no entries.
    foundation::Required<std::vector<AddressModelPostAddressIndexed>> postAddresses;
    foundation::Required<std::vector<AddressModelDeliveryAddressIndexed>> deliveryAddresses;
    std::optional<std::string> taxId;
    std::optional<std::string> note;
    std::optional<std::string> iban;
    std::optional<std::string> clientNumber;
    std::optional<std::string> infoForDocument;
    // Payment days are whole numbers; a JSON value that jsonInteger rejects fails the read.
    std::optional<int64_t> paymentDays;
    // Discounts are reals here; the v0 converter gets them through realFromV0Number, the v1
    // converter copies them.
    std::optional<double> discount;
    std::optional<double> quickPaymentDiscount;
    std::optional<int64_t> quickPaymentDays;
    // Read from an ISO 8601 string; a string that fails to parse fails the whole read with
    // FormatException.
    std::optional<foundation::DateTime> lastChangeDateTime;

    static constexpr std::string_view className = "AddressModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("key", &Fields::key),
                        fm::optional("addressType", &Fields::addressType),
                        fm::required("postAddresses", &Fields::postAddresses),
                        fm::required("deliveryAddresses", &Fields::deliveryAddresses),
                        fm::optional("taxId", &Fields::taxId),
                        fm::optional("note", &Fields::note),
                        fm::optional("iban", &Fields::iban),
                        fm::optional("clientNumber", &Fields::clientNumber),
                        fm::optional("infoForDocument", &Fields::infoForDocument),
                        fm::optional("paymentDays", &Fields::paymentDays),
                        fm::optional("discount", &Fields::discount),
                        fm::optional("quickPaymentDiscount", &Fields::quickPaymentDiscount),
                        fm::optional("quickPaymentDays", &Fields::quickPaymentDays),
                        fm::optional("lastChangeDateTime", &Fields::lastChangeDateTime)};
    }
  };

  explicit AddressModel(Fields fields) : _fields(std::move(fields)) {}

  // Optional members come back as const references to std::optional, so callers test for a value
  // themselves.
  const std::optional<std::string>& key() const { return _fields.key; }
  const std::optional<AddressType>& addressType() const { return _fields.addressType; }
  // The required lists are read through operator*, giving the vector itself, which may be empty.
  const std::vector<AddressModelPostAddressIndexed>& postAddresses() const { return *_fields.postAddresses; }
  const std::vector<AddressModelDeliveryAddressIndexed>& deliveryAddresses() const {
    return *_fields.deliveryAddresses;
  }
  const std::optional<std::string>& taxId() const { return _fields.taxId; }
  const std::optional<std::string>& note() const { return _fields.note; }
  const std::optional<std::string>& iban() const { return _fields.iban; }
  const std::optional<std::string>& clientNumber() const { return _fields.clientNumber; }
  const std::optional<std::string>& infoForDocument() const { return _fields.infoForDocument; }
  const std::optional<int64_t>& paymentDays() const { return _fields.paymentDays; }
  const std::optional<double>& discount() const { return _fields.discount; }
  const std::optional<double>& quickPaymentDiscount() const { return _fields.quickPaymentDiscount; }
  const std::optional<int64_t>& quickPaymentDays() const { return _fields.quickPaymentDays; }
  const std::optional<foundation::DateTime>& lastChangeDateTime() const { return _fields.lastChangeDateTime; }

  // Declares the operations that WD_APP_RECORD_DEFINE defines in address_model.cpp.
  WD_APP_RECORD_OPERATIONS(AddressModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
