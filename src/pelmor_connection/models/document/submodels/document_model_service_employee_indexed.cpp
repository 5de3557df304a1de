/*
 * Expands the record and reader definitions for DocumentModelServiceEmployeeIndexed, with
 * app_model_rules.h included.
 */
#include "pelmor_connection/models/document/submodels/document_model_service_employee_indexed.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(DocumentModelServiceEmployeeIndexed)
WD_APP_RECORD_DEFINE_READER(DocumentModelServiceEmployeeIndexed)

}  // namespace pelmor_connection
