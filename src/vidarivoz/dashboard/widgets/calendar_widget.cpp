/*
 * Builds the calendar card and rebuilds it whenever the CalendarDashboardBloc from the service
 * locator emits a different event list. render shows the no-rights view when the
 * communication-system right is missing or the request was forbidden. Otherwise it shows a spinner
 * while the state gives no event list, and day sections from calendarWeekSections once it does, or
 * a no-events view when there are none. The refresh button belongs to the card and moves into each
 * new cell's title bar through replaceDashboardCell. The bloc is closed when the card is destroyed
 * or when its construction throws.
 */
#include "vidarivoz/dashboard/widgets/calendar_widget.h"

#include <string>
#include <utility>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "foundation/service_locator.h"
#include "vidarivoz/circular_progress_indicator.h"
#include "vidarivoz/dashboard/dashboard_support.h"
#include "vidarivoz/dashboard/widgets/dashboard_cells.h"
#include "vidarivoz/dashboard/widgets/event_tile_widget.h"
#include "vidarivoz/dashboard/widgets/list_divider.h"
#include "vidarivoz/dashboard/widgets/no_rights_widget.h"
#include "vidarivoz/search/date_formatter.h"
#include "vidarivoz/svg_picture.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"

namespace vidarivoz {

namespace {

QLabel* dayHeader(const foundation::DateTime& day) {
  QString text =
      QString::fromStdString(DateFormatter::getDateForDisplay(day, {.format = "EEEE, dd MMMM, yyyy"}));
  // A narrow card wraps after the weekday; day, month and year stay together on one line.
  const qsizetype weekdayEnd = text.indexOf(QLatin1Char(','));
  // Example: with the comma at index 7, replacement starts at 9, so the space at 8 stays breakable
  // and every later space becomes a no-break space; with no comma the text is left unchanged.
  if (weekdayEnd >= 0) {
    for (qsizetype i = weekdayEnd + 2; i < text.size(); ++i) {
      if (text[i] == QLatin1Char(' ')) text[i] = QChar::Nbsp;
    }
  }
  auto* header = new QLabel(text);
  header->setObjectName(QStringLiteral("calendarDayHeader"));
  header->setFont(ThemeManager::current().textTheme.bodyLarge);
  header->setWordWrap(true);
  return header;
}

QWidget* daySection(const CalendarDaySection& section) {
  auto* widget = new QWidget();
  widget->setObjectName(QStringLiteral("calendarDaySection"));
  auto* column = new QVBoxLayout(widget);
  column->setContentsMargins(0, 4, 0, 4);
  column->setSpacing(4);
  column->addWidget(dayHeader(section.day));
  // Each event becomes a tile in the section's order, given the event's whole-day flag.
  for (const WdEventObject& event : section.events) column->addWidget(new EventTile(event, event.isWholeDay));
  return widget;
}

QWidget* noEventsInWeek() {
  auto* widget = new QWidget();
  widget->setObjectName(QStringLiteral("noEventsInWeek"));
  auto* column = new QVBoxLayout(widget);
  // The picture is loaded once and shared by every no-events view.
  static const auto picture =
      std::make_shared<const SvgPicture>(std::string(CalendarDashboardWidget::noEventsPictureAsset));
  auto* view = new SvgPictureView(picture, BoxFit::contain);
  view->setObjectName(QStringLiteral("noEventsPicture"));
  view->setFixedSize(CalendarDashboardWidget::noEventsPictureSize,
                     CalendarDashboardWidget::noEventsPictureSize);
  column->addWidget(view, 0, Qt::AlignHCenter);
  auto* text = new QLabel(qTranslated("no_existing_events_this_week"));
  text->setObjectName(QStringLiteral("noEventsText"));
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignCenter);
  column->addWidget(text);
  return widget;
}

QWidget* scrolling(QWidget* content) {
  auto* scroll = new QScrollArea();
  scroll->setObjectName(QStringLiteral("calendarScrollArea"));
  // The content is sized to the viewport's width and only scrolls vertically; no background is
  // filled, so the card's colour shows.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The scroll bar's own context menu is the toolkit's, in English.
  scroll->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  scroll->setWidget(content);
  scroll->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  return scroll;
}

}  // namespace

