#pragma once

#include <QCoroTask>

#include "pelmor_connection/models/pelmor_state/model/pelmor_state_model.h"
#include "pelmor_connection/models/system/model/contract_details_model.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_handler.h"

namespace pelmor_connection {

// Always the v1 interface, whatever version is in use.
class ApiSystemHandler : public ApiHandler {
 public:
  QCoro::Task<ContractDetailsModel> getContractDetails() const;
  QCoro::Task<PelmorStateModel> getPELMORstate() const;
};

}  // namespace pelmor_connection
