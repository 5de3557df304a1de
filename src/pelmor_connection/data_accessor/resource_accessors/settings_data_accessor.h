/*
 * Declares a settings accessor that adds nothing to its base: a server handler and the not-used
 * local handler.
 */
#pragma once

#include "pelmor_connection/data_accessor/data_accessor.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_settings_handler.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

class SettingsDataAccessor : public DataAccessor<LocalDatabaseNotUsedHandler, ApiSettingsHandler> {
};

}  // namespace pelmor_connection
