/*
 * Describes one register inside a document folder: its name, the document type it holds and a
 * default printout scheme name. The document type uses its own five-value enum, which enumTable
 * maps to JSON strings and an EnumTypeTransformer alias wraps.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v1 {

// Differs from DocumentModelDocumentTypeEnum: incomingDocument replaces incomingInvoice and
// incomingCredit. A static_cast between the two enums would therefore mismatch values; for
// example, outgoingInvoice is 1 in the other enum and 0 here.
enum class DocumentsSettingsModelFolderRegisterDocumentTypeEnum { outgoingInvoice, outgoingCredit, incomingDocument, serviceDocument, other };

// The unnamed parameter means this overload is chosen by type only.
constexpr auto enumTable(DocumentsSettingsModelFolderRegisterDocumentTypeEnum) {
  using E = DocumentsSettingsModelFolderRegisterDocumentTypeEnum;
  // The count of 5 matches the five pairs listed; both must change together.
  return foundation::model::EnumTable<E, 5>{"DocumentsSettingsModelFolderRegisterDocumentTypeEnum", {{
      {E::outgoingInvoice, "outgoingInvoice"},
      {E::outgoingCredit, "outgoingCredit"},
      {E::incomingDocument, "incomingDocument"},
      {E::serviceDocument, "serviceDocument"},
      {E::other, "other"},
  }}};
}

using DocumentsSettingsModelFolderRegisterDocumentTypeEnumTypeTransformer = foundation::model::EnumTypeTransformer<DocumentsSettingsModelFolderRegisterDocumentTypeEnum>;

struct DocumentsSettingsModelFolderRegister {
  std::optional<std::string> name;
  std::optional<DocumentsSettingsModelFolderRegisterDocumentTypeEnum> documentType;
  // A name string only; nothing here checks it against the available schemes.
  std::optional<std::string> defaultPrintoutSchemeName;

  static constexpr std::string_view className = "DocumentsSettingsModelFolderRegister";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("name", &DocumentsSettingsModelFolderRegister::name),
        fm::optional("documentType", &DocumentsSettingsModelFolderRegister::documentType),
        fm::optional("defaultPrintoutSchemeName", &DocumentsSettingsModelFolderRegister::defaultPrintoutSchemeName)};
  }

  WD_MODEL_OPERATIONS(DocumentsSettingsModelFolderRegister)
};

}  // namespace wd_api_v1
