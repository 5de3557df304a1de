#pragma once
// What the home page takes from packages it does not depend on: the dashboard cards, the licence number
// of the contract details and the dashboard refresh. Start-up fills homePagePlugins() before the home
// page is built; whatever is left empty shows a placeholder (cards), the empty text (licence number) or
// does nothing (refresh).

#include <functional>
#include <string>

class QWidget;

namespace wd_desktop {

// The lists the recent-records card can show, in this order.
enum class LeftCardContent { address, project, document };

// "LeftCardContent." followed by the value's name.
std::string toString(LeftCardContent content);

// What LeftCard hands the list card of its content.
struct ListCardParts {
  QWidget* buttons = nullptr;                          // LeftCardButtons; the card takes it over
  QWidget* refreshButton = nullptr;                    // CardRefreshButton; the card takes it over
  std::function<void(const std::string& key)> onOpen;  // opens a row's record in the host
  double maxHeight = 0;
};

struct HomePagePlugins {
  // The list card of the content (AddressListDashboardWidget, ProjectListDashboardWidget,
  // DocumentListDashboardWidget) built from the parts.
  std::function<QWidget*(LeftCardContent content, ListCardParts parts)> listCard;
  // The calendar card (CalendarDashboardWidget) with the refresh button as its refreshButton, which it
  // takes over.
  std::function<QWidget*(QWidget* refreshButton, double maxHeight)> calendarCard;
  // The licenseNumber of ContractDetailsBloc's contract details, "" while there are none.
  std::function<std::string()> licenseNumber;
  // Adds DashboardEvent.refreshDashboard() to the service locator's DashboardBloc.
  std::function<void()> refreshDashboard;
};

// The plugins of the process; empty until start-up fills them.
HomePagePlugins& homePagePlugins();

}  // namespace wd_desktop
