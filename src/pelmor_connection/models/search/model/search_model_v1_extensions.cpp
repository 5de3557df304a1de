/*
 * Converts v1 search payloads into app search records from the top down. A result wraps an
 * optional value, and the value converts whichever of its four parts exist. Each part converter
 * copies plain fields, turns v1 enum values into app enums through their text, and builds nested
 * lists entry by entry. Absent optional source members leave the matching app field nullopt, and
 * lists keep source order.
 */
#include "pelmor_connection/models/search/model/search_model_v1_extensions.h"

#include <optional>

namespace pelmor_connection {

SearchModel ExtendedSearchModelResultV1::toAppModel(const wd_api_v1::SearchModelSearchResults& source) {
  std::optional<SearchModelValue> value;
  if (source.value) value = ExtendedSearchModelValueV1::toAppModel(*source.value);
  return SearchModel({.value = std::move(value)});
}

SearchModelValue ExtendedSearchModelValueV1::toAppModel(const wd_api_v1::SearchModelValue& source) {
  // Fields is filled part by part instead of by designated initializer, because each conversion
  // runs only for a present part; nothing here checks how many parts end up set.
  SearchModelValue::Fields fields;
  if (source.address) fields.address = ExtendedSearchModelAddressV1::toAppModel(*source.address);
  if (source.document) fields.document = ExtendedSearchModelDocumentV1::toAppModel(*source.document);
  if (source.project) fields.project = ExtendedSearchModelProjectV1::toAppModel(*source.project);
  if (source.servicedObject) {
    fields.servicedObject = ExtendedSearchModelServicedObjectV1::toAppModel(*source.servicedObject);
  }
  return SearchModelValue(std::move(fields));
}

SearchModelAddress ExtendedSearchModelAddressV1::toAppModel(const wd_api_v1::SearchAddressModel& source) {
  std::optional<AddressType> addressType;
  // wireValue turns the v1 enum back into its text and AddressTypeConverter reads that text as the
  // app AddressType, so the two enum sets meet only through this text.
  if (source.addressType) {
    addressType = AddressTypeConverter::getAddressType(foundation::model::wireValue(*source.addressType));
  }
  // postAddresses always gets a vector from getAppPostAddressesList, empty when the source list is
  // empty.
  return SearchModelAddress({.key = source.key,
                             .date = source.date,
                             .addressType = addressType,
                             .postAddresses = getAppPostAddressesList(source)});
}

// Gives one app entry per source entry, in source order, each built by
// ExtendedSearchModelAddressPostAddressV1; reserve sizes the vector once.
std::vector<SearchModelAddressPostAddress> ExtendedSearchModelAddressV1::getAppPostAddressesList(
    const wd_api_v1::SearchAddressModel& source) {
  std::vector<SearchModelAddressPostAddress> entries;
  entries.reserve(source.postAddresses.size());
  for (const auto& entry : source.postAddresses) {
    entries.push_back(ExtendedSearchModelAddressPostAddressV1::toAppModel(entry));
  }
  return entries;
}

SearchModelAddressPostAddress ExtendedSearchModelAddressPostAddressV1::toAppModel(
    const wd_api_v1::SearchAddressModelPostAddresses& source) {
  return SearchModelAddressPostAddress(
      {.line1 = source.line1, .street = source.street, .zipCodeAndCity = source.zipCodeAndCity});
}

SearchModelDocument ExtendedSearchModelDocumentV1::toAppModel(const wd_api_v1::SearchDocumentModel& source) {
  std::optional<DocumentType> documentType;
  // Uses the same text bridge as the address type, here through DocumentTypeConverter.
  if (source.documentType) {
    documentType = DocumentTypeConverter::getDocumentType(foundation::model::wireValue(*source.documentType));
  }
  std::optional<std::string> postAddressLine1;
  if (source.postAddress) postAddressLine1 = source.postAddress->line1;
  // Designated initializers must follow SearchModelDocument::Fields declaration order, so a new
  // field goes in at its matching place.
  return SearchModelDocument({.key = source.key,
                              .date = source.date,
                              .documentType = documentType,
                              .externalDocumentNumber = source.externalDocumentNumber,
                              .totalValue = source.totalValue,
                              .currency = source.currency,
                              .status = source.status,
                              .project = source.project,
                              .regard = source.subject,
                              .heading = source.heading,
                              .postAddressLine1 = std::move(postAddressLine1)});
}

SearchModelProject ExtendedSearchModelProjectV1::toAppModel(const wd_api_v1::SearchProjectModel& source) {
  std::optional<ProjectStatus> status;
  // wireValue gives the projectType text, which ProjectStatusConverter reads as a ProjectStatus.
  if (source.projectType) {
    status = ProjectStatusConverter::getProjectStatus(foundation::model::wireValue(*source.projectType));
  }
  std::optional<std::string> addressName;
  // Only addressKey is taken from the v1 post address.
  if (source.postAddress) addressName = source.postAddress->addressKey;
  return SearchModelProject({.key = source.key,
                             .status = status,
                             .startDate = source.startDate,
                             .regard = source.subject,
                             .addressName = std::move(addressName)});
}

SearchModelServicedObject ExtendedSearchModelServicedObjectV1::toAppModel(
    const wd_api_v1::SearchServicedObjectModel& source) {
  std::optional<ServicedObjectsType> recordType;
  // ServiceRecordTypeConverter also accepts the spaced forms such as "object template" before its
  // general lookup.
  if (source.servicedObjectType) {
    recordType = ServiceRecordTypeConverter::getServicedObjectsType(
        foundation::model::wireValue(*source.servicedObjectType));
  }
  std::optional<SearchModelServicedObjectServiceAddress> serviceAddress;
  // The v1 deliveryAddress becomes the app serviceAddress through its own converter.
  if (source.deliveryAddress) {
    serviceAddress = ExtendedSearchModelServicedObjectDeliveryAddressV1::toAppModel(*source.deliveryAddress);
  }
  // events is Required, so it is always set here, to an empty vector when there are no
  // appointments.
  return SearchModelServicedObject({.key = source.key,
                                    .recordType = recordType,
                                    .keyword = source.keyword,
                                    .nextServiceDate = source.nextServiceDate,
                                    .serviceAddress = std::move(serviceAddress),
                                    .events = getAppEventsList(source)});
}

// Reads source.appointments one to one in source order; each entry keeps its index.
std::vector<SearchModelServicedObjectEventIndexed> ExtendedSearchModelServicedObjectV1::getAppEventsList(
    const wd_api_v1::SearchServicedObjectModel& source) {
  std::vector<SearchModelServicedObjectEventIndexed> entries;
  entries.reserve(source.appointments.size());
  for (const auto& entry : source.appointments) {
    entries.push_back(ExtendedSearchModelServicedObjectEventV1::toAppModel(entry));
  }
  return entries;
}

SearchModelServicedObjectEventIndexed ExtendedSearchModelServicedObjectEventV1::toAppModel(
    const wd_api_v1::SearchServicedObjectModelAppointments& source) {
  SearchModelServicedObjectEvent::Fields event;
  // The index below comes from the outer entry, so it is kept even when appointment is absent.
  if (source.appointment) {
    event.name = source.appointment->name;
    event.nextServiceDate = source.appointment->nextServiceDate;
  }
  return SearchModelServicedObjectEventIndexed(
      {.index = source.index, .event = SearchModelServicedObjectEvent(std::move(event))});
}

SearchModelServicedObjectServiceAddress ExtendedSearchModelServicedObjectDeliveryAddressV1::toAppModel(
    const wd_api_v1::SearchServicedObjectModelDeliveryAddress& source) {
  // The delivery address's addressKey fills name; line1 and zipCodeAndCity copy across by name.
  return SearchModelServicedObjectServiceAddress(
      {.name = source.addressKey, .line1 = source.line1, .zipCodeAndCity = source.zipCodeAndCity});
}

}  // namespace pelmor_connection
