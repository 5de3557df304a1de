/*
 * Expands WD_V0_MODEL from model_rules.h for PelmorVersionModel in this source file.
 */
#include "wd_api_v0/model/pelmor_version_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(PelmorVersionModel)

}  // namespace wd_api_v0
