#pragma once

#include "pelmor_connection/data_accessor/data_accessor.h"
#include "pelmor_connection/models/item/enums/item_field_enum.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_items_handler.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

class ItemsDataAccessor : public DataAccessor<LocalDatabaseItemsHandler, ApiItemsHandler> {
 public:
  // Builds the rights reader of ItemField (and drops it): fails when the definitions do not fit the fields.
  static void checkRights();
};

}  // namespace pelmor_connection
