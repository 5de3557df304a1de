/*
 * Describes the db_documents table and turns one result row back into a DocumentModel. The column
 * list gives each column a name and an SQL type. readRow reads every column by name through a
 * reader that adds a prefix, so queries that select these columns under a prefix can use the same
 * code. Null values in nullable columns become empty optionals, while the two required texts throw
 * a format error.
 */
#include "pelmor_connection/src/local_database_source/local_database_definitions/tables_definitions/db_documents_table.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include "foundation/errors.h"
#include "pelmor_connection/models/document/submodels/document_model_delivery_address_type_converter.h"
#include "pelmor_connection/models/document/submodels/document_model_post_address_type_converter.h"
#include "pelmor_connection/models/document/submodels/document_model_service_employee_indexed_list_type_converter.h"

namespace pelmor_connection {

const std::string& DbDocumentsTable::sqlName() const {
  // The function-local static is built once, on the first call, and returned by reference, so
  // callers may keep that reference.
  static const std::string name = "db_documents";
  return name;
}

const std::vector<DbColumn>& DbDocumentsTable::columns() const {
  // These names must match the ones readRow reads and the two columns that the version-2 migration
  // adds (folder and creator_employee_key).
  static const std::vector<DbColumn> list = {
      {"document_number", "TEXT", false, "", 32},
      {"date", "INTEGER"},
      {"document_type", "TEXT", false},
      {"address_name", "TEXT"},
      {"delivery_address", "TEXT"},
      {"post_address", "TEXT"},
      {"project", "TEXT"},
      {"status", "TEXT"},
      {"total_value", "REAL"},
      {"currency", "TEXT"},
      {"folder", "TEXT"},
      {"register", "TEXT"},
      {"editor", "TEXT"},
      {"creator_employee_key", "TEXT"},
      {"regard", "TEXT"},
      {"heading", "TEXT"},
      {"keyword", "TEXT"},
      {"external_document_number", "TEXT"},
      {"last_change_date_time", "INTEGER"},
      {"note", "TEXT"},
      {"payment_date", "INTEGER"},
      {"already_paid", "REAL"},
      {"quick_payment_date", "INTEGER"},
      {"quick_payment_discount", "REAL"},
      {"used_quick_payment_value", "REAL"},
      {"service_object", "TEXT"},
      {"service_date", "INTEGER"},
      {"service_time", "REAL"},
      {"service_date_time", "INTEGER"},
      {"service_duration", "REAL"},
      {"service_info", "TEXT"},
      {"service_appointment_name", "TEXT"},
      {"work_order_state", "TEXT"},
      {"service_employees", "TEXT"},
  };
  return list;
}

namespace {

class DocumentRowReader {
 public:
  // Both members are references, so the statement and the prefix must outlive the reader; readRow
  // keeps the reader inside its own call.
  DocumentRowReader(const SQLite::Statement& row, const std::string& prefix) : _row(row), _prefix(prefix) {}

  SQLite::Column column(const char* name) const {
    const std::string full = _prefix + name;
    // getColumnIndex throws for a name that is not in the result; with prefix "d." the name "date"
    // is looked up as "d.date".
    return _row.getColumn(_row.getColumnIndex(full.c_str()));
  }
  std::optional<std::string> text(const char* name) const {
    const auto c = column(name);
    if (c.isNull()) return std::nullopt;
    return c.getString();
  }
  std::string requiredText(const char* name) const {
    const auto c = column(name);
    // A null in document_number or document_type fails the whole row instead of giving a partial
    // model.
    if (c.isNull()) throw foundation::FormatException(std::string("NULL in NOT NULL column ") + name);
    return c.getString();
  }
  std::optional<double> real(const char* name) const {
    const auto c = column(name);
    if (c.isNull()) return std::nullopt;
    return c.getDouble();
  }
  // Whole seconds since the epoch, read back as local time.
  std::optional<foundation::DateTime> dateTime(const char* name) const {
    const auto c = column(name);
    if (c.isNull()) return std::nullopt;
    // Seconds are scaled to milliseconds: a stored value of 60 becomes 60000 ms, one minute after
    // the epoch.
    return foundation::DateTime::fromMillisecondsSinceEpoch(c.getInt64() * 1000, false);
  }

 private:
  const SQLite::Statement& _row;
  const std::string& _prefix;
};

}  // namespace

// Columns are read by name, so their order in the SELECT does not matter, but all 34 must be
// present. Address, work-order-state and service-employee texts go through their converters, which
// receive null columns as empty optionals.
DocumentModel DbDocumentsTable::readRow(const SQLite::Statement& row, const std::string& prefix) const {
  const DocumentRowReader r(row, prefix);
  return DocumentModel(DocumentModel::Fields{
      .documentNumber = r.requiredText("document_number"),
      .date = r.dateTime("date"),
      .documentType = DocumentRecordTypeDBConverter{}.fromSql(r.requiredText("document_type")),
      .addressName = r.text("address_name"),
      .postAddress = DocumentModelPostAddressConverter{}.fromSql(r.text("post_address")),
      .deliveryAddress = DocumentModelDeliveryAddressConverter{}.fromSql(r.text("delivery_address")),
      .project = r.text("project"),
      .status = r.text("status"),
      .totalValue = r.real("total_value"),
      .currency = r.text("currency"),
      .folder = r.text("folder"),
      .register_ = r.text("register"),
      .editor = r.text("editor"),
      .creatorEmployeeKey = r.text("creator_employee_key"),
      .regard = r.text("regard"),
      .heading = r.text("heading"),
      .keyword = r.text("keyword"),
      .externalDocumentNumber = r.text("external_document_number"),
      .lastChangeDateTime = r.dateTime("last_change_date_time"),
      .note = r.text("note"),
      .paymentDate = r.dateTime("payment_date"),
      .alreadyPaid = r.real("already_paid"),
      .quickPaymentDate = r.dateTime("quick_payment_date"),
      .quickPaymentDiscount = r.real("quick_payment_discount"),
      .usedQuickPaymentValue = r.real("used_quick_payment_value"),
      .serviceObject = r.text("service_object"),
      .serviceDate = r.dateTime("service_date"),
      .serviceTime = r.real("service_time"),
      .serviceDateTime = r.dateTime("service_date_time"),
      .serviceDuration = r.real("service_duration"),
      .serviceInfo = r.text("service_info"),
      .serviceAppointmentName = r.text("service_appointment_name"),
      .workOrderState = WorkOrderStateDBConverter{}.fromSql(r.text("work_order_state")),
      .serviceEmployees = DocumentModelServiceEmployeeIndexedListTypeConverter{}.fromSql(r.text("service_employees")),
  });
}

}  // namespace pelmor_connection
