/*
 * Holds one address record of the v0 API with optional fields of several kinds. These are text,
 * integer day counts, and ParsedNumber values for the two discounts. It also has two date fields
 * and two lists of nested address models. fieldTable ties each JSON key to the member of the same
 * spelling. Only date and lastChangeDate are marked asDate(), and the two lists are the only
 * fm::list entries. WD_MODEL_OPERATIONS is expanded with the struct's name. A field added here
 * needs a member and a table entry that agree.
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
#include "wd_api_v0/model/delivery_addresses_model.h"
#include "wd_api_v0/model/post_addresses_model.h"

namespace wd_api_v0 {

struct AddressModel {
  std::optional<std::string> key;
  std::optional<foundation::DateTime> date;
  std::optional<std::string> clientNumber;
  std::optional<std::string> recordType;
  // The member keeps the upper-case spelling of its key, "IBAN".
  std::optional<std::string> IBAN;
  std::optional<std::string> note;
  std::optional<std::string> infoForBooking;
  std::optional<int64_t> quickPaymentDays;
  // ParsedNumber rather than a built-in type, like discount below.
  std::optional<foundation::ParsedNumber> quickPaymentDiscount;
  std::optional<foundation::ParsedNumber> discount;
  std::optional<int64_t> paymentDays;
  std::optional<std::string> taxID;
  std::optional<foundation::DateTime> lastChangeDate;
  // Member and key both read "deliveryAddressess"; renaming one alone would separate them.
  std::vector<DeliveryAddressesModel> deliveryAddressess;
  std::vector<PostAddressesModel> postAddresses;

  static constexpr std::string_view className = "AddressModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // date and lastChangeDate are the only entries chained with asDate().
    return std::tuple{fm::optional("key", &AddressModel::key),
                      fm::optional("date", &AddressModel::date).asDate(),
                      fm::optional("clientNumber", &AddressModel::clientNumber),
                      fm::optional("recordType", &AddressModel::recordType),
                      fm::optional("IBAN", &AddressModel::IBAN),
                      fm::optional("note", &AddressModel::note),
                      fm::optional("infoForBooking", &AddressModel::infoForBooking),
                      fm::optional("quickPaymentDays", &AddressModel::quickPaymentDays),
                      fm::optional("quickPaymentDiscount", &AddressModel::quickPaymentDiscount),
                      fm::optional("discount", &AddressModel::discount),
                      fm::optional("paymentDays", &AddressModel::paymentDays),
                      fm::optional("taxID", &AddressModel::taxID),
                      fm::optional("lastChangeDate", &AddressModel::lastChangeDate).asDate(),
                      fm::list("deliveryAddressess", &AddressModel::deliveryAddressess),
                      fm::list("postAddresses", &AddressModel::postAddresses)};
  }

  WD_MODEL_OPERATIONS(AddressModel)
};

}  // namespace wd_api_v0
