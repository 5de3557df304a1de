/*
 * Registers the serviced-object models with the registry: appointments, history entries, billing
 * and delivery addresses, employees, info sets and measurements, and then the object and list
 * models.
 */
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/model_registry.h"
#include "wd_api_v1/model/serviced_object_list_model.h"

namespace wd_api_v1 {

void registerServicedObjectModels(TypeRegistry& registry) {
  registry.addModel<ServiceAppointmentModel>();
  registry.addModel<ServiceAppointmentModelAppointment>();
  registry.addModel<ServicedObjectHistoryModel>();
  registry.addModel<ServicedObjectHistoryModelHistoryEntry>();
  registry.addModel<ServicedObjectModelBillingAddress>();
  registry.addModel<ServicedObjectModelDeliveryAddress>();
  registry.addModel<ServicedObjectModelEmployee>();
  registry.addModel<ServicedObjectModelEmployees>();
  registry.addModel<ServicedObjectModelInfoSet>();
  registry.addModel<ServicedObjectModelMeasurement>();
  registry.addModel<ServicedObjectModelMeasurementNames>();
  registry.addModel<ServicedObjectModelMeasurements>();
  // The list model and its element type ServicedObjectModel are added last, after the nested types
  // they contain.
  registry.addModel<ServicedObjectListModel>();
  registry.addModel<ServicedObjectModel>();
}

}  // namespace wd_api_v1
