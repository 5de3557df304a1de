/*
 * The field check of the company accessor, pairing CompanyField with its converters getFieldV0 and
 * getFieldV1.
 */
#include "pelmor_connection/data_accessor/resource_accessors/companies_data_accessor.h"

#include "pelmor_connection/data_accessor/rights/rights_reader.h"

namespace pelmor_connection {

void CompaniesDataAccessor::checkRights() {
  // Only construction counts; the reader is dropped at scope end.
  [[maybe_unused]] const RightsReader<CompanyField> rightsReader(CompanyFieldConverter::getFieldV0,
                                                                 CompanyFieldConverter::getFieldV1);
}

}  // namespace pelmor_connection
