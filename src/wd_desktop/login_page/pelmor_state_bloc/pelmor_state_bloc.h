#pragma once
// The host's state (active workplaces, backup status, last backup). Every event fetches it; it belongs to
// the contract card and ends with it.

#include <optional>

#include <QCoroTask>

#include "foundation/state_holder.h"
#include "wd_desktop/login_page/pelmor_state_bloc/pelmor_state.h"
#include "wd_desktop/login_page/pelmor_state_bloc/pelmor_state_event.h"

namespace wd_desktop {

class PelmorStateBloc : public foundation::Bloc<PelmorStateEvent, PelmorState> {
 public:
  // Adds no event by itself.
  PelmorStateBloc();

 private:
  // One body for all three events: a fetched state replaces the current one; a failed fetch changes nothing.
  QCoro::Task<> _fetch();
  static QCoro::Task<std::optional<pelmor_connection::PelmorStateModel>> _getPelmorState();
};

}  // namespace wd_desktop
