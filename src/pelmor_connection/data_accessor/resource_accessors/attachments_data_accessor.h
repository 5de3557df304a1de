#pragma once

#include "pelmor_connection/data_accessor/data_accessor.h"
#include "pelmor_connection/models/attachment/enums/attachment_field_enum.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_attachments_handler.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

class AttachmentsDataAccessor : public DataAccessor<LocalDatabaseNotUsedHandler, ApiAttachmentsHandler> {
 public:
  // Builds the rights reader of AttachmentField (and drops it): fails when the definitions do not fit the
  // fields.
  static void checkRights();
};

}  // namespace pelmor_connection
