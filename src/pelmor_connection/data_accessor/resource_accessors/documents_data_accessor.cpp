/*
 * Serves the document list from the company's local database or from the server, choosing by the
 * connectivity service registered in the service locator. Also checks that the document field
 * rights fit the API definitions.
 */
#include "pelmor_connection/data_accessor/resource_accessors/documents_data_accessor.h"

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/connectivity/connectivity_service.h"
#include "pelmor_connection/connectivity/mocked_connectivity_service.h"
#include "pelmor_connection/data_accessor/rights/rights_reader.h"

namespace pelmor_connection {

void DocumentsDataAccessor::checkRights() {
  // Only the construction matters here: the reader's constructor reads both definitions and throws
  // RightsDefinitionError on a mismatch.
  [[maybe_unused]] const RightsReader<DocumentField> rightsReader(DocumentFieldConverter::getFieldV0,
                                                                  DocumentFieldConverter::getFieldV1);
}

QCoro::Task<DocumentCountedListModel> DocumentsDataAccessor::getDocuments(
    std::string company, std::vector<DocumentSort> sort) const {
  const auto connectivity = foundation::ServiceLocator::instance().get<ConnectivityService>();
  // A mocked service, which is registered under tests, always sends the call to the server,
  // whatever its last result.
  const bool mocked = dynamic_cast<const MockedConnectivityService*>(connectivity.get()) != nullptr;
  if (!mocked && !ApiInfoHelper::isDesktop() &&
      connectivity->lastConnectivityResult() == ConnectivityResult::none) {
    // The parameters are taken by value so they live in the coroutine frame until the handler
    // receives them.
    co_return co_await localDatabaseHandler.getDocuments(std::move(company), std::move(sort));
  }
  co_return co_await apiHandler.getDocuments(std::move(company), std::move(sort));
}

}  // namespace pelmor_connection
