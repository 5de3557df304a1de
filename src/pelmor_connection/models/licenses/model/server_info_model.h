/*
 * Holds the server's version text and its list of supported API URLs, both optional, as a record
 * whose Fields struct is also its field table. Accessors return references into the stored Fields.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// What the server reports for a licence number.
class ServerInfoModel {
 public:
  struct Fields {
    std::optional<std::string> pelmorVersion;
    // After the v1 conversion this list is either absent or non-empty, never an engaged empty
    // list.
    std::optional<std::vector<std::string>> supportedApis;

    static constexpr std::string_view className = "ServerInfoModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("pelmorVersion", &Fields::pelmorVersion),
                        fm::optional("supportedApis", &Fields::supportedApis)};
    }
  };

  explicit ServerInfoModel(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& pelmorVersion() const { return _fields.pelmorVersion; }
  const std::optional<std::vector<std::string>>& supportedApis() const { return _fields.supportedApis; }

  WD_APP_RECORD_OPERATIONS(ServerInfoModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
