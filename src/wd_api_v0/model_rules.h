#pragma once
// The reading, writing, hashing and printing rules of the v0 models. Include only in model .cpp files.

#include "foundation/rest/api_model_rules.h"
#include "wd_api_v0/api.h"

namespace wd_api_v0 {

struct V0Rules : foundation::rest::ApiModelRules<V0Rules> {
  // A date travels as the calendar date of its instant in UTC.
  static foundation::DateTime dateToWrite(const foundation::DateTime& value) { return value.toUtc(); }
};

}  // namespace wd_api_v0

#define WD_V0_MODEL(ClassName) WD_MODEL_DEFINE(::wd_api_v0::V0Rules, ClassName)
