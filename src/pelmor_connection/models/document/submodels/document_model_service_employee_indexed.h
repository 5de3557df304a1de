/*
 * Wraps one DocumentModelServiceEmployee with an optional index text. It is the element type of
 * DocumentModel's serviceEmployees list and of the offline service_employees column.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/document/submodels/document_model_service_employee.h"

namespace pelmor_connection {

// One entry of a document's service employees with the server's index text (null when read from v0).
class DocumentModelServiceEmployeeIndexed {
 public:
  struct Fields {
    std::optional<std::string> index;
    // Required, so its accessor hands back a plain reference through operator*, while index stays
    // optional.
    foundation::Required<DocumentModelServiceEmployee> serviceEmployee;

    static constexpr std::string_view className = "DocumentModelServiceEmployeeIndexed";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      // index is listed first but is optional; serviceEmployee is this record's only required key.
      return std::tuple{fm::optional("index", &Fields::index),
                        fm::required("serviceEmployee", &Fields::serviceEmployee)};
    }
  };

  explicit DocumentModelServiceEmployeeIndexed(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& index() const { return _fields.index; }
  const DocumentModelServiceEmployee& serviceEmployee() const { return *_fields.serviceEmployee; }

  WD_APP_RECORD_OPERATIONS(DocumentModelServiceEmployeeIndexed)
  WD_APP_RECORD_READER(DocumentModelServiceEmployeeIndexed)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
