/*
 * Describes a calendar event as thirteen optional fields covering text, date-times with their
 * active flags, and boolean options, each mapped onto a JSON key by the field table.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v1 {

struct CalendarEventModel {
  std::optional<std::string> key;
  std::optional<std::string> eventCategory;
  std::optional<std::string> subject;
  std::optional<std::string> ownerKey;
  std::optional<std::string> content;
  // Each date-time has its own boolean beside it under a separate key: isStartDateTimeActive and
  // isEndDateTimeActive.
  std::optional<foundation::DateTime> startDateTime;
  std::optional<bool> isStartDateTimeActive;
  std::optional<foundation::DateTime> endDateTime;
  std::optional<bool> isEndDateTimeActive;
  // The member is named private_ because private is a C++ keyword; the table still maps it to the
  // key "private".
  std::optional<bool> private_;
  std::optional<bool> wholeDayEvent;
  std::optional<std::string> relatedDocumentKey;
  std::optional<std::string> location;

  static constexpr std::string_view className = "CalendarEventModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // There are thirteen entries, one per member, in declaration order. Unlike AttachmentModel's
    // dates, startDateTime and endDateTime carry no asDate().
    return std::tuple{
        fm::optional("key", &CalendarEventModel::key),
        fm::optional("eventCategory", &CalendarEventModel::eventCategory),
        fm::optional("subject", &CalendarEventModel::subject),
        fm::optional("ownerKey", &CalendarEventModel::ownerKey),
        fm::optional("content", &CalendarEventModel::content),
        fm::optional("startDateTime", &CalendarEventModel::startDateTime),
        fm::optional("isStartDateTimeActive", &CalendarEventModel::isStartDateTimeActive),
        fm::optional("endDateTime", &CalendarEventModel::endDateTime),
        fm::optional("isEndDateTimeActive", &CalendarEventModel::isEndDateTimeActive),
        fm::optional("private", &CalendarEventModel::private_),
        fm::optional("wholeDayEvent", &CalendarEventModel::wholeDayEvent),
        fm::optional("relatedDocumentKey", &CalendarEventModel::relatedDocumentKey),
        fm::optional("location", &CalendarEventModel::location)};
  }

  WD_MODEL_OPERATIONS(CalendarEventModel)
};

}  // namespace wd_api_v1
