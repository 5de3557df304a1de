/*
 * Declares the implementation of IRecentRecordsService that goes through the PelmorConnection
 * found in the service locator.
 */
#pragma once
// The recent and recommended records through the PelmorConnection of the service locator.

#include "vidarivoz/dashboard/domain/i_recent_records_service.h"

namespace vidarivoz {

// Has no fields; each call reads the connection and the host version from the service locator when
// it runs.
class RecentRecordsService : public IRecentRecordsService {
 public:
  QCoro::Task<std::vector<pelmor_connection::ProjectModel>> getRecentProjectsList(
      std::string company) override;
  QCoro::Task<std::vector<pelmor_connection::SearchModelProject>> getRecommendedProjectsList(
      std::string company) override;
  QCoro::Task<std::vector<pelmor_connection::DocumentModel>> getRecentDocumentsList(
      std::string company) override;
  QCoro::Task<std::vector<pelmor_connection::SearchModelDocument>> getRecommendedDocumentsList(
      std::string company) override;
  QCoro::Task<std::vector<pelmor_connection::AddressModel>> getRecentAddressesList(
      std::string company) override;
  QCoro::Task<std::vector<pelmor_connection::SearchModelAddress>> getRecommendedAddressesList(
      std::string company) override;
};

}  // namespace vidarivoz
