/*
 * Checks that the API definitions of both versions fit the employee field enumeration.
 */
#include "pelmor_connection/data_accessor/resource_accessors/employees_data_accessor.h"

#include "pelmor_connection/data_accessor/rights/rights_reader.h"

namespace pelmor_connection {

void EmployeesDataAccessor::checkRights() {
  // A field path without an enum value throws RightsDefinitionError from this constructor.
  [[maybe_unused]] const RightsReader<EmployeeField> rightsReader(EmployeeFieldConverter::getFieldV0,
                                                                  EmployeeFieldConverter::getFieldV1);
}

}  // namespace pelmor_connection
