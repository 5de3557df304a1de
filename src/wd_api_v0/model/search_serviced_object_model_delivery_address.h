/*
 * Declares the short delivery address nested in a serviced-object search result: three optional
 * strings, each listed in the field table under the same quoted name.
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

// It holds fewer members than ServicedObjectModelDeliveryAddress, and the two are separate structs
// that nothing here converts between.
struct SearchServicedObjectModelDeliveryAddress {
  std::optional<std::string> name;
  std::optional<std::string> line1;
  std::optional<std::string> zipCodeAndCity;

  static constexpr std::string_view className = "SearchServicedObjectModelDeliveryAddress";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("name", &SearchServicedObjectModelDeliveryAddress::name),
        fm::optional("line1", &SearchServicedObjectModelDeliveryAddress::line1),
        fm::optional("zipCodeAndCity", &SearchServicedObjectModelDeliveryAddress::zipCodeAndCity)};
  }

  WD_MODEL_OPERATIONS(SearchServicedObjectModelDeliveryAddress)
};

}  // namespace wd_api_v0
