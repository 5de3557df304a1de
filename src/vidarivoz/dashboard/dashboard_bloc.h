#pragma once
// The dashboard's persisted layout and its refresh pulse. At creation the restored layout is completed:
// missing kept types are appended to the visible list (followed by a pulse), types that are not kept are
// dropped, and the fitter follows the report-read right.

#include <functional>
#include <memory>
#include <string_view>

#include "foundation/state_holder.h"
#include "vidarivoz/dashboard/dashboard_event.h"
#include "vidarivoz/dashboard/dashboard_state.h"

namespace vidarivoz {

// Whether the signed-in user holds the report-read right.
using ReportReadCheck = std::function<bool()>;

class DashboardBloc : public foundation::Bloc<DashboardEvent, DashboardState> {
 public:
  static constexpr std::string_view storageKey = "DashboardBloc";

  // An empty canReadReports asks the ScopesBloc of the service locator for Right::reportRead.
  explicit DashboardBloc(std::shared_ptr<foundation::StateStore> store, ReportReadCheck canReadReports = {});

  static foundation::Json toJson(const DashboardState& state);
  // Throws when the record cannot be read whole.
  static DashboardState fromJson(const foundation::Json& record);

 private:
  void _initBloc(const ReportReadCheck& canReadReports);
  void _onRefreshDashboard(RefreshDashboard event);
  void _onSetDashboardState(SetDashboardState event);
};

}  // namespace vidarivoz
