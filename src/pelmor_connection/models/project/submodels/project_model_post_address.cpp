/*
 * Out-of-line record definitions for ProjectModelPostAddress, built from the shared rules in
 * app_model_rules.h.
 */
#include "pelmor_connection/models/project/submodels/project_model_post_address.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(ProjectModelPostAddress)

}  // namespace pelmor_connection
