/*
 * Collects thirteen optional values about an address contact: status and reason texts, two
 * reminders, meeting and presentation scheduling, integer kind and priority codes, and a free
 * text. fieldTable maps each member to an identically spelled key in declaration order.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v0 {

struct PostAddressReportModel {
  std::optional<std::string> meetingStatus;
  std::optional<int64_t> productKind;
  std::optional<int64_t> priority;
  std::optional<std::string> failReason;
  std::optional<std::string> softwareConsultantReminder;
  std::optional<std::string> salesSupportReminder;
  // Dates and times here are plain strings, not foundation::DateTime as in
  // InvoicesBalanceReportModel, so this struct neither parses nor checks their format. For
  // example, meetingDate and meetingTime are two separate texts that are never combined.
  std::optional<std::string> meetingDate;
  std::optional<std::string> meetingTime;
  // Durations are bare integers, and this struct does not fix their unit.
  std::optional<int64_t> meetingDuration;
  std::optional<std::string> presentationDate;
  std::optional<std::string> presentationTime;
  std::optional<int64_t> presentationDuration;
  std::optional<std::string> infotext;

  static constexpr std::string_view className = "PostAddressReportModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("meetingStatus", &PostAddressReportModel::meetingStatus),
        fm::optional("productKind", &PostAddressReportModel::productKind),
        fm::optional("priority", &PostAddressReportModel::priority),
        fm::optional("failReason", &PostAddressReportModel::failReason),
        fm::optional("softwareConsultantReminder", &PostAddressReportModel::softwareConsultantReminder),
        fm::optional("salesSupportReminder", &PostAddressReportModel::salesSupportReminder),
        fm::optional("meetingDate", &PostAddressReportModel::meetingDate),
        fm::optional("meetingTime", &PostAddressReportModel::meetingTime),
        fm::optional("meetingDuration", &PostAddressReportModel::meetingDuration),
        fm::optional("presentationDate", &PostAddressReportModel::presentationDate),
        fm::optional("presentationTime", &PostAddressReportModel::presentationTime),
        fm::optional("presentationDuration", &PostAddressReportModel::presentationDuration),
        fm::optional("infotext", &PostAddressReportModel::infotext)};
  }

  WD_MODEL_OPERATIONS(PostAddressReportModel)
};

}  // namespace wd_api_v0
