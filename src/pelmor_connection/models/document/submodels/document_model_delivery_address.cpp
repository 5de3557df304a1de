/*
 * Expands the record and reader definitions for DocumentModelDeliveryAddress, with
 * app_model_rules.h included first.
 */
#include "pelmor_connection/models/document/submodels/document_model_delivery_address.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(DocumentModelDeliveryAddress)
WD_APP_RECORD_DEFINE_READER(DocumentModelDeliveryAddress)

}  // namespace pelmor_connection
