/*
 * Expands WD_V1_MODEL from model_rules.h for ServiceAppointmentModelAppointment.
 */
#include "wd_api_v1/model/service_appointment_model_appointment.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(ServiceAppointmentModelAppointment)

}  // namespace wd_api_v1
