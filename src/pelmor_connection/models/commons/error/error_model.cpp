/*
 * Expands ErrorModel's record and reader macros and defines copyWith.
 */
#include "pelmor_connection/models/commons/error/error_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(ErrorModel)
WD_APP_RECORD_DEFINE_READER(ErrorModel)

ErrorModel ErrorModel::copyWith(Changes changes) const {
  Fields fields = _fields;
  // Changes has only errorCode, so errorMessage always carries over unchanged.
  changes.errorCode.applyTo(fields.errorCode);
  return ErrorModel(std::move(fields));
}

}  // namespace pelmor_connection
