#pragma once

#include "foundation/model_fields.h"

namespace pelmor_connection {

enum class DocumentType {
  incomingInvoice,
  outgoingInvoice,
  incomingCredit,
  outgoingCredit,
  serviceDocument,
  other
};

constexpr auto enumTable(DocumentType) {
  using E = DocumentType;
  return foundation::model::EnumTable<E, 6>{"DocumentType",
                                            {{{E::incomingInvoice, "incomingInvoice"},
                                              {E::outgoingInvoice, "outgoingInvoice"},
                                              {E::incomingCredit, "incomingCredit"},
                                              {E::outgoingCredit, "outgoingCredit"},
                                              {E::serviceDocument, "serviceDocument"},
                                              {E::other, "other"}}}};
}

}  // namespace pelmor_connection
