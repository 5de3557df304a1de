/*
 * Expands the record and reader definitions for DocumentModelServiceEmployee, with
 * app_model_rules.h included.
 */
#include "pelmor_connection/models/document/submodels/document_model_service_employee.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(DocumentModelServiceEmployee)
WD_APP_RECORD_DEFINE_READER(DocumentModelServiceEmployee)

}  // namespace pelmor_connection
