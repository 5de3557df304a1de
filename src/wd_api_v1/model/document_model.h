/*
 * Defines the main document record plus two enums it uses. Each enum has a constexpr enumTable
 * overload that pairs every enumerator with its JSON string, and an EnumTypeTransformer alias
 * built on that enum. DocumentModel nests post and delivery addresses and a list of FittersModel
 * entries. Its field table binds thirty-three members to JSON keys and marks four date members
 * with asDate().
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/document_delivery_address.h"
#include "wd_api_v1/model/document_post_address.h"
#include "wd_api_v1/model/fitters_model.h"

namespace wd_api_v1 {

// Six document kinds. The enumTable below must list each one, and its strings are the exact JSON
// spellings.
enum class DocumentModelDocumentTypeEnum { incomingInvoice, outgoingInvoice, incomingCredit, outgoingCredit, serviceDocument, other };

// The parameter is unnamed and never read, so the argument only selects this overload by type.
constexpr auto enumTable(DocumentModelDocumentTypeEnum) {
  using E = DocumentModelDocumentTypeEnum;
  // The 6 must equal the number of pairs, so adding an enumerator means adding a pair and raising
  // this count.
  return foundation::model::EnumTable<E, 6>{"DocumentModelDocumentTypeEnum", {{
      {E::incomingInvoice, "incomingInvoice"},
      {E::outgoingInvoice, "outgoingInvoice"},
      {E::incomingCredit, "incomingCredit"},
      {E::outgoingCredit, "outgoingCredit"},
      {E::serviceDocument, "serviceDocument"},
      {E::other, "other"},
  }}};
}

using DocumentModelDocumentTypeEnumTypeTransformer = foundation::model::EnumTypeTransformer<DocumentModelDocumentTypeEnum>;

// Six work order states, spelled in JSON exactly as the enumerator names.
enum class DocumentModelWorkOrderStateEnum { notPrepared, prepared, edited, ready, rejected, imported };

// Selected by argument type, like the enumTable above; its count of 6 matches its six pairs.
constexpr auto enumTable(DocumentModelWorkOrderStateEnum) {
  using E = DocumentModelWorkOrderStateEnum;
  return foundation::model::EnumTable<E, 6>{"DocumentModelWorkOrderStateEnum", {{
      {E::notPrepared, "notPrepared"},
      {E::prepared, "prepared"},
      {E::edited, "edited"},
      {E::ready, "ready"},
      {E::rejected, "rejected"},
      {E::imported, "imported"},
  }}};
}

using DocumentModelWorkOrderStateEnumTypeTransformer = foundation::model::EnumTypeTransformer<DocumentModelWorkOrderStateEnum>;

struct DocumentModel {
  std::optional<std::string> key;
  // Marked with asDate() in the table, as are paymentDate, quickPaymentDate and serviceDate.
  // lastChangeDateTime and serviceDateTime share the DateTime type but lack that marker.
  std::optional<foundation::DateTime> date;
  std::optional<DocumentModelDocumentTypeEnum> documentType;
  std::optional<DocumentPostAddress> postAddress;
  std::optional<DocumentDeliveryAddress> deliveryAddress;
  std::optional<std::string> project;
  std::optional<std::string> status;
  // Amounts are doubles. currency is a separate string and is not tied to the value here.
  std::optional<double> totalValue;
  std::optional<std::string> currency;
  std::optional<std::string> folder;
  // Trailing underscore because register is a reserved C++ keyword; the table still maps it to the
  // JSON key register.
  std::optional<std::string> register_;
  std::optional<std::string> editor;
  std::optional<std::string> creatorEmployeeKey;
  std::optional<std::string> subject;
  std::optional<std::string> heading;
  std::optional<std::string> keyword;
  std::optional<std::string> externalDocumentNumber;
  std::optional<foundation::DateTime> lastChangeDateTime;
  std::optional<std::string> note;
  std::optional<foundation::DateTime> paymentDate;
  std::optional<double> alreadyPaid;
  std::optional<foundation::DateTime> quickPaymentDate;
  std::optional<double> quickPaymentDiscount;
  std::optional<double> usedQuickPaymentValue;
  std::optional<std::string> servicedObjectKey;
  std::optional<foundation::DateTime> serviceDate;
  // Held as a double beside serviceDate and serviceDateTime. The struct does not derive any one of
  // these from another.
  std::optional<double> serviceTime;
  std::optional<foundation::DateTime> serviceDateTime;
  std::optional<double> serviceDuration;
  std::optional<std::string> serviceInfo;
  std::optional<std::string> serviceAppointmentName;
  // The only member that is not std::optional: a vector bound with fm::list and empty by default.
  std::vector<FittersModel> fitters;
  std::optional<DocumentModelWorkOrderStateEnum> workOrderState;

  static constexpr std::string_view className = "DocumentModel";
  // Entries follow declaration order. Each key string equals its member name except register,
  // which binds register_.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("key", &DocumentModel::key),
        fm::optional("date", &DocumentModel::date).asDate(),
        fm::optional("documentType", &DocumentModel::documentType),
        fm::optional("postAddress", &DocumentModel::postAddress),
        fm::optional("deliveryAddress", &DocumentModel::deliveryAddress),
        fm::optional("project", &DocumentModel::project),
        fm::optional("status", &DocumentModel::status),
        fm::optional("totalValue", &DocumentModel::totalValue),
        fm::optional("currency", &DocumentModel::currency),
        fm::optional("folder", &DocumentModel::folder),
        fm::optional("register", &DocumentModel::register_),
        fm::optional("editor", &DocumentModel::editor),
        fm::optional("creatorEmployeeKey", &DocumentModel::creatorEmployeeKey),
        fm::optional("subject", &DocumentModel::subject),
        fm::optional("heading", &DocumentModel::heading),
        fm::optional("keyword", &DocumentModel::keyword),
        fm::optional("externalDocumentNumber", &DocumentModel::externalDocumentNumber),
        fm::optional("lastChangeDateTime", &DocumentModel::lastChangeDateTime),
        fm::optional("note", &DocumentModel::note),
        fm::optional("paymentDate", &DocumentModel::paymentDate).asDate(),
        fm::optional("alreadyPaid", &DocumentModel::alreadyPaid),
        fm::optional("quickPaymentDate", &DocumentModel::quickPaymentDate).asDate(),
        fm::optional("quickPaymentDiscount", &DocumentModel::quickPaymentDiscount),
        fm::optional("usedQuickPaymentValue", &DocumentModel::usedQuickPaymentValue),
        fm::optional("servicedObjectKey", &DocumentModel::servicedObjectKey),
        fm::optional("serviceDate", &DocumentModel::serviceDate).asDate(),
        fm::optional("serviceTime", &DocumentModel::serviceTime),
        fm::optional("serviceDateTime", &DocumentModel::serviceDateTime),
        fm::optional("serviceDuration", &DocumentModel::serviceDuration),
        fm::optional("serviceInfo", &DocumentModel::serviceInfo),
        fm::optional("serviceAppointmentName", &DocumentModel::serviceAppointmentName),
        fm::list("fitters", &DocumentModel::fitters),
        fm::optional("workOrderState", &DocumentModel::workOrderState)};
  }

  WD_MODEL_OPERATIONS(DocumentModel)
};

}  // namespace wd_api_v1
