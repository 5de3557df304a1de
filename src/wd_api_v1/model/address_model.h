/*
 * Describes one address record and the enumeration of its address type. The type is a scoped enum
 * whose enumTable pairs each constant with its text, and the transformer alias builds on that
 * table. AddressModel's field table then gives every member its JSON key, including the enum, the
 * two address lists, and the numeric and date fields.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/delivery_addresses_model.h"
#include "wd_api_v1/model/post_addresses_model.h"

namespace wd_api_v1 {

enum class AddressModelAddressTypeEnum { customer, supplier, employee, other };

// The unnamed enum parameter only selects this overload by argument type.
constexpr auto enumTable(AddressModelAddressTypeEnum) {
  using E = AddressModelAddressTypeEnum;
  // The size 4 matches the four constants and the four pairs below. Each pair's text equals the
  // constant's name, so supplier pairs with "supplier".
  return foundation::model::EnumTable<E, 4>{"AddressModelAddressTypeEnum", {{
      {E::customer, "customer"},
      {E::supplier, "supplier"},
      {E::employee, "employee"},
      {E::other, "other"},
  }}};
}

using AddressModelAddressTypeEnumTypeTransformer = foundation::model::EnumTypeTransformer<AddressModelAddressTypeEnum>;

struct AddressModel {
  std::optional<std::string> key;
  std::optional<AddressModelAddressTypeEnum> addressType;
  // The two address lists use fm::list and start empty rather than absent.
  std::vector<PostAddressesModel> postAddresses;
  std::vector<DeliveryAddressesModel> deliveryAddresses;
  std::optional<std::string> taxId;
  std::optional<std::string> note;
  // IBAN keeps its uppercase spelling in both the member and its key.
  std::optional<std::string> IBAN;
  std::optional<std::string> clientNumber;
  std::optional<std::string> infoForDocument;
  std::optional<int64_t> paymentDays;
  // discount and quickPaymentDiscount are doubles, while paymentDays and quickPaymentDays are
  // whole numbers.
  std::optional<double> discount;
  std::optional<double> quickPaymentDiscount;
  std::optional<int64_t> quickPaymentDays;
  std::optional<foundation::DateTime> lastChangeDateTime;

  static constexpr std::string_view className = "AddressModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("key", &AddressModel::key),
        fm::optional("addressType", &AddressModel::addressType),
        fm::list("postAddresses", &AddressModel::postAddresses),
        fm::list("deliveryAddresses", &AddressModel::deliveryAddresses),
        fm::optional("taxId", &AddressModel::taxId),
        fm::optional("note", &AddressModel::note),
        fm::optional("IBAN", &AddressModel::IBAN),
        fm::optional("clientNumber", &AddressModel::clientNumber),
        fm::optional("infoForDocument", &AddressModel::infoForDocument),
        fm::optional("paymentDays", &AddressModel::paymentDays),
        fm::optional("discount", &AddressModel::discount),
        fm::optional("quickPaymentDiscount", &AddressModel::quickPaymentDiscount),
        fm::optional("quickPaymentDays", &AddressModel::quickPaymentDays),
        fm::optional("lastChangeDateTime", &AddressModel::lastChangeDateTime)};
  }

  WD_MODEL_OPERATIONS(AddressModel)
};

}  // namespace wd_api_v1
