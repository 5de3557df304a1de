/*
 * Holds the optional contract details as a record. Fields carries the data together with the class
 * name and field table that the record machinery uses. Changes names what a copyWith replaces.
 * Outside code sees only a read accessor and copyWith, while the fields themselves stay private.
 */
#pragma once
// The customer's contract details; none until they have been fetched, and after a failed fetch.

#include <optional>

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/system/model/contract_details_model.h"

namespace wd_desktop {

class ContractDetailsState {
 public:
  struct Fields {
    std::optional<pelmor_connection::ContractDetailsModel> contractDetailsModel;

    static constexpr std::string_view className = "ContractDetailsState";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("contractDetailsModel", &Fields::contractDetailsModel)};
    }
  };

  struct Changes {
    // Wrapped in Given. ContractDetailsBloc passes std::nullopt here to clear the details after a
    // failed fetch.
    foundation::Given<std::optional<pelmor_connection::ContractDetailsModel>> contractDetailsModel;
  };

  explicit ContractDetailsState(Fields fields) : _fields(std::move(fields)) {}
  // No contract details.
  static ContractDetailsState initial();

  const std::optional<pelmor_connection::ContractDetailsModel>& contractDetailsModel() const {
    return _fields.contractDetailsModel;
  }

  ContractDetailsState copyWith(Changes changes) const;

  WD_APP_RECORD_OPERATIONS(ContractDetailsState)

 private:
  Fields _fields;
};

}  // namespace wd_desktop
