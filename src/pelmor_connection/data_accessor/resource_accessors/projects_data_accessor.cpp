/*
 * Checks that both API definitions fit the project field enumeration.
 */
#include "pelmor_connection/data_accessor/resource_accessors/projects_data_accessor.h"

#include "pelmor_connection/data_accessor/rights/rights_reader.h"

namespace pelmor_connection {

void ProjectsDataAccessor::checkRights() {
  // A field path without an enum value throws RightsDefinitionError from this constructor.
  [[maybe_unused]] const RightsReader<ProjectField> rightsReader(ProjectFieldConverter::getFieldV0,
                                                                 ProjectFieldConverter::getFieldV1);
}

}  // namespace pelmor_connection
