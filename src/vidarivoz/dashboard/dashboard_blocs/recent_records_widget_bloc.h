#pragma once
// The pattern of the three recent-records card holders (documents, projects, addresses). Each fetches its
// rows when created and again after reset on every refresh pulse of DashboardBloc. A fetch needs host
// version 2022.36 and the card's read right; from 2023.50 on it asks for the recommended records (the
// first 5 kept), before that for the recent ones. A 403 gives an empty list with eForbidden; any other
// failure goes to the failure handler's defaults and gives an empty list with eRequestOK.
//
// Traits: Event (variant of Fetch and Reset), Fetch (with a count), Reset, State, Record, right, and
//   static State makeState(std::vector<Record>, ERecentRecordsRequestStatus);
//   static QCoro::Task<std::vector<Record>> recommended(IRecentRecordsService&, std::string company);
//   static QCoro::Task<std::vector<Record>> recent(IRecentRecordsService&, std::string company);

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/service_locator.h"
#include "foundation/state_holder.h"
#include "vidarivoz/dashboard/dashboard_bloc.h"
#include "vidarivoz/dashboard/dashboard_blocs/request_status.h"
#include "vidarivoz/dashboard/dashboard_support.h"
#include "vidarivoz/dashboard/domain/dashboard_version_gates.h"
#include "vidarivoz/dashboard/domain/i_recent_records_service.h"
#include "vidarivoz/firm_pick/firm_pick_bloc.h"

namespace vidarivoz {

template <class Traits>
class RecentRecordsWidgetBloc : public foundation::Bloc<typename Traits::Event, typename Traits::State> {
  using Base = foundation::Bloc<typename Traits::Event, typename Traits::State>;
  using State = typename Traits::State;
  using Fetch = typename Traits::Fetch;
  using Reset = typename Traits::Reset;
  using Record = typename Traits::Record;

 public:
  // The number of rows a card shows.
  static constexpr int64_t recordCount = 5;

  RecentRecordsWidgetBloc(std::shared_ptr<IRecentRecordsService> service,
                          std::shared_ptr<DashboardBloc> dashboardBloc)
      : Base(State::initial()), _service(std::move(service)) {
    this->template on<Fetch>([this](Fetch event) { return _onFetch(std::move(event)); });
    this->template on<Reset>([this](Reset) { this->emit(State::initial()); });
    _dashboardSubscription = dashboardBloc->listen([this](const DashboardState& dashboard) {
      if (!dashboard.refreshCalled()) return;
      this->add(Reset{});
      this->add(Fetch{recordCount});
    });
    this->add(Fetch{recordCount});
  }

  // Ends the subscription to DashboardBloc, then closes the holder.
  void close() {
    _dashboardSubscription.cancel();
    Base::close();
  }

 private:
  QCoro::Task<> _onFetch(Fetch event) {
    if (!_canSendRequest()) co_return;
    _requestStatus = ERecentRecordsRequestStatus::eRequestOK;
    const QPointer<const QObject> life = this->alive();
    std::vector<Record> rows = co_await _getRecentRecords(event.count);
    if (life.isNull()) co_return;
    this->emit(Traits::makeState(std::move(rows), _requestStatus));
  }

  static bool _canSendRequest() {
    return isVersionGateOpen(recentRecordsVersion) && dashboardCheckScope(Traits::right);
  }

  QCoro::Task<std::vector<Record>> _getRecentRecords(int64_t count) {
    const QPointer<const QObject> life = this->alive();
    const std::shared_ptr<IRecentRecordsService> service = _service;
    std::vector<Record> rows;
    std::exception_ptr failure;
    try {
      std::string company = foundation::ServiceLocator::instance().get<FirmPickBloc>()->state().firm();
      if (isVersionGateOpen(recommendedRecordsVersion)) {
        rows = co_await Traits::recommended(*service, std::move(company));
        if (count >= 0 && rows.size() > static_cast<std::size_t>(count)) {
          rows.erase(rows.begin() + count, rows.end());
        }
      } else {
        rows = co_await Traits::recent(*service, std::move(company));
      }
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      dashboardHandleFailure(failure, [this, life] {
        if (!life.isNull()) _requestStatus = ERecentRecordsRequestStatus::eForbidden;
      });
      rows.clear();
    }
    co_return rows;
  }

  std::shared_ptr<IRecentRecordsService> _service;
  foundation::Subscription _dashboardSubscription;
  // Shared by overlapping fetches: each sets eRequestOK when it starts, a 403 in any sets eForbidden.
  ERecentRecordsRequestStatus _requestStatus = ERecentRecordsRequestStatus::eRequestOK;
};

}  // namespace vidarivoz