CalendarDashboardWidget::CalendarDashboardWidget(QWidget* refreshButton, QWidget* parent,
                                                 std::shared_ptr<foundation::Clock> clock)
    : QWidget(parent),
      _refreshButton(refreshButton),
      _clock(std::move(clock)),
      _bloc(foundation::ServiceLocator::instance().get<CalendarDashboardBloc>()),
      _layout(new QVBoxLayout(this)) {
  setObjectName(QStringLiteral("calendarDashboardWidget"));
  _layout->setContentsMargins(0, 0, 0, 0);
  // A throw here skips the destructor, so this handler is what closes the bloc and returns the
  // button.
  try {
    if (refreshButton != nullptr) {
      // Parented to the card so it survives each rebuilt cell and is deleted with the card.
      refreshButton->setParent(this);
      refreshButton->hide();
    }
    // The current state is rendered at once rather than waiting for the first change.
    render(_bloc->state());
    _subscription = _bloc->listen([this](const CalendarDashboardState& state) {
      // A state whose event list equals the one last rendered causes no rebuild; this includes two
      // states that both give no list.
      if (state.calendarEventsModelList() == _shownList) return;
      render(state);
    });
  } catch (...) {
    // The caller keeps the refresh button of a card that could not be built.
    if (_refreshButton != nullptr) _refreshButton->setParent(nullptr);
    _bloc->close();
    throw;
  }
}

CalendarDashboardWidget::~CalendarDashboardWidget() {
  // Cancelled before the bloc is closed, so no state callback reaches a card being destroyed.
  _subscription.cancel();
  _bloc->close();
}

void CalendarDashboardWidget::render(const CalendarDashboardState& state) {
  // Recorded first, so the listener compares new states with what this render shows.
  _shownList = state.calendarEventsModelList();
  // The old cell goes first, with the refresh button moved back to the card, before the new cell
  // puts it into its own title bar.
  _replaceCell(nullptr);
  const QString title = qTranslated("Calendar");
  QWidget* cell;
  if (!dashboardCheckScope(pelmor_connection::Right::communicationSystem) ||
      state.eCalendarEventsRequestStatus() == ECalendarEventsServiceRequestStatus::eForbidden) {
    const QString rightName = qTranslated("Communication_system_read_right");
    // Capturing by reference is enough, since DashboardCell calls the builder inside its
    // constructor.
    cell = new DashboardCell(title, nullptr, _refreshButton, [&] { return new NoRightsWidget(rightName); });
  } else {
    const std::optional<std::vector<WdEventObject>> events =
        CalendarDashboardStateUtility::getWdEventObjectListFromState(state);
    cell = new DashboardCell(title, nullptr, _refreshButton, [&]() -> QWidget* {
      // When the state gives no event list, a centred spinner is shown.
      if (!events) {
        auto* spinner = new CircularProgressIndicator();
        spinner->setObjectName(QStringLiteral("dashboardProgressIndicator"));
        auto* holder = new QWidget();
        auto* column = new QVBoxLayout(holder);
        column->addWidget(spinner, 0, Qt::AlignCenter);
        return holder;
      }
      return scrolling(_getCalendarWidgetContent(*events));
    });
  }
  _replaceCell(cell);
}

QWidget* CalendarDashboardWidget::_getCalendarWidgetContent(const std::vector<WdEventObject>& events) const {
  auto* content = new QWidget();
  content->setObjectName(QStringLiteral("calendarWeekContent"));
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // Sections are computed from the clock's current time; an empty result means the no-events view.
  const std::vector<CalendarDaySection> sections = calendarWeekSections(events, _clock->now());
  if (sections.empty()) {
    column->addWidget(noEventsInWeek());
  } else {
    for (const CalendarDaySection& section : sections) {
      column->addWidget(daySection(section));
      // A divider follows every section, the last one included.
      column->addWidget(new ListDivider());
    }
  }
  // The stretch keeps short content at the top of the view.
  column->addStretch(1);
  return content;
}

void CalendarDashboardWidget::_replaceCell(QWidget* cell) {
  // Only the refresh button is kept; QPointer's data() gives null once the button is gone, and
  // replaceDashboardCell skips nulls.
  replaceDashboardCell(this, _layout, _cell, cell, {_refreshButton.data()});
}

}  // namespace vidarivoz
