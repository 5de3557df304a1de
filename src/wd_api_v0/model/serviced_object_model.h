/*
 * Declares the full serviced-object record, the largest model here, built from the other model
 * headers. Every scalar member is optional. Three nested records (infoSet, deliveryAddress,
 * billingAddress) are optional single values, and six vectors hold appointments, measurements,
 * measurement names, history, employees and additional addresses. The field table lists the
 * members in declaration order, pairs each with a quoted name equal to its identifier, and marks
 * the three date members with asDate.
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
#include "wd_api_v0/model/additional_addresses_model.h"
#include "wd_api_v0/model/service_appointment_model.h"
#include "wd_api_v0/model/serviced_object_history_model.h"
#include "wd_api_v0/model/serviced_object_model_billing_address.h"
#include "wd_api_v0/model/serviced_object_model_delivery_address.h"
#include "wd_api_v0/model/serviced_object_model_employees.h"
#include "wd_api_v0/model/serviced_object_model_info_set.h"
#include "wd_api_v0/model/serviced_object_model_measurement_names.h"
#include "wd_api_v0/model/serviced_object_model_measurements.h"

namespace wd_api_v0 {

struct ServicedObjectModel {
  std::optional<std::string> key;
  std::optional<std::string> recordType;
  std::optional<std::string> description;
  // The only bool member; because it is optional, an unset value stays distinct from false.
  std::optional<bool> contractAgreement;
  std::optional<std::string> serviceLocationHints;
  std::optional<std::string> infoForNextService;
  // discountDays and paymentDays are int64_t counts, while discountRate between them is a
  // ParsedNumber, so the three payment terms use two numeric types.
  std::optional<int64_t> discountDays;
  std::optional<foundation::ParsedNumber> discountRate;
  std::optional<int64_t> paymentDays;
  std::optional<std::string> project;
  std::optional<std::string> area;
  std::optional<std::string> keyword;
  std::optional<std::string> editor;
  std::optional<std::string> regard;
  std::optional<std::string> note;
  std::optional<foundation::DateTime> commissioningOnDate;
  std::optional<foundation::DateTime> nextServiceDate;
  std::optional<foundation::DateTime> warrantyUntilDate;
  // A plain string, separate from the per-appointment contract start and end dates in
  // ServiceAppointmentModel.
  std::optional<std::string> serviceContract;
  std::optional<ServicedObjectModelInfoSet> infoSet;
  // Uses the long delivery address type, not SearchServicedObjectModelDeliveryAddress from the
  // search result.
  std::optional<ServicedObjectModelDeliveryAddress> deliveryAddress;
  std::optional<ServicedObjectModelBillingAddress> billingAddress;
  // Holds full ServiceAppointmentModel records, unlike the shorter
  // SearchServicedObjectModelAppointments in search results. Each vector starts empty on default
  // construction and has no optional wrapper, so this struct cannot tell an empty list from a
  // missing one.
  std::vector<ServiceAppointmentModel> appointments;
  // measurements and measurementNames are separate lists, and nothing here ties a name entry to a
  // value column.
  std::vector<ServicedObjectModelMeasurements> measurements;
  std::vector<ServicedObjectModelMeasurementNames> measurementNames;
  std::vector<ServicedObjectHistoryModel> history;
  std::vector<ServicedObjectModelEmployees> employees;
  std::vector<AdditionalAddressesModel> additionalAddresses;

  static constexpr std::string_view className = "ServicedObjectModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // Entries follow declaration order. Each quoted name is typed apart from its member pointer,
    // so renaming a member does not rename its entry.
    return std::tuple{fm::optional("key", &ServicedObjectModel::key),
                      fm::optional("recordType", &ServicedObjectModel::recordType),
                      fm::optional("description", &ServicedObjectModel::description),
                      fm::optional("contractAgreement", &ServicedObjectModel::contractAgreement),
                      fm::optional("serviceLocationHints", &ServicedObjectModel::serviceLocationHints),
                      fm::optional("infoForNextService", &ServicedObjectModel::infoForNextService),
                      fm::optional("discountDays", &ServicedObjectModel::discountDays),
                      fm::optional("discountRate", &ServicedObjectModel::discountRate),
                      fm::optional("paymentDays", &ServicedObjectModel::paymentDays),
                      fm::optional("project", &ServicedObjectModel::project),
                      fm::optional("area", &ServicedObjectModel::area),
                      fm::optional("keyword", &ServicedObjectModel::keyword),
                      fm::optional("editor", &ServicedObjectModel::editor),
                      fm::optional("regard", &ServicedObjectModel::regard),
                      fm::optional("note", &ServicedObjectModel::note),
                      fm::optional("commissioningOnDate", &ServicedObjectModel::commissioningOnDate).asDate(),
                      fm::optional("nextServiceDate", &ServicedObjectModel::nextServiceDate).asDate(),
                      fm::optional("warrantyUntilDate", &ServicedObjectModel::warrantyUntilDate).asDate(),
                      fm::optional("serviceContract", &ServicedObjectModel::serviceContract),
                      fm::optional("infoSet", &ServicedObjectModel::infoSet),
                      fm::optional("deliveryAddress", &ServicedObjectModel::deliveryAddress),
                      fm::optional("billingAddress", &ServicedObjectModel::billingAddress),
                      fm::list("appointments", &ServicedObjectModel::appointments),
                      fm::list("measurements", &ServicedObjectModel::measurements),
                      fm::list("measurementNames", &ServicedObjectModel::measurementNames),
                      fm::list("history", &ServicedObjectModel::history),
                      fm::list("employees", &ServicedObjectModel::employees),
                      fm::list("additionalAddresses", &ServicedObjectModel::additionalAddresses)};
  }

  WD_MODEL_OPERATIONS(ServicedObjectModel)
};

}  // namespace wd_api_v0
