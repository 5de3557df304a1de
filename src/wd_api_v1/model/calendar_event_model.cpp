/*
 * Expands the WD_V1_MODEL macro from model_rules.h for CalendarEventModel.
 */
#include "wd_api_v1/model/calendar_event_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(CalendarEventModel)

}  // namespace wd_api_v1
