#pragma once
// Answers a document list from the company's offline database in the shape of the server's answer.

#include <string>
#include <vector>

#include "pelmor_connection/models/document/enums/document_field_enum.h"
#include "pelmor_connection/models/document/enums/document_sort_enum.h"
#include "pelmor_connection/models/document/model/document_counted_list_model.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

class LocalDatabaseDocumentsHandler : public LocalDatabaseHandler {
 public:
  // At most 5 documents, ordered by the sort set (first member first), reduced to the default fields, with
  // the row count of the whole table. Any failure is logged and raised as IApiException code 0.
  QCoro::Task<DocumentCountedListModel> getDocuments(std::string company, std::vector<DocumentSort> sort);

  static SqlTerm _isContainingSearchedPhrase(const DbDocumentsTable& table, const std::string& phrase = {});
  static std::vector<SqlOrder> _documentSortingFunctionList(const std::vector<DocumentSort>& sort);
  // The filter of getDocuments with every input "not given".
  static SqlTerm _documentFilter(const DbDocumentsTable& table);
  static std::vector<DocumentModel> _handleFieldsParameter(const std::vector<DocumentModel>& rows);
  static DocumentModel _filterDocumentModel(const std::vector<DocumentField>& fields, const DocumentModel& row);
};

}  // namespace pelmor_connection
