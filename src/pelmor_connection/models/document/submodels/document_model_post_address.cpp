/*
 * Expands the record and reader definitions for DocumentModelPostAddress, with app_model_rules.h
 * included.
 */
#include "pelmor_connection/models/document/submodels/document_model_post_address.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(DocumentModelPostAddress)
WD_APP_RECORD_DEFINE_READER(DocumentModelPostAddress)

}  // namespace pelmor_connection
