#pragma once
// App documents, projects and addresses to the search records that a result row shows.

#include <vector>

#include "pelmor_connection/models/address/model/address_model.h"
#include "pelmor_connection/models/document/model/document_model.h"
#include "pelmor_connection/models/project/model/project_model.h"
#include "pelmor_connection/models/search/submodels/search_model_address.h"
#include "pelmor_connection/models/search/submodels/search_model_document.h"
#include "pelmor_connection/models/search/submodels/search_model_project.h"

namespace pelmor_connection {

namespace ExtendedProjectModel {
// addressName is the customer address's name.
SearchModelProject toSearchModel(const ProjectModel& source);
}  // namespace ExtendedProjectModel

namespace ExtendedDocumentModel {
// The key is the document number; postAddressLine1 is null without a post address.
SearchModelDocument toSearchModel(const DocumentModel& source);
}  // namespace ExtendedDocumentModel

namespace ExtendedAddressModel {
// The date is the last change; postAddresses is always a list.
SearchModelAddress toSearchModel(const AddressModel& source);
std::vector<SearchModelAddressPostAddress> getPostAddresses(const AddressModel& source);
}  // namespace ExtendedAddressModel

}  // namespace pelmor_connection
