/*
 * Maps a flat v0 document onto the app DocumentModel. The v0 record spells each address line as
 * its own member, so toAppModel gathers the postAddress and deliveryAddress members into the two
 * nested address records, renames several members and runs every numeric value through
 * realFromV0Number. Enum values go through the shared converters: the document type from the
 * recordType text, and the work order state and each employee's realization state from integers.
 * Service employees are converted by getDocumentModelServiceEmployees.
 */
#include "pelmor_connection/models/document/conversions/document_model_v0_extensions.h"

#include <optional>
#include <string>

#include "pelmor_connection/models/v0_number.h"

namespace pelmor_connection {

// Members renamed on the way: discountDate, discountRate and discountValue become the quickPayment
// fields, serviceTerminName becomes serviceAppointmentName, lastChangeDate becomes
// lastChangeDateTime, and postAddressZipCode and deliveryAddressZipCode fill zipCodeAndCity.
DocumentModel ParseFromV0::toAppModel(const wd_api_v0::DocumentModel& source) {
  // A missing key gives an empty documentNumber rather than an error. folder and
  // creatorEmployeeKey are never set here, and the delivery address takes no fax or email from
  // source.
  return DocumentModel(
      {.documentNumber = source.key.value_or(std::string()),
       .date = source.date,
       .documentType =
           DocumentTypeConverter::getDocumentType(source.recordType).value_or(DocumentType::incomingInvoice),
       .addressName = source.addressName,
       .postAddress = DocumentModelPostAddress({.line1 = source.postAddressLine1,
                                                .line2 = source.postAddressLine2,
                                                .line3 = source.postAddressLine3,
                                                .street = source.postAddressStreet,
                                                .zipCodeAndCity = source.postAddressZipCode,
                                                .phone = source.postAddressPhone,
                                                .fax = source.postAddressFax,
                                                .email = source.postAddressEmail,
                                                .mobilePhone = source.postAddressMobilePhone,
                                                .privatePhone = source.postAddressPrivatePhone}),
       .deliveryAddress = DocumentModelDeliveryAddress({.line1 = source.deliveryAddressLine1,
                                                        .line2 = source.deliveryAddressLine2,
                                                        .line3 = source.deliveryAddressLine3,
                                                        .street = source.deliveryAddressStreet,
                                                        .zipCodeAndCity = source.deliveryAddressZipCode,
                                                        .phone = source.deliveryAddressPhone,
                                                        .mobilePhone = source.deliveryAddressMobilePhone,
                                                        .privatePhone = source.deliveryAddressPrivatePhone}),
       .project = source.project,
       .status = source.status,
       .totalValue = realFromV0Number(source.total),
       .currency = source.currency,
       .register_ = source.register_,
       .editor = source.editor,
       .regard = source.regard,
       .heading = source.heading,
       .keyword = source.keyword,
       .externalDocumentNumber = source.externalDocumentNumber,
       .lastChangeDateTime = source.lastChangeDate,
       .note = source.note,
       .paymentDate = source.paymentDate,
       .alreadyPaid = realFromV0Number(source.alreadyPaid),
       .quickPaymentDate = source.discountDate,
       .quickPaymentDiscount = realFromV0Number(source.discountRate),
       .usedQuickPaymentValue = realFromV0Number(source.discountValue),
       .serviceObject = source.serviceObject,
       .serviceDate = source.serviceDate,
       .serviceTime = realFromV0Number(source.serviceTime),
       .serviceDateTime = source.serviceDateTime,
       .serviceDuration = realFromV0Number(source.serviceDuration),
       .serviceInfo = source.serviceInfo,
       .serviceAppointmentName = source.serviceTerminName,
       .workOrderState = WorkOrderStateConverter::getWorkOrderStateFromInt(source.externalState),
       .serviceEmployees = getDocumentModelServiceEmployees(source)});
}

// key and leader are copied as they are, while the integer realizationState is mapped by
// ServiceRealizationStateConverter::getServiceRealizationStateFromInt.
std::vector<DocumentModelServiceEmployeeIndexed> ParseFromV0::getDocumentModelServiceEmployees(
    const wd_api_v0::DocumentModel& source) {
  std::vector<DocumentModelServiceEmployeeIndexed> entries;
  // Reserving the known count keeps the loop's appends from reallocating.
  entries.reserve(source.serviceEmployees.size());
  for (const auto& employee : source.serviceEmployees) {
    entries.push_back(DocumentModelServiceEmployeeIndexed(
        {.serviceEmployee = DocumentModelServiceEmployee(
             {.key = employee.key,
              .leader = employee.leader,
              .serviceRealizationState = ServiceRealizationStateConverter::getServiceRealizationStateFromInt(
                  employee.realizationState)})}));
  }
  return entries;
}

}  // namespace pelmor_connection
