#include "wd_api_v1/model/license_details_model_modules.h"

#include "foundation/json_text.h"
#include "wd_api_v1/api_logging.h"
#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL_WITH_LIST(LicenseDetailsModelModules)

// An entry naming a module this build does not know is skipped, so a new module on the server cannot fail
// the whole licence-details answer.
std::vector<LicenseDetailsModelModules> LicenseDetailsModelModules::listFromJson(const foundation::Json& value) {
  std::vector<LicenseDetailsModelModules> modules;
  if (!value.is_array()) return modules;
  for (const auto& element : value) {
    if (!element.is_object()) continue;
    const foundation::Json* name = foundation::model::memberOf(element, "name");
    if (!name || !foundation::model::enumFromJson<LicenseDetailsModelModulesNameEnum>(*name)) {
      qCWarning(lcApiV1) << "licence module with unknown name skipped:"
                         << QString::fromStdString(name ? foundation::shortJsonTextForm(*name) : std::string("null"));
      continue;
    }
    if (auto module = fromJson(element)) modules.push_back(std::move(*module));
  }
  return modules;
}

}  // namespace wd_api_v1
