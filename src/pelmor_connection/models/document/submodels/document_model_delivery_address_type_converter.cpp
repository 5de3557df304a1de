/*
 * Decodes the offline delivery_address column. offlineColumnText filters the raw value first, and
 * only a remaining text is parsed into a DocumentModelDeliveryAddress.
 */
#include "pelmor_connection/models/document/submodels/document_model_delivery_address_type_converter.h"

#include "pelmor_connection/models/offline_column.h"

namespace pelmor_connection {

std::optional<DocumentModelDeliveryAddress> DocumentModelDeliveryAddressConverter::fromSql(
    std::optional<std::string_view> stored) const {
  const auto text = offlineColumnText(stored);
  if (!text) return std::nullopt;
  return offlineColumnRecord<DocumentModelDeliveryAddress>(*text);
}

}  // namespace pelmor_connection
