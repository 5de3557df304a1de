#pragma once
// The licence's companies and the chosen one: fetches the company list through the PelmorConnection of the
// service locator, picks a company and, at start, checks that the remembered company still exists and is
// ready to use; the outcome goes to the LogInBloc.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <QCoroTask>

#include "foundation/clock.h"
#include "foundation/state_holder.h"
#include "vidarivoz/firm_pick/firm_pick_event.h"
#include "vidarivoz/firm_pick/firm_pick_state.h"
#include "vidarivoz/firm_pick/i_firm_pick_service2.h"
#include "vidarivoz/login/log_in_event.h"

namespace vidarivoz {

// Adds an event to the login holder.
using LogInSender = std::function<void(LogInEvent event)>;

class FirmPickBloc : public foundation::Bloc<FirmPickEvent, FirmPickState> {
 public:
  static constexpr std::string_view storageKey = "FirmPickBloc";
  // The pause after a failed company-list request.
  static constexpr std::chrono::milliseconds retryDelay{1000};

  // Restores the record and registers the handlers. No clock: the system clock. An empty sendToLogIn adds
  // to the LogInBloc of the service locator.
  FirmPickBloc(std::shared_ptr<foundation::StateStore> store, std::shared_ptr<IFirmPickService2> service,
               std::shared_ptr<foundation::Clock> clock = nullptr, LogInSender sendToLogIn = {});

  // The 1-based position of the first company whose firmName is the chosen one; the list's length plus
  // 1 when there is none. The host suite takes it as the company number.
  std::size_t getFirmIndex() const;

  static foundation::Json toJson(const FirmPickState& state);
  // The whole record; else only "firm" (a text) with an empty list; else the initial state. Every step
  // that fails goes to the crash reporter.
  static FirmPickState fromJson(const foundation::Json& record);

 private:
  QCoro::Task<> _onGetFirms(GetFirms event);
  void _onPick(Pick event);
  QCoro::Task<> _onVerifyFirm(VerifyFirm event);

  // The companies of the licence, empty without an answer. A failure goes to the failure handler (missing
  // network and bad gateway silently) and is followed by a pause of retryDelay; with makeSureRequestIsDone
  // the request is repeated until an answer or a 401.
  QCoro::Task<std::vector<FirmPickModel>> _getFirmList(bool makeSureRequestIsDone = false);
  void _sendToLogIn(LogInEvent event);

  std::shared_ptr<IFirmPickService2> _service;
  std::shared_ptr<foundation::Clock> _clock;
  LogInSender _logInSender;
};

}  // namespace vidarivoz
