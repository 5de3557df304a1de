#pragma once
// Plugs the dashboard cards of the shared package into the home page.

#include "wd_desktop/home_page/home_page_plugins.h"

namespace wd_desktop {

// Fills listCard (AddressListDashboardWidget, ProjectListDashboardWidget, DocumentListDashboardWidget),
// calendarCard (CalendarDashboardWidget) and refreshDashboard (DashboardEvent.refreshDashboard() to the
// service locator's DashboardBloc). Each card asks the service locator for a new state holder when it is
// built.
void installDashboardCards(HomePagePlugins& plugins);

}  // namespace wd_desktop
