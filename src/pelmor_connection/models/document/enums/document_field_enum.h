/*
 * Defines DocumentField, one value for each document member the app can request, and a constexpr
 * table that gives each value its own name, its v1 field path and its v0 field path. The table is
 * tagged with Model::document and is exposed through enumTable via fieldEnumNames.
 * DocumentFieldConverter inherits from FieldConverter<DocumentField> and adds only a default field
 * list. The v1 paths use dots for nested members (postAddress.line1), while most v0 paths are flat
 * names (postAddressLine1). An empty v0 path marks a field that has no v0 counterpart.
 */
#pragma once

#include <vector>

#include "pelmor_connection/models/model_enum.h"

namespace pelmor_connection {

// The fields of a document. The three fitter values stand for the members of one entry of the document's
// service employees.
enum class DocumentField {
  key,
  date,
  documentType,
  // v0 path is recordType.
  postAddressAddressKey,
  // v0 path is addressName, not an addressKey member.
  postAddressLine1,
  postAddressLine2,
  postAddressLine3,
  postAddressStreet,
  // v0 path is postAddressZipCode alone; the same holds for the delivery address.
  postAddressZipCodeAndCity,
  postAddressPhone,
  postAddressFax,
  postAddressEmail,
  postAddressMobilePhone,
  postAddressPrivatePhone,
  // No v0 path; the same is true for deliveryAddressEmail, folder and creatorEmployeeKey.
  deliveryAddressAddressKey,
  deliveryAddressLine1,
  deliveryAddressLine2,
  deliveryAddressLine3,
  deliveryAddressStreet,
  deliveryAddressZipCodeAndCity,
  deliveryAddressPhone,
  deliveryAddressEmail,
  deliveryAddressMobilePhone,
  deliveryAddressPrivatePhone,
  project,
  status,
  // v0 path is total.
  totalValue,
  currency,
  folder,
  // The trailing underscore is only in the enumerator; its name and both paths are "register".
  register_,
  editor,
  creatorEmployeeKey,
  // v0 path is regard.
  subject,
  heading,
  keyword,
  externalDocumentNumber,
  // v0 path is lastChangeDate.
  lastChangeDateTime,
  note,
  paymentDate,
  alreadyPaid,
  // The three quick-payment values map to the v0 paths discountDate, discountRate and
  // discountValue.
  quickPaymentDate,
  quickPaymentDiscount,
  usedQuickPaymentValue,
  // v0 path is serviceObject.
  servicedObjectKey,
  serviceDate,
  serviceTime,
  serviceDateTime,
  serviceDuration,
  serviceInfo,
  // v0 path is serviceTerminName.
  serviceAppointmentName,
  // v1 paths start with fitters.fitter., v0 paths with serviceEmployees.; the v0 member here is
  // key.
  fitterEmployeeKey,
  fitterLeader,
  fitterRealizationState,
  // v0 path is externalState.
  workOrderState
};

// clang-format off
constexpr auto fieldEnumTable(DocumentField) {
  using F = DocumentField;
  // The count 54 matches the 54 enumerators and the 54 rows below, so a new field needs an
  // enumerator and a row with its name, v1 path and v0 path.
  return FieldEnumTable<F, 54>{"DocumentField", Model::document, {}, {{
      // value, name, v1 path, v0 path (empty: none)
      {F::key, "key", "key", "key"},
      {F::date, "date", "date", "date"},
      {F::documentType, "documentType", "documentType", "recordType"},
      {F::postAddressAddressKey, "postAddressAddressKey", "postAddress.addressKey", "addressName"},
      {F::postAddressLine1, "postAddressLine1", "postAddress.line1", "postAddressLine1"},
      {F::postAddressLine2, "postAddressLine2", "postAddress.line2", "postAddressLine2"},
      {F::postAddressLine3, "postAddressLine3", "postAddress.line3", "postAddressLine3"},
      {F::postAddressStreet, "postAddressStreet", "postAddress.street", "postAddressStreet"},
      {F::postAddressZipCodeAndCity, "postAddressZipCodeAndCity",
          "postAddress.zipCodeAndCity", "postAddressZipCode"},
      {F::postAddressPhone, "postAddressPhone", "postAddress.phone", "postAddressPhone"},
      {F::postAddressFax, "postAddressFax", "postAddress.fax", "postAddressFax"},
      {F::postAddressEmail, "postAddressEmail", "postAddress.email", "postAddressEmail"},
      {F::postAddressMobilePhone, "postAddressMobilePhone",
          "postAddress.mobilePhone", "postAddressMobilePhone"},
      {F::postAddressPrivatePhone, "postAddressPrivatePhone",
          "postAddress.privatePhone", "postAddressPrivatePhone"},
      {F::deliveryAddressAddressKey, "deliveryAddressAddressKey", "deliveryAddress.addressKey", ""},
      {F::deliveryAddressLine1, "deliveryAddressLine1", "deliveryAddress.line1", "deliveryAddressLine1"},
      {F::deliveryAddressLine2, "deliveryAddressLine2", "deliveryAddress.line2", "deliveryAddressLine2"},
      {F::deliveryAddressLine3, "deliveryAddressLine3", "deliveryAddress.line3", "deliveryAddressLine3"},
      {F::deliveryAddressStreet, "deliveryAddressStreet", "deliveryAddress.street", "deliveryAddressStreet"},
      {F::deliveryAddressZipCodeAndCity, "deliveryAddressZipCodeAndCity",
          "deliveryAddress.zipCodeAndCity", "deliveryAddressZipCode"},
      {F::deliveryAddressPhone, "deliveryAddressPhone", "deliveryAddress.phone", "deliveryAddressPhone"},
      {F::deliveryAddressEmail, "deliveryAddressEmail", "deliveryAddress.email", ""},
      {F::deliveryAddressMobilePhone, "deliveryAddressMobilePhone",
          "deliveryAddress.mobilePhone", "deliveryAddressMobilePhone"},
      {F::deliveryAddressPrivatePhone, "deliveryAddressPrivatePhone",
          "deliveryAddress.privatePhone", "deliveryAddressPrivatePhone"},
      {F::project, "project", "project", "project"},
      {F::status, "status", "status", "status"},
      {F::totalValue, "totalValue", "totalValue", "total"},
      {F::currency, "currency", "currency", "currency"},
      {F::folder, "folder", "folder", ""},
      {F::register_, "register", "register", "register"},
      {F::editor, "editor", "editor", "editor"},
      {F::creatorEmployeeKey, "creatorEmployeeKey", "creatorEmployeeKey", ""},
      {F::subject, "subject", "subject", "regard"},
      {F::heading, "heading", "heading", "heading"},
      {F::keyword, "keyword", "keyword", "keyword"},
      {F::externalDocumentNumber, "externalDocumentNumber",
          "externalDocumentNumber", "externalDocumentNumber"},
      {F::lastChangeDateTime, "lastChangeDateTime", "lastChangeDateTime", "lastChangeDate"},
      {F::note, "note", "note", "note"},
      {F::paymentDate, "paymentDate", "paymentDate", "paymentDate"},
      {F::alreadyPaid, "alreadyPaid", "alreadyPaid", "alreadyPaid"},
      {F::quickPaymentDate, "quickPaymentDate", "quickPaymentDate", "discountDate"},
      {F::quickPaymentDiscount, "quickPaymentDiscount", "quickPaymentDiscount", "discountRate"},
      {F::usedQuickPaymentValue, "usedQuickPaymentValue", "usedQuickPaymentValue", "discountValue"},
      {F::servicedObjectKey, "servicedObjectKey", "servicedObjectKey", "serviceObject"},
      {F::serviceDate, "serviceDate", "serviceDate", "serviceDate"},
      {F::serviceTime, "serviceTime", "serviceTime", "serviceTime"},
      {F::serviceDateTime, "serviceDateTime", "serviceDateTime", "serviceDateTime"},
      {F::serviceDuration, "serviceDuration", "serviceDuration", "serviceDuration"},
      {F::serviceInfo, "serviceInfo", "serviceInfo", "serviceInfo"},
      {F::serviceAppointmentName, "serviceAppointmentName", "serviceAppointmentName", "serviceTerminName"},
      {F::fitterEmployeeKey, "fitterEmployeeKey", "fitters.fitter.employeeKey", "serviceEmployees.key"},
      {F::fitterLeader, "fitterLeader", "fitters.fitter.leader", "serviceEmployees.leader"},
      {F::fitterRealizationState, "fitterRealizationState",
          "fitters.fitter.realizationState", "serviceEmployees.realizationState"},
      {F::workOrderState, "workOrderState", "workOrderState", "externalState"},
  }}};
}
// clang-format on
constexpr auto enumTable(DocumentField field) { return fieldEnumNames(field); }

// Everything except the default list is inherited from FieldConverter<DocumentField>.
class DocumentFieldConverter : public FieldConverter<DocumentField> {
 public:
  // The fields to which the offline document query reduces every row; a new list on each call.
  static std::vector<DocumentField> getDefaultEnumFields();
};

}  // namespace pelmor_connection
