/*
 * Defines the declared record operations for the token set.
 */
#include "pelmor_connection/models/authorization/model/tokens_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(TokensModel)

}  // namespace pelmor_connection
