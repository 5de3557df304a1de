/*
 * Out-of-line record definitions for ProjectModel, built from the shared rules in
 * app_model_rules.h.
 */
#include "pelmor_connection/models/project/model/project_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(ProjectModel)

}  // namespace pelmor_connection
