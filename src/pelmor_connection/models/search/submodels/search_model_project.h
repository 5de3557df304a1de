/*
 * Holds one project hit of a search: key, status, start date, regard and address name, each
 * optional and set once from Fields.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/project/enums/project_status_enum.h"

namespace pelmor_connection {

// A project hit of a search.
class SearchModelProject {
 public:
  struct Fields {
    std::optional<std::string> key;
    // This is the app ProjectStatus enum; the v1 converter derives it from the v1 projectType
    // text.
    std::optional<ProjectStatus> status;
    std::optional<foundation::DateTime> startDate;
    // It is filled from the v1 subject or from the app project's regard.
    std::optional<std::string> regard;
    // The source differs by path: the post address's addressName on the app path and its
    // addressKey on the v1 path.
    std::optional<std::string> addressName;

    static constexpr std::string_view className = "SearchModelProject";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("key", &Fields::key), fm::optional("status", &Fields::status),
                        fm::optional("startDate", &Fields::startDate),
                        fm::optional("regard", &Fields::regard),
                        fm::optional("addressName", &Fields::addressName)};
    }
  };

  explicit SearchModelProject(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& key() const { return _fields.key; }
  const std::optional<ProjectStatus>& status() const { return _fields.status; }
  const std::optional<foundation::DateTime>& startDate() const { return _fields.startDate; }
  const std::optional<std::string>& regard() const { return _fields.regard; }
  const std::optional<std::string>& addressName() const { return _fields.addressName; }

  WD_APP_RECORD_OPERATIONS(SearchModelProject)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
