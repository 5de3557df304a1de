#pragma once
// The addresses card: the recent or recommended addresses, a hint beside the refresh button when there are
// none.

#include "vidarivoz/dashboard/dashboard_blocs/dashboard_address_widget_bloc.h"
#include "vidarivoz/dashboard/widgets/dashboard_state_utility.h"
#include "vidarivoz/dashboard/widgets/recent_records_list_widget.h"

namespace vidarivoz {

class AddressListDashboardWidget
    : public RecentRecordsListWidgetOf<DashboardAddressWidgetBloc, DashboardAddressWidgetState,
                                       DashboardAddressWidgetStateUtility,
                                       &DashboardAddressWidgetState::addressesModelList> {
 public:
  // Asks the service locator for a new DashboardAddressWidgetBloc and closes it when the card goes. Takes
  // over buttons and refreshButton (both may be null).
  AddressListDashboardWidget(QWidget* buttons, QWidget* refreshButton, OpenRecord onOpen,
                             QWidget* parent = nullptr);
};

}  // namespace vidarivoz
