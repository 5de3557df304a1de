#pragma once
// The reading, writing, hashing and printing rules of the v0 models. Include only in model .cpp files.

#include <string>

#include "foundation/errors.h"
#include "foundation/rest/api_model_rules.h"
#include "wd_api_v0/api.h"

namespace wd_api_v0 {

struct V0Rules : foundation::rest::ApiModelRules<V0Rules> {
  using Base = foundation::rest::ApiModelRules<V0Rules>;

  // As the shared rules, except that a required number takes only a JSON number, unchanged: numeric text
  // or any other type is a TypeError (missing or null stays a missing value).
  template <class T>
  static std::optional<T> read(const Json* value, const FieldInfo& field) {
    if constexpr (std::is_same_v<T, foundation::ParsedNumber>) {
      if (field.presence == foundation::model::Presence::required && value && !value->is_null() &&
          !value->is_number()) {
        throw foundation::TypeError(std::string(field.key) + ": expected a number, got " +
                                    value->type_name());
      }
    }
    return Base::read<T>(value, field);
  }
};

}  // namespace wd_api_v0

#define WD_V0_MODEL(ClassName) WD_MODEL_DEFINE(::wd_api_v0::V0Rules, ClassName)
