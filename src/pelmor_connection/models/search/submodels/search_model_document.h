/*
 * Holds one document hit of a search as eleven optional fields set once from Fields and read
 * through const accessors. Both the app-side and v1 converters fill it; the v1 path takes regard
 * from subject and the app path takes key from the document number.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/document/enums/document_type_enum_type_converter.h"

namespace pelmor_connection {

// A document hit of a search.
class SearchModelDocument {
 public:
  struct Fields {
    std::optional<std::string> key;
    std::optional<foundation::DateTime> date;
    // v1 texts reach this app enum through DocumentTypeConverter.
    std::optional<DocumentType> documentType;
    std::optional<std::string> externalDocumentNumber;
    // totalValue is a double, and currency is a separate text; nothing here ties the two together.
    std::optional<double> totalValue;
    std::optional<std::string> currency;
    // status stays plain text here, unlike the project hit's ProjectStatus enum.
    std::optional<std::string> status;
    // Both converters copy this text unchanged from the source's project field.
    std::optional<std::string> project;
    std::optional<std::string> regard;
    std::optional<std::string> heading;
    // Only the first line of a post address is kept, so a hit holds no full address.
    std::optional<std::string> postAddressLine1;

    static constexpr std::string_view className = "SearchModelDocument";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      // Each wire name equals its member name; keep this table and the member list in step when
      // adding a field.
      return std::tuple{fm::optional("key", &Fields::key),
                        fm::optional("date", &Fields::date),
                        fm::optional("documentType", &Fields::documentType),
                        fm::optional("externalDocumentNumber", &Fields::externalDocumentNumber),
                        fm::optional("totalValue", &Fields::totalValue),
                        fm::optional("currency", &Fields::currency),
                        fm::optional("status", &Fields::status),
                        fm::optional("project", &Fields::project),
                        fm::optional("regard", &Fields::regard),
                        fm::optional("heading", &Fields::heading),
                        fm::optional("postAddressLine1", &Fields::postAddressLine1)};
    }
  };

  explicit SearchModelDocument(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& key() const { return _fields.key; }
  const std::optional<foundation::DateTime>& date() const { return _fields.date; }
  const std::optional<DocumentType>& documentType() const { return _fields.documentType; }
  const std::optional<std::string>& externalDocumentNumber() const { return _fields.externalDocumentNumber; }
  const std::optional<double>& totalValue() const { return _fields.totalValue; }
  const std::optional<std::string>& currency() const { return _fields.currency; }
  const std::optional<std::string>& status() const { return _fields.status; }
  const std::optional<std::string>& project() const { return _fields.project; }
  const std::optional<std::string>& regard() const { return _fields.regard; }
  const std::optional<std::string>& heading() const { return _fields.heading; }
  const std::optional<std::string>& postAddressLine1() const { return _fields.postAddressLine1; }

  WD_APP_RECORD_OPERATIONS(SearchModelDocument)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
