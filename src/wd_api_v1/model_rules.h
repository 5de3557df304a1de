#pragma once
// The reading, writing, hashing and printing rules of the v1 models. Include only in model .cpp files.

#include "foundation/rest/api_model_rules.h"
#include "wd_api_v1/api.h"

namespace wd_api_v1 {

struct V1Rules : foundation::rest::ApiModelRules<V1Rules> {};

}  // namespace wd_api_v1

#define WD_V1_MODEL(ClassName) WD_MODEL_DEFINE(::wd_api_v1::V1Rules, ClassName)
#define WD_V1_MODEL_WITH_LIST(ClassName) WD_MODEL_DEFINE_WITH_LIST(::wd_api_v1::V1Rules, ClassName)
