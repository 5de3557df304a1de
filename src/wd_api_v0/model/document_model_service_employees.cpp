/*
 * Expands WD_V0_MODEL from model_rules.h for DocumentModelServiceEmployees in this translation
 * unit.
 */
#include "wd_api_v0/model/document_model_service_employees.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(DocumentModelServiceEmployees)

}  // namespace wd_api_v0
