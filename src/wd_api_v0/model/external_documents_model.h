/*
 * Describes one external document: a key, file name, description and document type, plus three
 * optional timestamps for registration, expiry and last change. All seven members are optional. In
 * fieldTable the three DateTime members are chained with asDate(), while the four strings are not.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v0 {

struct ExternalDocumentsModel {
  std::optional<std::string> key;
  std::optional<std::string> fileName;
  std::optional<std::string> description;
  std::optional<std::string> documentType;
  std::optional<foundation::DateTime> registrationDate;
  std::optional<foundation::DateTime> expirationDate;
  // lastChangeDateTime is a DateTime and is chained with asDate() in fieldTable, the same as
  // registrationDate and expirationDate.
  std::optional<foundation::DateTime> lastChangeDateTime;

  static constexpr std::string_view className = "ExternalDocumentsModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("key", &ExternalDocumentsModel::key),
        fm::optional("fileName", &ExternalDocumentsModel::fileName),
        fm::optional("description", &ExternalDocumentsModel::description),
        fm::optional("documentType", &ExternalDocumentsModel::documentType),
        fm::optional("registrationDate", &ExternalDocumentsModel::registrationDate).asDate(),
        fm::optional("expirationDate", &ExternalDocumentsModel::expirationDate).asDate(),
        fm::optional("lastChangeDateTime", &ExternalDocumentsModel::lastChangeDateTime).asDate()};
  }

  WD_MODEL_OPERATIONS(ExternalDocumentsModel)
};

}  // namespace wd_api_v0
