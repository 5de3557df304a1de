/*
 * Defines SearchModelValue's model macro and its firstPresentPart selector.
 */
#include "wd_api_v1/model/search_model_value.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(SearchModelValue)

SearchModelValue::Part SearchModelValue::firstPresentPart() const {
  // Checks run in a fixed order: address, then document, project and servicedObject. The first one
  // set wins, and none yields std::monostate.
  if (address) return *address;
  if (document) return *document;
  if (project) return *project;
  if (servicedObject) return *servicedObject;
  return std::monostate{};
}

}  // namespace wd_api_v1
