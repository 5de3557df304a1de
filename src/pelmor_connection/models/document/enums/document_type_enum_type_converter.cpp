/*
 * Maps document-type texts to DocumentType and back, and reads the offline table's document_type
 * column. getDocumentType tries the six v0 code letters first and falls back to the enum names
 * through enumFromText. getString writes the name. fromSql rejects empty or "null" text, delegates
 * to getDocumentType, and throws when that gives nothing.
 */
#include "pelmor_connection/models/document/enums/document_type_enum_type_converter.h"

#include <array>
#include <string>
#include <utility>

#include "foundation/errors.h"

namespace pelmor_connection {

std::optional<DocumentType> DocumentTypeConverter::getDocumentType(std::optional<std::string_view> text) {
  using E = DocumentType;
  static constexpr std::array<std::pair<std::string_view, E>, 6> v0Codes{{{"E", E::incomingInvoice},
                                                                          {"A", E::outgoingInvoice},
                                                                          {"F", E::incomingCredit},
                                                                          {"B", E::outgoingCredit},
                                                                          {"K", E::serviceDocument},
                                                                          {"S", E::other}}};
  if (!text) return std::nullopt;
  for (const auto& [code, type] : v0Codes) {
    // Letters are checked first, so "A" gives outgoingInvoice at once, while a name such as
    // "other" falls through to enumFromText.
    if (code == *text) return type;
  }
  return foundation::model::enumFromText<DocumentType>(*text);
}

std::string DocumentTypeConverter::getString(DocumentType type) {
  return std::string(foundation::model::wireValue(type));
}

std::optional<std::string> DocumentTypeConverter::getSetString() { return std::nullopt; }

DocumentType DocumentRecordTypeDBConverter::fromSql(std::string_view stored) const {
  // Both cases throw before any lookup, with their own message.
  if (stored.empty() || stored == "null") {
    throw foundation::FormatException("document_type column: no document type stored", std::string(stored));
  }
  const auto type = DocumentTypeConverter::getDocumentType(stored);
  if (!type) {
    throw foundation::FormatException("document_type column: unknown document type", std::string(stored));
  }
  return *type;
}

}  // namespace pelmor_connection
