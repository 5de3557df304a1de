/*
 * Describes one business document as a set of optional fields: identity and type, dates, money
 * amounts, status, post and delivery address lines, service scheduling data, a note, and a list of
 * assigned service employees. Each member maps to one fieldTable entry. DateTime members are
 * chained with asDate(), ParsedNumber members are not, and the employee vector uses fm::list.
 * Because every scalar member is a std::optional, a partly filled document can be represented, and
 * any reader must check that a value is present before using it.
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
#include "wd_api_v0/model/document_model_service_employees.h"

namespace wd_api_v0 {

struct DocumentModel {
  std::optional<std::string> key;
  std::optional<foundation::DateTime> date;
  std::optional<std::string> recordType;
  // The trailing underscore is there because register is a reserved C++ keyword and cannot name a
  // member.
  std::optional<std::string> register_;
  std::optional<std::string> editor;
  std::optional<std::string> keyword;
  std::optional<std::string> externalDocumentNumber;
  // Money and rate values use ParsedNumber rather than a floating type; total, alreadyPaid,
  // discountRate and discountValue all share this type.
  std::optional<foundation::ParsedNumber> total;
  std::optional<foundation::DateTime> paymentDate;
  std::optional<foundation::ParsedNumber> alreadyPaid;
  std::optional<foundation::DateTime> discountDate;
  // discountRate and discountValue are separate optionals, and nothing in this struct derives one
  // from the other or from total.
  std::optional<foundation::ParsedNumber> discountRate;
  std::optional<foundation::ParsedNumber> discountValue;
  std::optional<std::string> currency;
  std::optional<std::string> status;
  std::optional<std::string> project;
  std::optional<std::string> regard;
  std::optional<std::string> heading;
  std::optional<std::string> addressName;
  // The post address is flattened into separate members here rather than nested as a
  // DeliveryAddressesModel, and it has no country member.
  std::optional<std::string> postAddressLine1;
  std::optional<std::string> postAddressLine2;
  std::optional<std::string> postAddressLine3;
  std::optional<std::string> postAddressStreet;
  std::optional<std::string> postAddressZipCode;
  std::optional<std::string> postAddressPhone;
  std::optional<std::string> postAddressFax;
  std::optional<std::string> postAddressEmail;
  std::optional<std::string> postAddressMobilePhone;
  std::optional<std::string> postAddressPrivatePhone;
  // The delivery block mirrors the post block, except that it has no fax or email members.
  std::optional<std::string> deliveryAddressLine1;
  std::optional<std::string> deliveryAddressLine2;
  std::optional<std::string> deliveryAddressLine3;
  std::optional<std::string> deliveryAddressStreet;
  std::optional<std::string> deliveryAddressZipCode;
  std::optional<std::string> deliveryAddressPhone;
  std::optional<std::string> deliveryAddressMobilePhone;
  std::optional<std::string> deliveryAddressPrivatePhone;
  std::optional<std::string> serviceObject;
  // serviceDate, serviceTime and serviceDateTime are stored independently. serviceTime is a
  // ParsedNumber, not a DateTime, so it gets no asDate() in fieldTable, and nothing here combines
  // it with serviceDate.
  std::optional<foundation::DateTime> serviceDate;
  std::optional<foundation::ParsedNumber> serviceTime;
  std::optional<foundation::DateTime> serviceDateTime;
  std::optional<foundation::ParsedNumber> serviceDuration;
  std::optional<std::string> serviceInfo;
  std::optional<std::string> serviceTerminName;
  std::optional<foundation::DateTime> lastChangeDate;
  std::optional<std::string> note;
  // externalState is the only plain integer scalar in the document, and it is read through
  // fm::optional like the strings.
  std::optional<int64_t> externalState;
  // A vector cannot be unset, so in this struct an absent employee list and an empty one look the
  // same.
  std::vector<DocumentModelServiceEmployees> serviceEmployees;

  static constexpr std::string_view className = "DocumentModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // asDate() is chained onto all six DateTime members (date, paymentDate, discountDate,
    // serviceDate, serviceDateTime, lastChangeDate) and onto nothing else. A new DateTime member
    // should follow the same pattern to match them. The key "register" is the only entry whose key
    // differs from its member name, here register_.
    return std::tuple{
        fm::optional("key", &DocumentModel::key),
        fm::optional("date", &DocumentModel::date).asDate(),
        fm::optional("recordType", &DocumentModel::recordType),
        fm::optional("register", &DocumentModel::register_),
        fm::optional("editor", &DocumentModel::editor),
        fm::optional("keyword", &DocumentModel::keyword),
        fm::optional("externalDocumentNumber", &DocumentModel::externalDocumentNumber),
        fm::optional("total", &DocumentModel::total),
        fm::optional("paymentDate", &DocumentModel::paymentDate).asDate(),
        fm::optional("alreadyPaid", &DocumentModel::alreadyPaid),
        fm::optional("discountDate", &DocumentModel::discountDate).asDate(),
        fm::optional("discountRate", &DocumentModel::discountRate),
        fm::optional("discountValue", &DocumentModel::discountValue),
        fm::optional("currency", &DocumentModel::currency),
        fm::optional("status", &DocumentModel::status),
        fm::optional("project", &DocumentModel::project),
        fm::optional("regard", &DocumentModel::regard),
        fm::optional("heading", &DocumentModel::heading),
        fm::optional("addressName", &DocumentModel::addressName),
        fm::optional("postAddressLine1", &DocumentModel::postAddressLine1),
        fm::optional("postAddressLine2", &DocumentModel::postAddressLine2),
        fm::optional("postAddressLine3", &DocumentModel::postAddressLine3),
        fm::optional("postAddressStreet", &DocumentModel::postAddressStreet),
        fm::optional("postAddressZipCode", &DocumentModel::postAddressZipCode),
        fm::optional("postAddressPhone", &DocumentModel::postAddressPhone),
        fm::optional("postAddressFax", &DocumentModel::postAddressFax),
        fm::optional("postAddressEmail", &DocumentModel::postAddressEmail),
        fm::optional("postAddressMobilePhone", &DocumentModel::postAddressMobilePhone),
        fm::optional("postAddressPrivatePhone", &DocumentModel::postAddressPrivatePhone),
        fm::optional("deliveryAddressLine1", &DocumentModel::deliveryAddressLine1),
        fm::optional("deliveryAddressLine2", &DocumentModel::deliveryAddressLine2),
        fm::optional("deliveryAddressLine3", &DocumentModel::deliveryAddressLine3),
        fm::optional("deliveryAddressStreet", &DocumentModel::deliveryAddressStreet),
        fm::optional("deliveryAddressZipCode", &DocumentModel::deliveryAddressZipCode),
        fm::optional("deliveryAddressPhone", &DocumentModel::deliveryAddressPhone),
        fm::optional("deliveryAddressMobilePhone", &DocumentModel::deliveryAddressMobilePhone),
        fm::optional("deliveryAddressPrivatePhone", &DocumentModel::deliveryAddressPrivatePhone),
        fm::optional("serviceObject", &DocumentModel::serviceObject),
        fm::optional("serviceDate", &DocumentModel::serviceDate).asDate(),
        fm::optional("serviceTime", &DocumentModel::serviceTime),
        fm::optional("serviceDateTime", &DocumentModel::serviceDateTime).asDate(),
        fm::optional("serviceDuration", &DocumentModel::serviceDuration),
        fm::optional("serviceInfo", &DocumentModel::serviceInfo),
        fm::optional("serviceTerminName", &DocumentModel::serviceTerminName),
        fm::optional("lastChangeDate", &DocumentModel::lastChangeDate).asDate(),
        fm::optional("note", &DocumentModel::note),
        fm::optional("externalState", &DocumentModel::externalState),
        fm::list("serviceEmployees", &DocumentModel::serviceEmployees)};
  }

  WD_MODEL_OPERATIONS(DocumentModel)
};

}  // namespace wd_api_v0
