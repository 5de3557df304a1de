#pragma once
// The customer's contract details, fetched once per run from the server. A lazy singleton of the service
// locator: whoever looks it up first creates it, and creating it starts the fetch.

#include <functional>
#include <optional>
#include <string>

#include <QCoroTask>

#include "foundation/state_holder.h"
#include "wd_desktop/login_page/contract_details_bloc/contract_details_event.h"
#include "wd_desktop/login_page/contract_details_bloc/contract_details_state.h"

namespace wd_desktop {

class ContractDetailsBloc : public foundation::Bloc<ContractDetailsEvent, ContractDetailsState> {
 public:
  using WindowTitleSetter = std::function<void(const std::string& title)>;

  // Sets the host version to 2023.52 and fetches the contract details; their product becomes the title of
  // the application's window.
  ContractDetailsBloc();
  // The same with another receiver of the product text.
  explicit ContractDetailsBloc(WindowTitleSetter setWindowTitle);

  // The licence number of the contract details; "" while there are none.
  std::string licenseNumber() const;

  // The title of the window mounted under the global navigator key; nothing without one.
  static void setApplicationWindowTitle(const std::string& title);

 private:
  QCoro::Task<> _onGetContractDetails(GetContractDetails event);
  static QCoro::Task<std::optional<pelmor_connection::ContractDetailsModel>> _getContractDetails();

  WindowTitleSetter _setWindowTitle;
};

}  // namespace wd_desktop
