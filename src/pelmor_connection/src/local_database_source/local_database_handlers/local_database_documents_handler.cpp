/*
 * Serves a document list from the company's offline database. getDocuments builds a filter with no
 * input given, an ORDER BY from the sort members and a limited SELECT. It reads each row with
 * DbDocumentsTable::readRow, counts the whole table, then trims each document to the default
 * fields. The filter helpers return SQL text with parameters in placeholder order, which fixes the
 * bind order. Any std::exception from opening, reading or counting is logged through the
 * registered SorvaneApiClient and replaced by IApiException::localDatabase().
 */
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_documents_handler.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <exception>
#include <stdexcept>

#include "foundation/errors.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/i_api_exception.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"

namespace pelmor_connection {

SqlTerm LocalDatabaseDocumentsHandler::_isContainingSearchedPhrase(const DbDocumentsTable&,
                                                                    const std::string& phrase) {
  std::vector<SqlTerm> terms;
  // Each listed column becomes a LIKE term, and a match in any one selects the row. With the
  // default empty phrase the pattern is "%%", which matches every non-NULL text in those columns.
  for (const char* column : {"document_number", "address_name", "project", "status", "folder", "register", "editor",
                             "heading", "regard", "keyword", "external_document_number", "note", "service_object",
                             "service_info"}) {
    terms.push_back(containsText(column, phrase));
  }
  return SqlTerm::any(terms);
}

std::vector<SqlOrder> LocalDatabaseDocumentsHandler::_documentSortingFunctionList(
    const std::vector<DocumentSort>& sort) {
  std::vector<SqlOrder> order;
  // Sort members become ORDER BY keys in the given order, so the first member orders first and
  // later ones only break ties; a repeated member adds a repeated key.
  for (const auto member : sort) {
    switch (member) {
      case DocumentSort::keyAsc: order.push_back({"document_number", false}); break;
      case DocumentSort::keyDsc: order.push_back({"document_number", true}); break;
      case DocumentSort::dateAsc: order.push_back({"date", false}); break;
      case DocumentSort::dateDsc: order.push_back({"date", true}); break;
      case DocumentSort::projectAsc: order.push_back({"project", false}); break;
      case DocumentSort::projectDsc: order.push_back({"project", true}); break;
      case DocumentSort::addressNameAsc: order.push_back({"address_name", false}); break;
      case DocumentSort::addressNameDsc: order.push_back({"address_name", true}); break;
      case DocumentSort::editorAsc: order.push_back({"editor", false}); break;
      case DocumentSort::editorDsc: order.push_back({"editor", true}); break;
      case DocumentSort::keywordAsc: order.push_back({"keyword", false}); break;
      case DocumentSort::keywordDsc: order.push_back({"keyword", true}); break;
      case DocumentSort::serviceDateTimeAsc: order.push_back({"service_date_time", false}); break;
      case DocumentSort::serviceDateTimeDsc: order.push_back({"service_date_time", true}); break;
      case DocumentSort::lastChangeDateTimeAsc: order.push_back({"last_change_date_time", false}); break;
      case DocumentSort::lastChangeDateTimeDsc: order.push_back({"last_change_date_time", true}); break;
    }
  }
  return order;
}

SqlTerm LocalDatabaseDocumentsHandler::_documentFilter(const DbDocumentsTable& table) {
  // Terms are ANDed and their parameters concatenated in this order. A term built from an absent
  // value becomes _anyValue and adds no parameter.
  return SqlTerm::all({
      _isContainingSearchedPhrase(table),
      isEqualStringValue("date"),
      isInStringSet("document_type", std::nullopt),  // DocumentTypeConverter::getSetString() gives none
      isInStringSet("work_order_state", std::nullopt),
      isEqualStringValue("project"),
      isEqualStringValue("address_name"),
      isEqualStringValue("editor"),
      isContainingStringValue("service_employees", std::nullopt),
      isEqualStringValue("keyword"),
      isEqualStringValue("service_date_time"),
      isEqualStringValue("last_change_date_time"),
  });
}

QCoro::Task<DocumentCountedListModel> LocalDatabaseDocumentsHandler::getDocuments(std::string company,
                                                                                  std::vector<DocumentSort> sort) {
  // Whatever validateLimit returns is bound as LIMIT with OFFSET 0, so only the first page is
  // read.
  const int limit = validateLimit();
  std::vector<DocumentModel> rows;
  int64_t total = 0;
  bool failed = false;
  try {
    auto& database = getLocalDatabase(company);
    const auto& table = database.dbDocuments();
    const SqlTerm filter = _documentFilter(table);
    // The final true asks selectStatement for the trailing "LIMIT ? OFFSET ?".
    SQLite::Statement select(database.database(),
                             selectStatement(table, filter, _documentSortingFunctionList(sort), true));
    filter.bind(select);
    // LIMIT and OFFSET follow the filter's placeholders. If the filter holds 14 parameters, those
    // bind ?1 to ?14, LIMIT binds ?15 and OFFSET binds ?16.
    const int next = static_cast<int>(filter.parameters.size()) + 1;
    select.bind(next, limit);
    select.bind(next + 1, 0);
    while (select.executeStep()) rows.push_back(table.readRow(select));
    // The count covers every row, not only the filtered ones, so totalCount can exceed count.
    total = co_await getTotalCount(database, table);
  } catch (const std::exception& error) {
    // The flag carries the failure past the catch block, so the exception is raised only after
    // logging. A log entry is written only when the client has an onErrorLog callback set.
    failed = true;
    const auto client = foundation::ServiceLocator::instance().get<SorvaneApiClient>();
    if (client->onErrorLog) {
      client->onErrorLog(error, std::nullopt, "getDocuments company:" + company + " exception when reading from db");
    }
  }
  if (failed) throw IApiException::localDatabase();
  // Trimming runs after the database work, so an error here is not logged by this method and
  // propagates unchanged.
  auto documents = _handleFieldsParameter(rows);
  // count is the number of documents returned, never more than the limit.
  const auto count = static_cast<int64_t>(documents.size());
  co_return DocumentCountedListModel({.documents = std::move(documents), .count = count, .totalCount = total});
}

std::vector<DocumentModel> LocalDatabaseDocumentsHandler::_handleFieldsParameter(
    const std::vector<DocumentModel>& rows) {
  // The same default field list is applied to every row.
  const auto fields = DocumentFieldConverter::getDefaultEnumFields();
  std::vector<DocumentModel> documents;
  documents.reserve(rows.size());
  for (const auto& row : rows) documents.push_back(_filterDocumentModel(fields, row));
  return documents;
}

DocumentModel LocalDatabaseDocumentsHandler::_filterDocumentModel(const std::vector<DocumentField>& fields,
                                                                  const DocumentModel& row) {
  // Starts from the document number and type, which every result keeps, and copies other members
  // in through copyWith, one field at a time.
  DocumentModel result(DocumentModel::Fields{.documentNumber = row.documentNumber(),
                                             .documentType = row.documentType()});
  using F = DocumentField;
  for (const auto field : fields) {
    DocumentModel::Changes c;
    switch (field) {
      case F::key:
      case F::documentType:
      case F::deliveryAddressAddressKey:
      case F::deliveryAddressEmail:
        // Here continue moves to the next field without a copyWith. key and documentType are
        // already set, and the two delivery-address fields listed add nothing.
        continue;
      case F::date: c.date = row.date(); break;
      case F::postAddressAddressKey:
      case F::postAddressLine1:
      case F::postAddressLine2:
      case F::postAddressLine3:
      case F::postAddressStreet:
      case F::postAddressZipCodeAndCity:
      case F::postAddressPhone:
      case F::postAddressFax:
      case F::postAddressEmail:
      case F::postAddressMobilePhone:
      // Any of these fields copies the whole postAddress; when several of them are listed, the
      // same value is copied again and the result is unchanged.
      case F::postAddressPrivatePhone: c.postAddress = row.postAddress(); break;
      case F::deliveryAddressLine1:
      case F::deliveryAddressLine2:
      case F::deliveryAddressLine3:
      case F::deliveryAddressStreet:
      case F::deliveryAddressZipCodeAndCity:
      case F::deliveryAddressPhone:
      case F::deliveryAddressMobilePhone:
      case F::deliveryAddressPrivatePhone: c.deliveryAddress = row.deliveryAddress(); break;
      case F::project: c.project = row.project(); break;
      case F::status: c.status = row.status(); break;
      case F::totalValue: c.totalValue = row.totalValue(); break;
      case F::currency: c.currency = row.currency(); break;
      case F::folder: c.folder = row.folder(); break;
      case F::register_: c.register_ = row.register_(); break;
      case F::editor: c.editor = row.editor(); break;
      case F::creatorEmployeeKey: c.creatorEmployeeKey = row.creatorEmployeeKey(); break;
      // subject is carried by the regard member.
      case F::subject: c.regard = row.regard(); break;
      case F::heading: c.heading = row.heading(); break;
      case F::keyword: c.keyword = row.keyword(); break;
      case F::externalDocumentNumber: c.externalDocumentNumber = row.externalDocumentNumber(); break;
      case F::lastChangeDateTime: c.lastChangeDateTime = row.lastChangeDateTime(); break;
      case F::note: c.note = row.note(); break;
      case F::paymentDate: c.paymentDate = row.paymentDate(); break;
      case F::alreadyPaid: c.alreadyPaid = row.alreadyPaid(); break;
      case F::quickPaymentDate: c.quickPaymentDate = row.quickPaymentDate(); break;
      case F::quickPaymentDiscount: c.quickPaymentDiscount = row.quickPaymentDiscount(); break;
      case F::usedQuickPaymentValue: c.usedQuickPaymentValue = row.usedQuickPaymentValue(); break;
      case F::servicedObjectKey: c.serviceObject = row.serviceObject(); break;
      case F::serviceDate: c.serviceDate = row.serviceDate(); break;
      case F::serviceTime: c.serviceTime = row.serviceTime(); break;
      case F::serviceDateTime: c.serviceDateTime = row.serviceDateTime(); break;
      case F::serviceDuration: c.serviceDuration = row.serviceDuration(); break;
      case F::serviceInfo: c.serviceInfo = row.serviceInfo(); break;
      case F::serviceAppointmentName: c.serviceAppointmentName = row.serviceAppointmentName(); break;
      case F::workOrderState: c.workOrderState = row.workOrderState(); break;
      case F::fitterEmployeeKey:
      case F::fitterLeader:
      // Each fitter field copies the whole serviceEmployees list.
      case F::fitterRealizationState: c.serviceEmployees = row.serviceEmployees(); break;
    }
    // result is replaced once per field, with c holding only the member set in this pass.
    result = result.copyWith(std::move(c));
  }
  return result;
}

}  // namespace pelmor_connection
