/*
 * Holds one search hit as four optional members, one per kind: address, document, project and
 * serviced object. Nothing in the struct requires exactly one to be set, so a value may carry none
 * or several. Callers must check each member; for example, a value with only document set has
 * address, project and servicedObject empty.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/search_address_model.h"
#include "wd_api_v0/model/search_document_model.h"
#include "wd_api_v0/model/search_project_model.h"
#include "wd_api_v0/model/search_serviced_object_model.h"

namespace wd_api_v0 {

struct SearchModelValue {
  std::optional<SearchAddressModel> address;
  std::optional<SearchDocumentModel> document;
  std::optional<SearchProjectModel> project;
  std::optional<SearchServicedObjectModel> servicedObject;

  static constexpr std::string_view className = "SearchModelValue";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("address", &SearchModelValue::address),
                      fm::optional("document", &SearchModelValue::document),
                      fm::optional("project", &SearchModelValue::project),
                      fm::optional("servicedObject", &SearchModelValue::servicedObject)};
  }

  WD_MODEL_OPERATIONS(SearchModelValue)
};

}  // namespace wd_api_v0
