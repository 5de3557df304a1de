/*
 * Describes an attachment's metadata as six optional fields, two of them dates, each mapped onto a
 * JSON key spelled the same way.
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

struct AttachmentModel {
  std::optional<std::string> key;
  std::optional<std::string> fileName;
  std::optional<std::string> description;
  std::optional<std::string> contentType;
  // registrationDate and expirationDate are the only fields in these models marked with asDate()
  // in the field table. The date-time fields elsewhere, such as lastChangeDateTime, are not.
  std::optional<foundation::DateTime> registrationDate;
  std::optional<foundation::DateTime> expirationDate;

  static constexpr std::string_view className = "AttachmentModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("key", &AttachmentModel::key),
        fm::optional("fileName", &AttachmentModel::fileName),
        fm::optional("description", &AttachmentModel::description),
        fm::optional("contentType", &AttachmentModel::contentType),
        fm::optional("registrationDate", &AttachmentModel::registrationDate).asDate(),
        fm::optional("expirationDate", &AttachmentModel::expirationDate).asDate()};
  }

  WD_MODEL_OPERATIONS(AttachmentModel)
};

}  // namespace wd_api_v1
