#pragma once

#include <QCoroTask>
#include <string>
#include <vector>

#include "pelmor_connection/data_accessor/data_accessor.h"
#include "pelmor_connection/models/document/enums/document_field_enum.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_documents_handler.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_documents_handler.h"

namespace pelmor_connection {

class DocumentsDataAccessor : public DataAccessor<LocalDatabaseDocumentsHandler, ApiDocumentsHandler> {
 public:
  // Builds the rights reader of DocumentField (and drops it): fails when the definitions do not fit the
  // fields.
  static void checkRights();
  // From the company's local database when the device is off the desktop and the registered (real)
  // connectivity service last reported "none"; otherwise from the server.
  QCoro::Task<DocumentCountedListModel> getDocuments(std::string company,
                                                     std::vector<DocumentSort> sort) const;
};

}  // namespace pelmor_connection
