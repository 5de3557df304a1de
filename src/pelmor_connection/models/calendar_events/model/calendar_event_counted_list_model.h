/*
 * Holds one page of calendar events with two counters beside the list;
 * ExtendedAppModelV1::toAppModel builds it from a v1 event list.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/calendar_events/model/calendar_event_model.h"

namespace pelmor_connection {

// One page of calendar events.
class CalendarEventCountedListModel {
 public:
  struct Fields {
    foundation::Required<std::vector<CalendarEventModel>> calendarEvents;
    // count and totalCount are taken as given; nothing checks count against the list size or
    // against totalCount.
    foundation::Required<int64_t> count;
    foundation::Required<int64_t> totalCount;

    static constexpr std::string_view className = "CalendarEventCountedListModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("calendarEvents", &Fields::calendarEvents),
                        fm::required("count", &Fields::count),
                        fm::required("totalCount", &Fields::totalCount)};
    }
  };

  explicit CalendarEventCountedListModel(Fields fields) : _fields(std::move(fields)) {}

  // Read-only view of the list; it may be empty, since a required list only has to be present.
  const std::vector<CalendarEventModel>& calendarEvents() const { return *_fields.calendarEvents; }
  const int64_t& count() const { return *_fields.count; }
  const int64_t& totalCount() const { return *_fields.totalCount; }

  WD_APP_RECORD_OPERATIONS(CalendarEventCountedListModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
