/*
 * Defines the record operations and fromJson declared in the scope header.
 */
#include "pelmor_connection/models/authorization/submodels/scope_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(ScopeModel)
WD_APP_RECORD_DEFINE_READER(ScopeModel)

}  // namespace pelmor_connection
