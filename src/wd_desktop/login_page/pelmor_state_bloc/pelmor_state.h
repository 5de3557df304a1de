/*
 * A value record with one optional host model. The record macros work from the field table of
 * Fields, and copyWith takes a Changes whose members are applied to the matching fields.
 */
#pragma once
// The host's state; none until it has been fetched.

#include <optional>

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/pelmor_state/model/pelmor_state_model.h"

namespace wd_desktop {

class PelmorState {
 public:
  struct Fields {
    std::optional<pelmor_connection::PelmorStateModel> pelmorStateModel;

    static constexpr std::string_view className = "PelmorState";
    // Names the single field for the record operations.
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("pelmorStateModel", &Fields::pelmorStateModel)};
    }
  };

  struct Changes {
    // copyWith passes this member to applyTo on the model field.
    foundation::Given<std::optional<pelmor_connection::PelmorStateModel>> pelmorStateModel;
  };

  explicit PelmorState(Fields fields) : _fields(std::move(fields)) {}
  // No host state.
  static PelmorState initial();

  const std::optional<pelmor_connection::PelmorStateModel>& pelmorStateModel() const {
    return _fields.pelmorStateModel;
  }

  PelmorState copyWith(Changes changes) const;

  WD_APP_RECORD_OPERATIONS(PelmorState)

 private:
  Fields _fields;
};

}  // namespace wd_desktop
