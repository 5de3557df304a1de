/*
 * Fills in the address card's part of the shared recent-records pattern: how to wrap rows in a
 * state and how to get them from the service, either as recommended addresses or as recent ones
 * converted to search rows.
 */
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_address_widget_bloc.h"

#include "pelmor_connection/models/search/model/search_model_models_extensions.h"

namespace vidarivoz {

DashboardAddressWidgetState DashboardAddressWidgetTraits::makeState(std::vector<Record> rows,
                                                                    ERecentRecordsRequestStatus status) {
  // The rows always go in as a present list, so an empty vector means loaded with nothing, not
  // still loading.
  return DashboardAddressWidgetState(
      {.addressesModelList = std::move(rows), .eRecentRecordsRequestStatus = status});
}

QCoro::Task<std::vector<pelmor_connection::SearchModelAddress>> DashboardAddressWidgetTraits::recommended(
    IRecentRecordsService& service, std::string company) {
  // Returns the service's list untrimmed; the bloc cuts it down to its count.
  co_return co_await service.getRecommendedAddressesList(std::move(company));
}

QCoro::Task<std::vector<pelmor_connection::SearchModelAddress>> DashboardAddressWidgetTraits::recent(
    IRecentRecordsService& service, std::string company) {
  // Exceptions from the service pass up to the bloc, which turns them into an empty list.
  const auto records = co_await service.getRecentAddressesList(std::move(company));
  std::vector<Record> rows;
  rows.reserve(records.size());
  for (const auto& record : records)
    rows.push_back(pelmor_connection::ExtendedAddressModel::toSearchModel(record));
  co_return rows;
}

DashboardAddressWidgetBloc::DashboardAddressWidgetBloc(std::shared_ptr<IRecentRecordsService> service,
                                                       std::shared_ptr<DashboardBloc> dashboardBloc)
    : RecentRecordsWidgetBloc(std::move(service), std::move(dashboardBloc)) {}

}  // namespace vidarivoz
