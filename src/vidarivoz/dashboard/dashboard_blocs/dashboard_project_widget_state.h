/*
 * Holds the project card's rows and last request status as an immutable value.
 * RecentRecordsWidgetBloc replaces it with the traits' makeState after a fetch or with initial()
 * on reset, and copyWith gives a changed copy.
 */
#pragma once
// The projects card's rows; no list (std::nullopt) while they are loading.

#include <optional>
#include <vector>

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/search/submodels/search_model_project.h"
#include "vidarivoz/dashboard/dashboard_blocs/request_status.h"

namespace vidarivoz {

class DashboardProjectWidgetState {
 public:
  struct Fields {
    std::optional<std::vector<pelmor_connection::SearchModelProject>> projectsModelList;
    // Required, and the accessor reads it unchecked, so every Fields given to the constructor
    // needs it set; initial() and makeState both set it.
    foundation::Required<ERecentRecordsRequestStatus> eRecentRecordsRequestStatus;

    static constexpr std::string_view className = "DashboardProjectWidgetState";
    // These names are what the record machinery sees, independent of the C++ member names.
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("projectsModelList", &Fields::projectsModelList),
                        fm::required("eRecentRecordsRequestStatus", &Fields::eRecentRecordsRequestStatus)};
    }
  };

  // copyWith applies each Given member to the field of the same name.
  struct Changes {
    foundation::Given<std::optional<std::vector<pelmor_connection::SearchModelProject>>> projectsModelList;
    foundation::Given<ERecentRecordsRequestStatus> eRecentRecordsRequestStatus;
  };

  explicit DashboardProjectWidgetState(Fields fields) : _fields(std::move(fields)) {}
  // Not loaded, eRequestOK.
  static DashboardProjectWidgetState initial();

  const std::optional<std::vector<pelmor_connection::SearchModelProject>>& projectsModelList() const {
    return _fields.projectsModelList;
  }
  ERecentRecordsRequestStatus eRecentRecordsRequestStatus() const {
    return *_fields.eRecentRecordsRequestStatus;
  }

  DashboardProjectWidgetState copyWith(Changes changes) const;

  WD_APP_RECORD_OPERATIONS(DashboardProjectWidgetState)

 private:
  Fields _fields;
};

}  // namespace vidarivoz
