#pragma once
// Who is signed in, persisted across runs. At construction the stored refresh token goes to the
// SorvaneApiClient of the service locator (which must be registered first), and the company-pick holder
// is asked to verify the stored company. The log-out clears the tokens, sets API v0 and resets the host
// version held by the VersionCubit of the service locator.

#include <functional>
#include <memory>
#include <string_view>

#include "foundation/state_holder.h"
#include "vidarivoz/firm_pick/firm_pick_event.h"
#include "vidarivoz/login/i_log_in_service.h"
#include "vidarivoz/login/log_in_event.h"
#include "vidarivoz/login/log_in_state.h"

namespace vidarivoz {

// Adds an event to the company-pick holder.
using FirmPickSender = std::function<void(FirmPickEvent event)>;

class LogInBloc : public foundation::Bloc<LogInEvent, LogInState> {
 public:
  static constexpr std::string_view storageKey = "LogInBloc";

  // Restores the record, registers the handlers, copies the refresh token ("" for none) into the
  // SorvaneApiClient of the service locator and adds afterHydrate(). Throws foundation::StateError when no
  // client is registered. An empty sendToFirmPick adds to the FirmPickBloc of the service locator.
  LogInBloc(std::shared_ptr<foundation::StateStore> store, std::shared_ptr<ILogInService> service,
            FirmPickSender sendToFirmPick = {});

  static foundation::Json toJson(const LogInState& state);
  // The whole record; the initial state when it cannot be read (the failure goes to the crash reporter).
  static LogInState fromJson(const foundation::Json& record);

 private:
  void _onLogOut(LogOut event);
  void _onAfterHydrate(AfterHydrate event);
  void _onVerifyFirmFinished(VerifyFirmFinished event);
  void _sendToFirmPick(FirmPickEvent event);

  std::shared_ptr<ILogInService> _service;
  FirmPickSender _firmPickSender;
};

}  // namespace vidarivoz
