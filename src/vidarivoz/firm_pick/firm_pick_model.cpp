/*
 * Defines the record operations and reader declared in FirmPickModel's header.
 */
#include "vidarivoz/firm_pick/firm_pick_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace vidarivoz {

WD_APP_RECORD_DEFINE(FirmPickModel)
WD_APP_RECORD_DEFINE_READER(FirmPickModel)

}  // namespace vidarivoz
