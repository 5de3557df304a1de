/*
 * Defines DocumentModel's out-of-line parts: the record macro expansion and copyWith, which builds
 * a new model from this one with a Changes set applied field by field.
 */
#include "pelmor_connection/models/document/model/document_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

// Expanded here with app_model_rules.h included, alongside the header's WD_APP_RECORD_OPERATIONS
// line.
WD_APP_RECORD_DEFINE(DocumentModel)

DocumentModel DocumentModel::copyWith(Changes changes) const {
  // Starts from this model's own fields, so this model stays unchanged. documentNumber,
  // documentType and addressName have no Changes member, so they pass through as they are.
  Fields fields = _fields;
  // Each line targets a different member, so the order of these lines does not matter. A member
  // added to Changes needs its own line here, or copyWith ignores it.
  changes.date.applyTo(fields.date);
  changes.postAddress.applyTo(fields.postAddress);
  changes.deliveryAddress.applyTo(fields.deliveryAddress);
  changes.project.applyTo(fields.project);
  changes.status.applyTo(fields.status);
  changes.totalValue.applyTo(fields.totalValue);
  changes.currency.applyTo(fields.currency);
  changes.folder.applyTo(fields.folder);
  changes.register_.applyTo(fields.register_);
  changes.editor.applyTo(fields.editor);
  changes.creatorEmployeeKey.applyTo(fields.creatorEmployeeKey);
  changes.regard.applyTo(fields.regard);
  changes.heading.applyTo(fields.heading);
  changes.keyword.applyTo(fields.keyword);
  changes.externalDocumentNumber.applyTo(fields.externalDocumentNumber);
  changes.lastChangeDateTime.applyTo(fields.lastChangeDateTime);
  changes.note.applyTo(fields.note);
  changes.paymentDate.applyTo(fields.paymentDate);
  changes.alreadyPaid.applyTo(fields.alreadyPaid);
  changes.quickPaymentDate.applyTo(fields.quickPaymentDate);
  changes.quickPaymentDiscount.applyTo(fields.quickPaymentDiscount);
  changes.usedQuickPaymentValue.applyTo(fields.usedQuickPaymentValue);
  changes.serviceObject.applyTo(fields.serviceObject);
  changes.serviceDate.applyTo(fields.serviceDate);
  changes.serviceTime.applyTo(fields.serviceTime);
  changes.serviceDateTime.applyTo(fields.serviceDateTime);
  changes.serviceDuration.applyTo(fields.serviceDuration);
  changes.serviceInfo.applyTo(fields.serviceInfo);
  changes.serviceAppointmentName.applyTo(fields.serviceAppointmentName);
  changes.workOrderState.applyTo(fields.workOrderState);
  changes.serviceEmployees.applyTo(fields.serviceEmployees);
  return DocumentModel(std::move(fields));
}

}  // namespace pelmor_connection
