#pragma once
// The calendar card: the signed-in user's events of today and the next six days, grouped by the day they
// start on, or the no-rights view without Right::communicationSystem or after a 403.

#include <memory>
#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "foundation/clock.h"
#include "foundation/subscription.h"
#include "vidarivoz/dashboard/dashboard_blocs/calendar_dashboard_bloc.h"
#include "vidarivoz/dashboard/widgets/wd_event_object.h"

class QVBoxLayout;

namespace vidarivoz {

class CalendarDashboardWidget : public QWidget {
  Q_OBJECT

 public:
  static constexpr int noEventsPictureSize = 54;
  static constexpr std::string_view noEventsPictureAsset = "assets/icons/ISGroupCalenderFolderList.svg";

  // Asks the service locator for a new CalendarDashboardBloc and closes it when the card goes. Takes over
  // refreshButton (may be null). "Today" comes from the clock.
  explicit CalendarDashboardWidget(QWidget* refreshButton, QWidget* parent = nullptr,
                                   std::shared_ptr<foundation::Clock> clock = foundation::systemClock());
  ~CalendarDashboardWidget() override;

  const std::shared_ptr<CalendarDashboardBloc>& bloc() const { return _bloc; }
  // The cell shown now.
  QWidget* cell() const { return _cell; }

  void render(const CalendarDashboardState& state);

 private:
  QWidget* _getCalendarWidgetContent(const std::vector<WdEventObject>& events) const;
  void _replaceCell(QWidget* cell);

  QPointer<QWidget> _refreshButton;
  std::shared_ptr<foundation::Clock> _clock;
  std::shared_ptr<CalendarDashboardBloc> _bloc;
  foundation::Subscription _subscription;
  QVBoxLayout* _layout;
  QWidget* _cell = nullptr;
  // The list the card was last built from.
  std::optional<std::vector<pelmor_connection::CalendarEventModel>> _shownList;
};

}  // namespace vidarivoz
