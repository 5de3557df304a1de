/*
 * Adds twelve serviced-object model types to the given TypeRegistry, with one addModel call each.
 * They cover search results, appointments, history, and the serviced object with its addresses,
 * employees, info set and measurements.
 */
#include "wd_api_v0/deserialize.h"
#include "wd_api_v0/model/model_registry.h"
#include "wd_api_v0/model/search_serviced_object_model.h"
#include "wd_api_v0/model/search_serviced_object_model_appointments.h"
#include "wd_api_v0/model/search_serviced_object_model_delivery_address.h"
#include "wd_api_v0/model/service_appointment_model.h"
#include "wd_api_v0/model/serviced_object_history_model.h"
#include "wd_api_v0/model/serviced_object_model.h"
#include "wd_api_v0/model/serviced_object_model_billing_address.h"
#include "wd_api_v0/model/serviced_object_model_delivery_address.h"
#include "wd_api_v0/model/serviced_object_model_employees.h"
#include "wd_api_v0/model/serviced_object_model_info_set.h"
#include "wd_api_v0/model/serviced_object_model_measurement_names.h"
#include "wd_api_v0/model/serviced_object_model_measurements.h"

namespace wd_api_v0 {

void registerServicedObjectModels(TypeRegistry& registry) {
  // This type is added here rather than in registerSearchModels, even though SearchModelValue
  // holds it, so callers that need search results should call both functions.
  registry.addModel<SearchServicedObjectModel>();
  registry.addModel<SearchServicedObjectModelAppointments>();
  registry.addModel<SearchServicedObjectModelDeliveryAddress>();
  registry.addModel<ServiceAppointmentModel>();
  registry.addModel<ServicedObjectHistoryModel>();
  registry.addModel<ServicedObjectModel>();
  registry.addModel<ServicedObjectModelBillingAddress>();
  registry.addModel<ServicedObjectModelDeliveryAddress>();
  registry.addModel<ServicedObjectModelEmployees>();
  registry.addModel<ServicedObjectModelInfoSet>();
  registry.addModel<ServicedObjectModelMeasurementNames>();
  registry.addModel<ServicedObjectModelMeasurements>();
}

}  // namespace wd_api_v0
