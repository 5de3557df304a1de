/*
 * Holds one calendar event with thirteen fields, every one optional, so an event with nothing set
 * is still valid. The accessors hand out the optional values unchanged and never dereference, so
 * callers test each before use. Events are built by the v1 page conversion and have no fromJson or
 * copyWith.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// One event of the host suite's calendar.
class CalendarEventModel {
 public:
  struct Fields {
    std::optional<std::string> key;
    std::optional<std::string> eventCategory;
    std::optional<std::string> subject;
    std::optional<std::string> ownerKey;
    std::optional<std::string> content;
    // Start and end are separate optional date-times; nothing here requires end after start or
    // both to be set together.
    std::optional<foundation::DateTime> startDateTime;
    // Kept beside the date-time as its own nullable flag, so an unknown state stays distinct from
    // false.
    std::optional<bool> isStartDateTimeActive;
    std::optional<foundation::DateTime> endDateTime;
    std::optional<bool> isEndDateTimeActive;
    // Named private_ because private is a C++ keyword; fieldTable maps it to the text private.
    std::optional<bool> private_;
    std::optional<bool> wholeDayEvent;
    std::optional<std::string> relatedDocumentKey;
    std::optional<std::string> location;

    static constexpr std::string_view className = "CalendarEventModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      // Every entry is fm::optional and none is redacted; the texts match the v1 names in
      // CalendarEventField, private included.
      return std::tuple{fm::optional("key", &Fields::key),
                        fm::optional("eventCategory", &Fields::eventCategory),
                        fm::optional("subject", &Fields::subject),
                        fm::optional("ownerKey", &Fields::ownerKey),
                        fm::optional("content", &Fields::content),
                        fm::optional("startDateTime", &Fields::startDateTime),
                        fm::optional("isStartDateTimeActive", &Fields::isStartDateTimeActive),
                        fm::optional("endDateTime", &Fields::endDateTime),
                        fm::optional("isEndDateTimeActive", &Fields::isEndDateTimeActive),
                        fm::optional("private", &Fields::private_),
                        fm::optional("wholeDayEvent", &Fields::wholeDayEvent),
                        fm::optional("relatedDocumentKey", &Fields::relatedDocumentKey),
                        fm::optional("location", &Fields::location)};
    }
  };

  // Takes the Fields by value and moves them in; any field not named in the designated initialiser
  // stays null, so CalendarEventModel({.subject = "x"}) has only a subject.
  explicit CalendarEventModel(Fields fields) : _fields(std::move(fields)) {}

  // Each accessor returns a reference into the record, valid while the record lives.
  const std::optional<std::string>& key() const { return _fields.key; }
  const std::optional<std::string>& eventCategory() const { return _fields.eventCategory; }
  const std::optional<std::string>& subject() const { return _fields.subject; }
  const std::optional<std::string>& ownerKey() const { return _fields.ownerKey; }
  const std::optional<std::string>& content() const { return _fields.content; }
  const std::optional<foundation::DateTime>& startDateTime() const { return _fields.startDateTime; }
  const std::optional<bool>& isStartDateTimeActive() const { return _fields.isStartDateTimeActive; }
  const std::optional<foundation::DateTime>& endDateTime() const { return _fields.endDateTime; }
  const std::optional<bool>& isEndDateTimeActive() const { return _fields.isEndDateTimeActive; }
  const std::optional<bool>& private_() const { return _fields.private_; }
  const std::optional<bool>& wholeDayEvent() const { return _fields.wholeDayEvent; }
  const std::optional<std::string>& relatedDocumentKey() const { return _fields.relatedDocumentKey; }
  const std::optional<std::string>& location() const { return _fields.location; }

  WD_APP_RECORD_OPERATIONS(CalendarEventModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
