#pragma once

#include <QCoroTask>
#include <utility>

#include "pelmor_connection/data_accessor/data_accessor.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_authorization_handler.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

class AuthorizationDataAccessor : public DataAccessor<LocalDatabaseNotUsedHandler, ApiAuthorizationHandler> {
 public:
  // Only on the desktop; elsewhere fails with UnsupportedOperationError and sends nothing.
  QCoro::Task<bool> postVerifyCredentials(PostTokenPasswordModel model) const;
};

}  // namespace pelmor_connection
