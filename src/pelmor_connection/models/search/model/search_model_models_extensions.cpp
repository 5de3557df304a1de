/*
 * Builds search hit records from full app project, document and address records by copying
 * selected getters into each hit's Fields. The address conversion calls getPostAddresses to turn
 * its nested entries into a flat list of lines.
 */
#include "pelmor_connection/models/search/model/search_model_models_extensions.h"

#include <optional>

namespace pelmor_connection {

SearchModelProject ExtendedProjectModel::toSearchModel(const ProjectModel& source) {
  // Designated initializers must follow SearchModelProject::Fields declaration order, so a new
  // field goes in at its matching place.
  return SearchModelProject({.key = source.key(),
                             .status = source.status(),
                             .startDate = source.startDate(),
                             .regard = source.regard(),
                             .addressName = source.postAddress().addressName()});
}

SearchModelDocument ExtendedDocumentModel::toSearchModel(const DocumentModel& source) {
  // Only line1 of the document's post address is carried into the hit.
  std::optional<std::string> postAddressLine1;
  if (source.postAddress()) postAddressLine1 = source.postAddress()->line1();
  return SearchModelDocument({.key = source.documentNumber(),
                              .date = source.date(),
                              .documentType = source.documentType(),
                              .externalDocumentNumber = source.externalDocumentNumber(),
                              .totalValue = source.totalValue(),
                              .currency = source.currency(),
                              .status = source.status(),
                              .project = source.project(),
                              .regard = source.regard(),
                              .heading = source.heading(),
                              .postAddressLine1 = std::move(postAddressLine1)});
}

SearchModelAddress ExtendedAddressModel::toSearchModel(const AddressModel& source) {
  // addressType is copied as the app enum already, with no text conversion on this path.
  return SearchModelAddress({.key = source.key(),
                             .date = source.lastChangeDateTime(),
                             .addressType = source.addressType(),
                             .postAddresses = getPostAddresses(source)});
}

// Walks source.postAddresses() in order and keeps line1, street and zipCodeAndCity of each entry's
// postAddress(); two entries give a two-element vector, none give an empty one.
std::vector<SearchModelAddressPostAddress> ExtendedAddressModel::getPostAddresses(
    const AddressModel& source) {
  std::vector<SearchModelAddressPostAddress> entries;
  entries.reserve(source.postAddresses().size());
  for (const auto& entry : source.postAddresses()) {
    const auto& address = entry.postAddress();
    entries.push_back(SearchModelAddressPostAddress(
        {.line1 = address.line1(), .street = address.street(), .zipCodeAndCity = address.zipCodeAndCity()}));
  }
  return entries;
}

}  // namespace pelmor_connection
