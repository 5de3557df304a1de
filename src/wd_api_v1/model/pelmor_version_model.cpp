/*
 * Expands WD_V1_MODEL for PelmorVersionModel with the macro from model_rules.h.
 */
#include "wd_api_v1/model/pelmor_version_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(PelmorVersionModel)

}  // namespace wd_api_v1
