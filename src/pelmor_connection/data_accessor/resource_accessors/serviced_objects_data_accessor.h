#pragma once

#include "pelmor_connection/data_accessor/data_accessor.h"
#include "pelmor_connection/models/serviced_object/enums/serviced_object_field_enum.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_serviced_objects_handler.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

class ServicedObjectsDataAccessor
    : public DataAccessor<LocalDatabaseNotUsedHandler, ApiServicedObjectsHandler> {
 public:
  // Builds the rights reader of ServicedObjectField (and drops it): fails when the definitions do not fit the
  // fields.
  static void checkRights();
};

}  // namespace pelmor_connection
