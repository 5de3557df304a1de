/*
 * Expands the shared WD_V1_MODEL rules for InformationTextArrayModel from its header.
 */
#include "wd_api_v1/model/information_text_array_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(InformationTextArrayModel)

}  // namespace wd_api_v1
