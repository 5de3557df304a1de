/*
 * Registers the time-tracking types with the registry in two groups. The first group covers
 * categories, information texts and settings. The second covers logged entries, their request and
 * response shapes and the working-time summary report. Every type goes through addModel except
 * LoggedTimeTrackingEntryTypeModel, which goes through addEnum.
 */
#include <nlohmann/json.hpp>

#include "foundation/model_engine.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/get_time_tracking_category_model.h"
#include "wd_api_v1/model/get_time_tracking_information_text_model.h"
#include "wd_api_v1/model/information_text_array_model.h"
#include "wd_api_v1/model/information_text_model.h"
#include "wd_api_v1/model/logged_time_tracking_entry_list_model.h"
#include "wd_api_v1/model/logged_time_tracking_entry_model.h"
#include "wd_api_v1/model/logged_time_tracking_entry_type_model.h"
#include "wd_api_v1/model/model_registry.h"
#include "wd_api_v1/model/patch_logged_time_tracking_entry_model.h"
#include "wd_api_v1/model/patch_time_tracking_category_model.h"
#include "wd_api_v1/model/patch_time_tracking_information_text_model.h"
#include "wd_api_v1/model/post_logged_time_tracking_entry_duration_model.h"
#include "wd_api_v1/model/post_logged_time_tracking_entry_model.h"
#include "wd_api_v1/model/post_logged_time_tracking_entry_range_model.h"
#include "wd_api_v1/model/post_logged_time_tracking_entry_response_model.h"
#include "wd_api_v1/model/post_time_tracking_category_model.h"
#include "wd_api_v1/model/post_time_tracking_information_text_model.h"
#include "wd_api_v1/model/time_tracking_category_array_model.h"
#include "wd_api_v1/model/time_tracking_category_model.h"
#include "wd_api_v1/model/time_tracking_settings_model.h"
#include "wd_api_v1/model/working_time_summary_report_model.h"

namespace wd_api_v1 {

void registerTimeTrackingModels(TypeRegistry& registry) {
  // Get, Patch and Post forms of categories and information texts are separate types. Each is
  // registered here next to the shared category, information-text and array models.
  registry.addModel<GetTimeTrackingCategoryModel>();
  registry.addModel<GetTimeTrackingInformationTextModel>();
  registry.addModel<InformationTextArrayModel>();
  registry.addModel<InformationTextModel>();
  registry.addModel<PatchTimeTrackingCategoryModel>();
  registry.addModel<PatchTimeTrackingInformationTextModel>();
  registry.addModel<PostTimeTrackingCategoryModel>();
  registry.addModel<PostTimeTrackingInformationTextModel>();
  registry.addModel<TimeTrackingCategoryArrayModel>();
  registry.addModel<TimeTrackingCategoryModel>();
  registry.addModel<TimeTrackingSettingsModel>();

  // Logged-entry group: posting has a plain model plus separate duration and range variants and a
  // distinct response type. Each of these is registered on its own.
  registry.addModel<LoggedTimeTrackingEntryListModel>();
  registry.addModel<LoggedTimeTrackingEntryModel>();
  registry.addModel<PatchLoggedTimeTrackingEntryModel>();
  registry.addModel<PostLoggedTimeTrackingEntryDurationModel>();
  registry.addModel<PostLoggedTimeTrackingEntryModel>();
  registry.addModel<PostLoggedTimeTrackingEntryRangeModel>();
  registry.addModel<PostLoggedTimeTrackingEntryResponseModel>();
  registry.addModel<WorkingTimeSummaryReportModel>();
  // This is the one addEnum call in the function. The entry type is registered as an enumeration,
  // unlike every other time-tracking registration here.
  registry.addEnum<LoggedTimeTrackingEntryTypeModel>();
}

}  // namespace wd_api_v1
