/*
 * Maps a v1 document, which nests its addresses and employees and carries enums as typed values,
 * onto the app DocumentModel. Anonymous helpers turn each typed v1 enum back into its wire text so
 * the text-based converters can read it. They also turn each nested address, present or not, into
 * an app address record. toAppModel assembles the document from these parts. Its service employees
 * come from getDocumentModelServiceEmployeeIndexed, which hands each fitter entry to
 * ParseToDocumentModelServiceEmployeeIndexed::toAppModel.
 */
#include "pelmor_connection/models/document/conversions/document_model_v1_extensions.h"

#include <optional>
#include <string>

#include "wd_api_v1/model/document_delivery_address.h"
#include "wd_api_v1/model/document_post_address.h"
#include "wd_api_v1/model/fitters_model_fitter.h"

namespace pelmor_connection {

namespace {

// The wire text of a v1 enum value, nothing for nothing.
template <class E>
std::optional<std::string_view> documentV1WireText(const std::optional<E>& value) {
  // An empty optional gives nothing, so converters see a missing value instead of some enum's
  // text.
  if (!value) return std::nullopt;
  return foundation::model::wireValue(*value);
}

DocumentModelPostAddress documentV1PostAddress(const std::optional<wd_api_v1::DocumentPostAddress>& source) {
  // No source gives a record built from empty Fields. The source's addressKey is never copied into
  // the post address record; toAppModel uses it for addressName instead.
  if (!source) return DocumentModelPostAddress({});
  return DocumentModelPostAddress({.line1 = source->line1,
                                   .line2 = source->line2,
                                   .line3 = source->line3,
                                   .street = source->street,
                                   .zipCodeAndCity = source->zipCodeAndCity,
                                   .phone = source->phone,
                                   .fax = source->fax,
                                   .email = source->email,
                                   .mobilePhone = source->mobilePhone,
                                   .privatePhone = source->privatePhone});
}

DocumentModelDeliveryAddress documentV1DeliveryAddress(
    const std::optional<wd_api_v1::DocumentDeliveryAddress>& source) {
  // Works like the post address, except that the delivery record carries addressKey and takes no
  // fax.
  if (!source) return DocumentModelDeliveryAddress({});
  return DocumentModelDeliveryAddress({.addressKey = source->addressKey,
                                       .line1 = source->line1,
                                       .line2 = source->line2,
                                       .line3 = source->line3,
                                       .street = source->street,
                                       .zipCodeAndCity = source->zipCodeAndCity,
                                       .phone = source->phone,
                                       .email = source->email,
                                       .mobilePhone = source->mobilePhone,
                                       .privatePhone = source->privatePhone});
}

}  // namespace

DocumentModel ParseFormApiV1::toAppModel(const wd_api_v1::DocumentModel& source) {
  // With no post address, addressName stays empty; otherwise it takes the post address's
  // addressKey.
  std::optional<std::string> addressName;
  if (source.postAddress) addressName = source.postAddress->addressKey;
  // Unlike v0, numeric values pass through without conversion, folder and creatorEmployeeKey are
  // filled, subject becomes regard and servicedObjectKey becomes serviceObject. The work order
  // state is read from its wire text, not from an integer.
  return DocumentModel(
      {.documentNumber = source.key.value_or(std::string()),
       .date = source.date,
       .documentType = DocumentTypeConverter::getDocumentType(documentV1WireText(source.documentType))
                           .value_or(DocumentType::incomingInvoice),
       .addressName = std::move(addressName),
       .postAddress = documentV1PostAddress(source.postAddress),
       .deliveryAddress = documentV1DeliveryAddress(source.deliveryAddress),
       .project = source.project,
       .status = source.status,
       .totalValue = source.totalValue,
       .currency = source.currency,
       .folder = source.folder,
       .register_ = source.register_,
       .editor = source.editor,
       .creatorEmployeeKey = source.creatorEmployeeKey,
       .regard = source.subject,
       .heading = source.heading,
       .keyword = source.keyword,
       .externalDocumentNumber = source.externalDocumentNumber,
       .lastChangeDateTime = source.lastChangeDateTime,
       .note = source.note,
       .paymentDate = source.paymentDate,
       .alreadyPaid = source.alreadyPaid,
       .quickPaymentDate = source.quickPaymentDate,
       .quickPaymentDiscount = source.quickPaymentDiscount,
       .usedQuickPaymentValue = source.usedQuickPaymentValue,
       .serviceObject = source.servicedObjectKey,
       .serviceDate = source.serviceDate,
       .serviceTime = source.serviceTime,
       .serviceDateTime = source.serviceDateTime,
       .serviceDuration = source.serviceDuration,
       .serviceInfo = source.serviceInfo,
       .serviceAppointmentName = source.serviceAppointmentName,
       .workOrderState =
           WorkOrderStateConverter::getWorkOrderStateFromString(documentV1WireText(source.workOrderState)),
       .serviceEmployees = getDocumentModelServiceEmployeeIndexed(source)});
}

std::vector<DocumentModelServiceEmployeeIndexed> ParseFormApiV1::getDocumentModelServiceEmployeeIndexed(
    const wd_api_v1::DocumentModel& source) {
  std::vector<DocumentModelServiceEmployeeIndexed> entries;
  // Reserving the known count keeps the appends from reallocating.
  entries.reserve(source.fitters.size());
  for (const auto& fitter : source.fitters) {
    entries.push_back(ParseToDocumentModelServiceEmployeeIndexed::toAppModel(fitter));
  }
  return entries;
}

DocumentModelServiceEmployeeIndexed ParseToDocumentModelServiceEmployeeIndexed::toAppModel(
    const wd_api_v1::FittersModel& source) {
  // Without a nested fitter the entry still keeps source.index, so the position survives even when
  // the employee is empty.
  if (!source.fitter) {
    return DocumentModelServiceEmployeeIndexed(
        {.index = source.index, .serviceEmployee = DocumentModelServiceEmployee({})});
  }
  const auto& fitter = *source.fitter;
  // The fitter's employeeKey becomes key, and ServiceRealizationStateConverter reads
  // realizationState from its wire text.
  return DocumentModelServiceEmployeeIndexed(
      {.index = source.index,
       .serviceEmployee = DocumentModelServiceEmployee(
           {.key = fitter.employeeKey,
            .leader = fitter.leader,
            .serviceRealizationState = ServiceRealizationStateConverter::getServiceRealizationStateFromString(
                documentV1WireText(fitter.realizationState))})});
}

}  // namespace pelmor_connection
