/*
 * Holds the address card's rows and last request status as an immutable value.
 * RecentRecordsWidgetBloc replaces it with the traits' makeState after a fetch or with initial()
 * on reset, and copyWith gives a changed copy.
 */
#pragma once
// The addresses card's rows; no list (std::nullopt) while they are loading.

#include <optional>
#include <vector>

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/search/submodels/search_model_address.h"
#include "vidarivoz/dashboard/dashboard_blocs/request_status.h"

namespace vidarivoz {

class DashboardAddressWidgetState {
 public:
  struct Fields {
    std::optional<std::vector<pelmor_connection::SearchModelAddress>> addressesModelList;
    // Required, and the accessor reads it unchecked, so every Fields given to the constructor
    // needs it set; initial() and makeState both set it.
    foundation::Required<ERecentRecordsRequestStatus> eRecentRecordsRequestStatus;

    static constexpr std::string_view className = "DashboardAddressWidgetState";
    // These names are what the record machinery sees, independent of the C++ member names.
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("addressesModelList", &Fields::addressesModelList),
                        fm::required("eRecentRecordsRequestStatus", &Fields::eRecentRecordsRequestStatus)};
    }
  };

  // copyWith applies each Given member to the field of the same name.
  struct Changes {
    foundation::Given<std::optional<std::vector<pelmor_connection::SearchModelAddress>>> addressesModelList;
    foundation::Given<ERecentRecordsRequestStatus> eRecentRecordsRequestStatus;
  };

  explicit DashboardAddressWidgetState(Fields fields) : _fields(std::move(fields)) {}
  // Not loaded, eRequestOK.
  static DashboardAddressWidgetState initial();

  const std::optional<std::vector<pelmor_connection::SearchModelAddress>>& addressesModelList() const {
    return _fields.addressesModelList;
  }
  ERecentRecordsRequestStatus eRecentRecordsRequestStatus() const {
    return *_fields.eRecentRecordsRequestStatus;
  }

  DashboardAddressWidgetState copyWith(Changes changes) const;

  WD_APP_RECORD_OPERATIONS(DashboardAddressWidgetState)

 private:
  Fields _fields;
};

}  // namespace vidarivoz
