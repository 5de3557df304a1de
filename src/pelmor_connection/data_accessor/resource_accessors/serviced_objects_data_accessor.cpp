/*
 * Checks that both API definitions fit the serviced-object field enumeration.
 */
#include "pelmor_connection/data_accessor/resource_accessors/serviced_objects_data_accessor.h"

#include "pelmor_connection/data_accessor/rights/rights_reader.h"

namespace pelmor_connection {

void ServicedObjectsDataAccessor::checkRights() {
  // A field path without an enum value throws RightsDefinitionError from this constructor.
  [[maybe_unused]] const RightsReader<ServicedObjectField> rightsReader(
      ServicedObjectFieldConverter::getFieldV0, ServicedObjectFieldConverter::getFieldV1);
}

}  // namespace pelmor_connection
