#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/model_fields.h"

namespace pelmor_connection {

enum class DocumentType {
  incomingInvoice,
  outgoingInvoice,
  incomingCredit,
  outgoingCredit,
  serviceDocument,
  other
};

constexpr auto enumTable(DocumentType) {
  using E = DocumentType;
  return foundation::model::EnumTable<E, 6>{"DocumentType",
                                            {{{E::incomingInvoice, "incomingInvoice"},
                                              {E::outgoingInvoice, "outgoingInvoice"},
                                              {E::incomingCredit, "incomingCredit"},
                                              {E::outgoingCredit, "outgoingCredit"},
                                              {E::serviceDocument, "serviceDocument"},
                                              {E::other, "other"}}}};
}

// Texts of document types: the v0 code letters ("E", "A", "F", "B", "K", "S") and the names, which are also
// the v1 wire texts. Lookups are exact and case-sensitive.
class DocumentTypeConverter {
 public:
  DocumentTypeConverter() = delete;

  // The type whose v0 code letter or name equals the text; nothing for any other text and for nothing.
  static std::optional<DocumentType> getDocumentType(std::optional<std::string_view> text);
  static std::string getString(DocumentType type);
  // The document-type filter of a document list request: no request names types, so always nothing.
  static std::optional<std::string> getSetString();
};

// Column "document_type" of the offline documents table: a v0 code letter or a type name, never SQL NULL.
class DocumentRecordTypeDBConverter {
 public:
  // Throws FormatException for the text "null", the empty text and any text that gives no type.
  DocumentType fromSql(std::string_view stored) const;
};

}  // namespace pelmor_connection
