/*
 * Lists the calendar event fields and the names the v1 calls use for them, and derives a converter
 * from that table. The enum, its 13-row table and the name list from enumTable stay in step: each
 * row ties one enumerator to its app name, v1 name and v0 name.
 */
#pragma once

#include "pelmor_connection/models/field_converter.h"

namespace pelmor_connection {

// The fields of a calendar event; the v1 names make the "fields" parameter of the calendar event calls.
enum class CalendarEventField {
  key,
  eventCategory,
  subject,
  ownerKey,
  content,
  startDateTime,
  isStartDateTimeActive,
  endDateTime,
  isEndDateTimeActive,
  // Trailing underscore because private is a C++ keyword; the table names it plain private.
  private_,
  wholeDayEvent,
  relatedDocumentKey,
  location
};

// clang-format off
constexpr auto fieldEnumTable(CalendarEventField) {
  using F = CalendarEventField;
  // 13 is the row count; no Model value is given, the options mark the columns as names rather
  // than paths, and every v0 name is empty.
  return FieldEnumTable<F, 13>{"CalendarEventField", std::nullopt, {.paths = false, .v1Names = true}, {{
      // value                     name                     v1 name                  v0 name
      {F::key,                     "key",                   "key",                   ""},
      {F::eventCategory,           "eventCategory",         "eventCategory",         ""},
      {F::subject,                 "subject",               "subject",               ""},
      {F::ownerKey,                "ownerKey",              "ownerKey",              ""},
      {F::content,                 "content",               "content",               ""},
      {F::startDateTime,           "startDateTime",         "startDateTime",         ""},
      {F::isStartDateTimeActive,   "isStartDateTimeActive", "isStartDateTimeActive", ""},
      {F::endDateTime,             "endDateTime",           "endDateTime",           ""},
      {F::isEndDateTimeActive,     "isEndDateTimeActive",   "isEndDateTimeActive",   ""},
      {F::private_,                "private",               "private",               ""},
      {F::wholeDayEvent,           "wholeDayEvent",         "wholeDayEvent",         ""},
      {F::relatedDocumentKey,      "relatedDocumentKey",    "relatedDocumentKey",    ""},
      {F::location,                "location",              "location",              ""},
  }}};
}
// clang-format on
constexpr auto enumTable(CalendarEventField field) { return fieldEnumNames(field); }

// Adds nothing to FieldConverter; all conversion comes from the table above.
class CalendarEventFieldConverter : public FieldConverter<CalendarEventField> {};

}  // namespace pelmor_connection
