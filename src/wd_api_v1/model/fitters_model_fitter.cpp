/*
 * Expands WD_V1_MODEL for FittersModelFitter, the type declared in the included header.
 */
#include "wd_api_v1/model/fitters_model_fitter.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(FittersModelFitter)

}  // namespace wd_api_v1
