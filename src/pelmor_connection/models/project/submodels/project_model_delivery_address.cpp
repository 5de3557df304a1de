/*
 * Out-of-line record definitions for ProjectModelDeliveryAddress, built from the shared rules in
 * app_model_rules.h.
 */
#include "pelmor_connection/models/project/submodels/project_model_delivery_address.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(ProjectModelDeliveryAddress)

}  // namespace pelmor_connection
