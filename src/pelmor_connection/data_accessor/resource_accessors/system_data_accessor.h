/*
 * Exposes contract details and state reads, which go to the server only.
 */
#pragma once

#include <QCoroTask>

#include "pelmor_connection/data_accessor/data_accessor.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_system_handler.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

class SystemDataAccessor : public DataAccessor<LocalDatabaseNotUsedHandler, ApiSystemHandler> {
 public:
  // Both reads forward to the API handler without any local fallback.
  QCoro::Task<ContractDetailsModel> getContractDetails() const { return apiHandler.getContractDetails(); }
  QCoro::Task<PelmorStateModel> getPELMORstate() const { return apiHandler.getPELMORstate(); }
};

}  // namespace pelmor_connection
