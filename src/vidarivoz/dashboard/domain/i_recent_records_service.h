#pragma once
// The recently changed and the recommended projects, documents and addresses of a company.

#include <string>
#include <vector>

#include <QCoroTask>

#include "pelmor_connection/models/address/model/address_model.h"
#include "pelmor_connection/models/document/model/document_model.h"
#include "pelmor_connection/models/project/model/project_model.h"
#include "pelmor_connection/models/search/submodels/search_model_address.h"
#include "pelmor_connection/models/search/submodels/search_model_document.h"
#include "pelmor_connection/models/search/submodels/search_model_project.h"

namespace vidarivoz {

// Every operation gives an empty list for an empty company without a request. For another company the
// recent lists need host version 2022.36 and the recommended lists 2023.50; below that they throw
// foundation::UnimplementedError without a request. Failures of the connection pass through unchanged.
class IRecentRecordsService {
 public:
  virtual ~IRecentRecordsService() = default;

  // Active projects, last changed first, at most 5.
  virtual QCoro::Task<std::vector<pelmor_connection::ProjectModel>> getRecentProjectsList(
      std::string company) = 0;
  // In the server's order, not shortened.
  virtual QCoro::Task<std::vector<pelmor_connection::SearchModelProject>> getRecommendedProjectsList(
      std::string company) = 0;
  virtual QCoro::Task<std::vector<pelmor_connection::DocumentModel>> getRecentDocumentsList(
      std::string company) = 0;
  virtual QCoro::Task<std::vector<pelmor_connection::SearchModelDocument>> getRecommendedDocumentsList(
      std::string company) = 0;
  virtual QCoro::Task<std::vector<pelmor_connection::AddressModel>> getRecentAddressesList(
      std::string company) = 0;
  virtual QCoro::Task<std::vector<pelmor_connection::SearchModelAddress>> getRecommendedAddressesList(
      std::string company) = 0;
};

}  // namespace vidarivoz
