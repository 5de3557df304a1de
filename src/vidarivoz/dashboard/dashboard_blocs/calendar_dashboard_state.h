/*
 * Holds the calendar card's events, settings and last request status as an immutable value. Fields
 * stores the data, the accessors read it, and copyWith builds a new state from a Changes set in
 * which each field can be given on its own. fieldTable names the three fields for the shared
 * record machinery, marking the two lists as optional and the status as required.
 */
#pragma once
// The calendar card's events and settings; no list (std::nullopt) while loading, no settings when they
// are loading or could not be read.

#include <optional>
#include <vector>

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/calendar_events/model/calendar_event_model.h"
#include "pelmor_connection/models/global_settings/model/calendar_events_settings_model.h"
#include "vidarivoz/dashboard/dashboard_blocs/request_status.h"

namespace vidarivoz {

class CalendarDashboardState {
 public:
  struct Fields {
    std::optional<std::vector<pelmor_connection::CalendarEventModel>> calendarEventsModelList;
    std::optional<pelmor_connection::CalendarEventsSettingsModel> calendarEventsSettingsModel;
    // Required, and the accessor dereferences it without a check, so any Fields handed to the
    // constructor needs it set; initial() does this.
    foundation::Required<ECalendarEventsServiceRequestStatus> eCalendarEventsRequestStatus;

    static constexpr std::string_view className = "CalendarDashboardState";
    // These strings, not the C++ member names, are what the record machinery sees, so renaming a
    // member leaves them as they are.
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("calendarEventsModelList", &Fields::calendarEventsModelList),
                        fm::optional("calendarEventsSettingsModel", &Fields::calendarEventsSettingsModel),
                        fm::required("eCalendarEventsRequestStatus", &Fields::eCalendarEventsRequestStatus)};
    }
  };

  // copyWith applies each Given member to the field of the same name in a copy of the current
  // Fields.
  struct Changes {
    foundation::Given<std::optional<std::vector<pelmor_connection::CalendarEventModel>>>
        calendarEventsModelList;
    foundation::Given<std::optional<pelmor_connection::CalendarEventsSettingsModel>>
        calendarEventsSettingsModel;
    foundation::Given<ECalendarEventsServiceRequestStatus> eCalendarEventsRequestStatus;
  };

  explicit CalendarDashboardState(Fields fields) : _fields(std::move(fields)) {}
  // Not loaded, no settings, eRequestOK.
  static CalendarDashboardState initial();

  const std::optional<std::vector<pelmor_connection::CalendarEventModel>>& calendarEventsModelList() const {
    return _fields.calendarEventsModelList;
  }
  const std::optional<pelmor_connection::CalendarEventsSettingsModel>& calendarEventsSettingsModel() const {
    return _fields.calendarEventsSettingsModel;
  }
  ECalendarEventsServiceRequestStatus eCalendarEventsRequestStatus() const {
    return *_fields.eCalendarEventsRequestStatus;
  }

  CalendarDashboardState copyWith(Changes changes) const;

  WD_APP_RECORD_OPERATIONS(CalendarDashboardState)

 private:
  Fields _fields;
};

}  // namespace vidarivoz
