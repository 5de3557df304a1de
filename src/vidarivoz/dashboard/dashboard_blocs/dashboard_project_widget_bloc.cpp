/*
 * Fills in the project card's part of the shared recent-records pattern: how to wrap rows in a
 * state and how to get them from the service, either as recommended projects or as recent ones
 * converted to search rows.
 */
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_project_widget_bloc.h"

#include "pelmor_connection/models/search/model/search_model_models_extensions.h"

namespace vidarivoz {

DashboardProjectWidgetState DashboardProjectWidgetTraits::makeState(std::vector<Record> rows,
                                                                    ERecentRecordsRequestStatus status) {
  // The rows always go in as a present list, so an empty vector means loaded with nothing, not
  // still loading.
  return DashboardProjectWidgetState(
      {.projectsModelList = std::move(rows), .eRecentRecordsRequestStatus = status});
}

QCoro::Task<std::vector<pelmor_connection::SearchModelProject>> DashboardProjectWidgetTraits::recommended(
    IRecentRecordsService& service, std::string company) {
  // Returns the service's list untrimmed; the bloc cuts it down to its count.
  co_return co_await service.getRecommendedProjectsList(std::move(company));
}

QCoro::Task<std::vector<pelmor_connection::SearchModelProject>> DashboardProjectWidgetTraits::recent(
    IRecentRecordsService& service, std::string company) {
  // Exceptions from the service pass up to the bloc, which turns them into an empty list.
  const auto records = co_await service.getRecentProjectsList(std::move(company));
  std::vector<Record> rows;
  rows.reserve(records.size());
  for (const auto& record : records)
    rows.push_back(pelmor_connection::ExtendedProjectModel::toSearchModel(record));
  co_return rows;
}

DashboardProjectWidgetBloc::DashboardProjectWidgetBloc(std::shared_ptr<IRecentRecordsService> service,
                                                       std::shared_ptr<DashboardBloc> dashboardBloc)
    : RecentRecordsWidgetBloc(std::move(service), std::move(dashboardBloc)) {}

}  // namespace vidarivoz
