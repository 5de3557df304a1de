/*
 * Expands the shared WD_V1_MODEL rules for InformationTextModel from its header.
 */
#include "wd_api_v1/model/information_text_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(InformationTextModel)

}  // namespace wd_api_v1
