/*
 * Expands WD_V1_MODEL for PostFittersModelFitter with the macro from model_rules.h.
 */
#include "wd_api_v1/model/post_fitters_model_fitter.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(PostFittersModelFitter)

}  // namespace wd_api_v1
