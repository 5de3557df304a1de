#pragma once

#include "pelmor_connection/models/model_enum.h"

namespace pelmor_connection {

// The fields of an attachment, a file stored with a record on the server.
enum class AttachmentField {
  key,
  fileName,
  description,
  documentType,
  registrationDate,
  expirationDate,
  lastChangeDateTime
};

// clang-format off
constexpr auto fieldEnumTable(AttachmentField) {
  using F = AttachmentField;
  return FieldEnumTable<F, 7>{"AttachmentField", Model::attachment, {}, {{
      // value                 name                  v1 path             v0 path
      {F::key,                 "key",                "key",              "key"},
      {F::fileName,            "fileName",           "fileName",         "fileName"},
      {F::description,         "description",        "description",      "description"},
      {F::documentType,        "documentType",       "contentType",      "documentType"},
      {F::registrationDate,    "registrationDate",   "registrationDate", "registrationDate"},
      {F::expirationDate,      "expirationDate",     "expirationDate",   "expirationDate"},
      {F::lastChangeDateTime,  "lastChangeDateTime", "",                 "lastChangeDateTime"},
  }}};
}
// clang-format on
constexpr auto enumTable(AttachmentField field) { return fieldEnumNames(field); }

class AttachmentFieldConverter : public FieldConverter<AttachmentField> {};

}  // namespace pelmor_connection
