#pragma once

#include <optional>
#include <string_view>

#include "pelmor_connection/models/document/submodels/document_model_delivery_address.h"

namespace pelmor_connection {

// Column "delivery_address" of the offline documents table: the JSON text of a DocumentModelDeliveryAddress,
// the text "null" or SQL NULL.
class DocumentModelDeliveryAddressConverter {
 public:
  // Nothing for SQL NULL (nothing) and the text "null". Throws FormatException for text that is no JSON,
  // TypeError for JSON of another shape, and what the record reader throws for members it rejects.
  std::optional<DocumentModelDeliveryAddress> fromSql(std::optional<std::string_view> stored) const;
};

}  // namespace pelmor_connection
