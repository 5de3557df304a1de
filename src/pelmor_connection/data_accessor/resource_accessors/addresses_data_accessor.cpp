/*
 * The field check of the address accessor; it reads rights through the two converters getFieldV0
 * and getFieldV1 of AddressField.
 */
#include "pelmor_connection/data_accessor/resource_accessors/addresses_data_accessor.h"

#include "pelmor_connection/data_accessor/rights/rights_reader.h"

namespace pelmor_connection {

void AddressesDataAccessor::checkRights() {
  // Only the constructor matters; the reader is dropped at scope end, and the attribute keeps the
  // unused local from warning.
  [[maybe_unused]] const RightsReader<AddressField> rightsReader(AddressFieldConverter::getFieldV0,
                                                                 AddressFieldConverter::getFieldV1);
}

}  // namespace pelmor_connection
