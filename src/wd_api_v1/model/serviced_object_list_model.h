/*
 * Declares a list response of serviced objects: full ServicedObjectModel elements in a vector,
 * plus count and totalCount. fieldTable marks both counts required, unlike the optional fields of
 * the element models. Both counts start at 0 in a default-constructed list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/serviced_object_model.h"

namespace wd_api_v1 {

struct ServicedObjectListModel {
  std::vector<ServicedObjectModel> servicedObjects;
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "ServicedObjectListModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("servicedObjects", &ServicedObjectListModel::servicedObjects),
        fm::required("count", &ServicedObjectListModel::count),
        fm::required("totalCount", &ServicedObjectListModel::totalCount)};
  }

  WD_MODEL_OPERATIONS(ServicedObjectListModel)
};

}  // namespace wd_api_v1
