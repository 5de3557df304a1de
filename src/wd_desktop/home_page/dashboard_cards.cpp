/*
 * Fills the three hooks of HomePagePlugins with the shared package's dashboard widgets. The list
 * hook picks a widget per LeftCardContent and adapts the host's key-only open callback to the
 * widget's two-argument OpenRecord. The calendar hook builds the calendar widget. Both go through
 * limited, which caps each card at the given height. The refresh hook sends RefreshDashboard to
 * the DashboardBloc that it looks up in the service locator.
 */
#include "wd_desktop/home_page/dashboard_cards.h"

#include <cmath>
#include <string>
#include <utility>

#include "foundation/service_locator.h"
#include "vidarivoz/dashboard/dashboard_bloc.h"
#include "vidarivoz/dashboard/widgets/address_list_widget.h"
#include "vidarivoz/dashboard/widgets/calendar_widget.h"
#include "vidarivoz/dashboard/widgets/document_list_widget.h"
#include "vidarivoz/dashboard/widgets/project_list_widget.h"

namespace wd_desktop {

namespace {

QWidget* limited(QWidget* card, double maxHeight) {
  // A non-positive height leaves the widget's own limit as it is; otherwise it is floored, e.g.
  // 360.9 becomes 360.
  if (maxHeight > 0) card->setMaximumHeight(static_cast<int>(std::floor(maxHeight)));
  return card;
}

}  // namespace

void installDashboardCards(HomePagePlugins& plugins) {
  plugins.listCard = [](LeftCardContent content, ListCardParts parts) -> QWidget* {
    // The widget's second argument is dropped, and an empty open callback makes a row open
    // nothing.
    vidarivoz::OpenRecord onOpen = [open = std::move(parts.onOpen)](const std::string& key,
                                                                    const std::string&) {
      if (open) open(key);
    };
    switch (content) {
      case LeftCardContent::address:
        return limited(new vidarivoz::AddressListDashboardWidget(parts.buttons, parts.refreshButton, onOpen),
                       parts.maxHeight);
      case LeftCardContent::project:
        return limited(new vidarivoz::ProjectListDashboardWidget(parts.buttons, parts.refreshButton, onOpen),
                       parts.maxHeight);
      case LeftCardContent::document:
        return limited(new vidarivoz::DocumentListDashboardWidget(parts.buttons, parts.refreshButton, onOpen),
                       parts.maxHeight);
    }
    // Reached only for a content outside the three cases; the host then shows its placeholder.
    return nullptr;
  };
  plugins.calendarCard = [](QWidget* refreshButton, double maxHeight) -> QWidget* {
    return limited(new vidarivoz::CalendarDashboardWidget(refreshButton), maxHeight);
  };
  plugins.refreshDashboard = [] {
    // The bloc is looked up on each refresh, not when the hook is installed.
    foundation::ServiceLocator::instance().get<vidarivoz::DashboardBloc>()->add(
        vidarivoz::RefreshDashboard{});
  };
}

}  // namespace wd_desktop
