/*
 * The returned vector holds twelve fields, in the order written below; it is built from a braced
 * list each time.
 */
#include "pelmor_connection/models/document/enums/document_field_enum.h"

namespace pelmor_connection {

std::vector<DocumentField> DocumentFieldConverter::getDefaultEnumFields() {
  using F = DocumentField;
  return {F::key,
          F::date,
          F::documentType,
          F::postAddressAddressKey,
          F::postAddressLine1,
          F::project,
          F::status,
          F::totalValue,
          F::currency,
          F::subject,
          F::heading,
          F::keyword};
}

}  // namespace pelmor_connection
