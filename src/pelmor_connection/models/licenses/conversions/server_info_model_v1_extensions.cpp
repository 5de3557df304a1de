/*
 * Copies v1 server info into the app record. pelmorVersion is kept as it is, and each supported
 * API entry is reduced to its apiUrl string.
 */
#include "pelmor_connection/models/licenses/conversions/server_info_model_v1_extensions.h"

#include <optional>
#include <string>
#include <vector>

namespace pelmor_connection {

ServerInfoModel ExtendedAppModel::toAppModel(const wd_api_v1::ServerInfoModel& source) {
  std::optional<std::vector<std::string>> supportedApis;
  // emplace runs only when there is at least one entry. For example, two entries give a list of
  // two strings in source order, with duplicates kept.
  if (!source.supportedApis.empty()) {
    supportedApis.emplace();
    supportedApis->reserve(source.supportedApis.size());
    for (const auto& api : source.supportedApis) supportedApis->push_back(api.apiUrl);
  }
  return ServerInfoModel({.pelmorVersion = source.pelmorVersion, .supportedApis = std::move(supportedApis)});
}

}  // namespace pelmor_connection
