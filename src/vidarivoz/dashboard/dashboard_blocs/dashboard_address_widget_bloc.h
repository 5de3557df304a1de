#pragma once
// The address list card's rows: the recommended addresses from host version 2023.50 on, before that the
// recently changed ones (from 2022.36 on); needs Right::addressRead.

#include <memory>
#include <string>
#include <vector>

#include "vidarivoz/dashboard/dashboard_blocs/dashboard_address_widget_event.h"
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_address_widget_state.h"
#include "vidarivoz/dashboard/dashboard_blocs/recent_records_widget_bloc.h"

namespace vidarivoz {

struct DashboardAddressWidgetTraits {
  using Event = DashboardAddressWidgetEvent;
  using Fetch = GetRecentAddresses;
  using Reset = ResetAddressWidget;
  using State = DashboardAddressWidgetState;
  using Record = pelmor_connection::SearchModelAddress;
  static constexpr pelmor_connection::Right right = pelmor_connection::Right::addressRead;

  static State makeState(std::vector<Record> rows, ERecentRecordsRequestStatus status);
  static QCoro::Task<std::vector<Record>> recommended(IRecentRecordsService& service, std::string company);
  static QCoro::Task<std::vector<Record>> recent(IRecentRecordsService& service, std::string company);
};

class DashboardAddressWidgetBloc : public RecentRecordsWidgetBloc<DashboardAddressWidgetTraits> {
 public:
  // Sends the first GetRecentAddresses(5).
  DashboardAddressWidgetBloc(std::shared_ptr<IRecentRecordsService> service,
                             std::shared_ptr<DashboardBloc> dashboardBloc);
};

}  // namespace vidarivoz
