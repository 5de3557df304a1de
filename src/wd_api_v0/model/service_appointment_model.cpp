/*
 * Expands WD_V0_MODEL for ServiceAppointmentModel with the rules from model_rules.h.
 */
#include "wd_api_v0/model/service_appointment_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ServiceAppointmentModel)

}  // namespace wd_api_v0
