#pragma once
// The customer's contract details, fetched from the server when the holder is created. A lazy singleton of
// the service locator: whoever looks it up first creates it, and creating it starts the fetch. While the
// fetch has not succeeded and the login page is shown, they are asked for again after each failure.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QCoroTask>

#include "foundation/clock.h"
#include "foundation/state_holder.h"
#include "wd_desktop/login_page/contract_details_bloc/contract_details_event.h"
#include "wd_desktop/login_page/contract_details_bloc/contract_details_state.h"
#include "wd_desktop/login_page/sign_in_services.h"

namespace wd_desktop {

// When the contract details are asked for again after a failure.
struct ContractDetailsRetry {
  std::shared_ptr<foundation::Clock> clock;  // empty: the system clock
  std::chrono::milliseconds delay = kLoginDataRetryDelay;
  // Whether to go on asking; empty: while a login page is open.
  std::function<bool()> keepAsking;
};

class ContractDetailsBloc : public foundation::Bloc<ContractDetailsEvent, ContractDetailsState> {
 public:
  using WindowTitleSetter = std::function<void(const std::string& title)>;

  using Retry = ContractDetailsRetry;

  // Sets the host version to 2023.52 and fetches the contract details; their product becomes the title of
  // the application's window.
  ContractDetailsBloc();
  // The same with another receiver of the product text.
  explicit ContractDetailsBloc(WindowTitleSetter setWindowTitle, Retry retry = {});

  // The licence number of the contract details; "" while there are none.
  std::string licenseNumber() const;

  // The title of the window mounted under the global navigator key; nothing without one.
  static void setApplicationWindowTitle(const std::string& title);

 private:
  QCoro::Task<> _onGetContractDetails(GetContractDetails event);
  struct DetailsAnswer {
    std::optional<pelmor_connection::ContractDetailsModel> details;  // nothing when the request failed
    bool unauthorized = false;
  };
  // One request. A failure goes to the failure handler, unless silent; an unauthorised answer always does.
  static QCoro::Task<DetailsAnswer> _getContractDetails(bool silent = false);

  WindowTitleSetter _setWindowTitle;
  Retry _retry;
};

}  // namespace wd_desktop
