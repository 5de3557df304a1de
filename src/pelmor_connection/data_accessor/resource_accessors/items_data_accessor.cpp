/*
 * Checks that both API definitions fit the item field enumeration.
 */
#include "pelmor_connection/data_accessor/resource_accessors/items_data_accessor.h"

#include "pelmor_connection/data_accessor/rights/rights_reader.h"

namespace pelmor_connection {

void ItemsDataAccessor::checkRights() {
  // A field path without an enum value throws RightsDefinitionError from this constructor.
  [[maybe_unused]] const RightsReader<ItemField> rightsReader(ItemFieldConverter::getFieldV0,
                                                              ItemFieldConverter::getFieldV1);
}

}  // namespace pelmor_connection
