/*
 * Holds one page of projects together with two counts, all three required, as a record whose
 * Fields struct is also its field table. Accessors dereference each Required member and return
 * references into the stored Fields.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/project/model/project_model.h"

namespace pelmor_connection {

// One page of projects as a list request returns it.
class ProjectCountedListModel {
 public:
  struct Fields {
    foundation::Required<std::vector<ProjectModel>> projects;
    // count and totalCount are separate values; nothing here checks them against each other or
    // against the size of projects.
    foundation::Required<int64_t> count;
    foundation::Required<int64_t> totalCount;

    static constexpr std::string_view className = "ProjectCountedListModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("projects", &Fields::projects), fm::required("count", &Fields::count),
                        fm::required("totalCount", &Fields::totalCount)};
    }
  };

  explicit ProjectCountedListModel(Fields fields) : _fields(std::move(fields)) {}

  const std::vector<ProjectModel>& projects() const { return *_fields.projects; }
  const int64_t& count() const { return *_fields.count; }
  const int64_t& totalCount() const { return *_fields.totalCount; }

  WD_APP_RECORD_OPERATIONS(ProjectCountedListModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
