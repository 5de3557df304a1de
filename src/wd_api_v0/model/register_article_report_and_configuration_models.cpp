/*
 * Adds twelve model types for articles, configurations, info-name settings and two reports to the
 * given TypeRegistry, with one addModel call each. Every type named below has a matching include
 * above.
 */
#include "wd_api_v0/deserialize.h"
#include "wd_api_v0/model/article_list_model.h"
#include "wd_api_v0/model/article_list_model_list.h"
#include "wd_api_v0/model/article_list_model_v2.h"
#include "wd_api_v0/model/article_list_model_value.h"
#include "wd_api_v0/model/article_model.h"
#include "wd_api_v0/model/configurations_model.h"
#include "wd_api_v0/model/configurations_model_field.h"
#include "wd_api_v0/model/configurations_model_section.h"
#include "wd_api_v0/model/info_names_set_service_settings_model.h"
#include "wd_api_v0/model/info_names_set_service_settings_model_info_names_set.h"
#include "wd_api_v0/model/invoices_balance_report_model.h"
#include "wd_api_v0/model/model_registry.h"
#include "wd_api_v0/model/working_time_summary_report_model.h"

namespace wd_api_v0 {

void registerArticleReportAndConfigurationModels(TypeRegistry& registry) {
  registry.addModel<ArticleListModel>();
  registry.addModel<ArticleListModelList>();
  registry.addModel<ArticleListModelV2>();
  registry.addModel<ArticleListModelValue>();
  registry.addModel<ArticleModel>();
  // ConfigurationsModel is added next to its field and section types, and
  // InfoNamesSetServiceSettingsModel next to its set type, which keeps each parent and its parts
  // in one function.
  registry.addModel<ConfigurationsModel>();
  registry.addModel<ConfigurationsModelField>();
  registry.addModel<ConfigurationsModelSection>();
  registry.addModel<InfoNamesSetServiceSettingsModel>();
  registry.addModel<InfoNamesSetServiceSettingsModelInfoNamesSet>();
  registry.addModel<InvoicesBalanceReportModel>();
  registry.addModel<WorkingTimeSummaryReportModel>();
}

}  // namespace wd_api_v0
