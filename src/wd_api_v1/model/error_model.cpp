/*
 * Expands WD_V1_MODEL for ErrorModel, the type declared in the included header.
 */
#include "wd_api_v1/model/error_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ErrorModel)

}  // namespace wd_api_v1
