/*
 * Implements the recent and recommended record lists. Every operation returns an empty list for an
 * empty company before any version check. Next, requireVersion throws UnimplementedError when the
 * host is too old. Only after that does it call the PelmorConnection found in the service locator.
 * Recent lists use the entity's own list call, sorted by last change descending. Recommended lists
 * run a recommended search over one database, and recommendedParts picks the matching part out of
 * each result.
 */
#include "vidarivoz/dashboard/infrastructure/recent_records_service_implementation.h"

#include <optional>
#include <string_view>

#include "foundation/errors.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "vidarivoz/dashboard/domain/dashboard_version_gates.h"

namespace vidarivoz {

namespace {

using namespace pelmor_connection;

// Throws when the host has not reached the operation's version.
void requireVersion(std::string_view threshold, std::string_view operation) {
  // Example: getRecentProjectsList on a host below 2022.36 throws with the message
  // "getRecentProjectsList needs host version 2022.36".
  if (!isVersionGateOpen(threshold)) {
    throw foundation::UnimplementedError(std::string(operation) + " needs host version " +
                                         std::string(threshold));
  }
}

// Looked up on every call, so the connection registered at that moment is used.
std::shared_ptr<PelmorConnection> connection() {
  return foundation::ServiceLocator::instance().get<PelmorConnection>();
}

// The recommendation results' parts of one kind, in order; results without a value or that part are skipped.
template <class Part>
std::vector<Part> recommendedParts(const SearchRecommendedCountedListModel& answer,
                                   const std::optional<Part>& (SearchModelValue::*part)() const) {
  // Example: results [A with a project, B without a value, C with only a document] and part
  // &SearchModelValue::project give [A's project].
  std::vector<Part> parts;
  for (const SearchModel& result : answer.recommendationResults()) {
    if (!result.value()) continue;
    // part is a pointer to a const accessor of SearchModelValue, called on the unwrapped value; a
    // present part is copied into the list.
    const std::optional<Part>& found = ((*result.value()).*part)();
    if (found) parts.push_back(*found);
  }
  return parts;
}

QCoro::Task<SearchRecommendedCountedListModel> searchRecommended(std::string company,
                                                                 SearchRecommendedDatabases database) {
  const auto facade = connection();
  // One database per request; recommendedParts still skips results that lack the requested part.
  std::vector<SearchRecommendedDatabases> databases{database};
  co_return co_await facade->search.searchRecommended(std::move(company), std::move(databases));
}

}  // namespace

QCoro::Task<std::vector<ProjectModel>> RecentRecordsService::getRecentProjectsList(std::string company) {
  // The empty check comes before requireVersion, so an empty company never throws, even on an old
  // host.
  if (company.empty()) co_return std::vector<ProjectModel>{};
  requireVersion(recentRecordsVersion, "getRecentProjectsList");
  const auto facade = connection();
  // Sorted last-changed first and filtered to active status.
  std::vector<ProjectSort> sort{ProjectSort::lastChangeDateTimeDsc};
  std::vector<ProjectStatus> statuses{ProjectStatus::active};
  const ProjectCountedListModel answer =
      co_await facade->projects.getProjects(std::move(company), std::move(sort), std::move(statuses));
  // Only the project list of the counted answer is returned.
  co_return answer.projects();
}

QCoro::Task<std::vector<SearchModelProject>> RecentRecordsService::getRecommendedProjectsList(
    std::string company) {
  if (company.empty()) co_return std::vector<SearchModelProject>{};
  requireVersion(recommendedRecordsVersion, "getRecommendedProjectsList");
  const auto answer = co_await searchRecommended(std::move(company), SearchRecommendedDatabases::project);
  // The search's results are reduced to their project parts, in result order.
  co_return recommendedParts(answer, &SearchModelValue::project);
}

QCoro::Task<std::vector<DocumentModel>> RecentRecordsService::getRecentDocumentsList(std::string company) {
  if (company.empty()) co_return std::vector<DocumentModel>{};
  requireVersion(recentRecordsVersion, "getRecentDocumentsList");
  const auto facade = connection();
  // Unlike projects, documents get no status filter.
  std::vector<DocumentSort> sort{DocumentSort::lastChangeDateTimeDsc};
  const DocumentCountedListModel answer =
      co_await facade->documents.getDocuments(std::move(company), std::move(sort));
  co_return answer.documents();
}

QCoro::Task<std::vector<SearchModelDocument>> RecentRecordsService::getRecommendedDocumentsList(
    std::string company) {
  if (company.empty()) co_return std::vector<SearchModelDocument>{};
  requireVersion(recommendedRecordsVersion, "getRecommendedDocumentsList");
  const auto answer = co_await searchRecommended(std::move(company), SearchRecommendedDatabases::document);
  co_return recommendedParts(answer, &SearchModelValue::document);
}

QCoro::Task<std::vector<AddressModel>> RecentRecordsService::getRecentAddressesList(std::string company) {
  if (company.empty()) co_return std::vector<AddressModel>{};
  requireVersion(recentRecordsVersion, "getRecentAddressesList");
  const auto facade = connection();
  // Addresses get no status filter either.
  std::vector<AddressSort> sort{AddressSort::lastChangeDateTimeDsc};
  const AddressCountedListModel answer =
      co_await facade->addresses.getAddresses(std::move(company), std::move(sort));
  co_return answer.addresses();
}

QCoro::Task<std::vector<SearchModelAddress>> RecentRecordsService::getRecommendedAddressesList(
    std::string company) {
  if (company.empty()) co_return std::vector<SearchModelAddress>{};
  requireVersion(recommendedRecordsVersion, "getRecommendedAddressesList");
  const auto answer = co_await searchRecommended(std::move(company), SearchRecommendedDatabases::address);
  // The same reduction as projects, with the address part.
  co_return recommendedParts(answer, &SearchModelValue::address);
}

}  // namespace vidarivoz
