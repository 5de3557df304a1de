/*
 * Wraps each kind of record in a SearchModelValue with exactly the matching field set. Search-hit
 * parts go in as they are, while app models are first turned into their search form by the
 * Extended model converters. The header's list templates call this once per element.
 */
#include "vidarivoz/search/model_list_to_search_model_value_converter.h"

#include "pelmor_connection/models/search/model/search_model_models_extensions.h"

namespace vidarivoz {

namespace pc = pelmor_connection;

pc::SearchModelValue ModelListToSearchModelValueConverter::toSearchModelValue(const Record& record) {
  struct Visitor {
    pc::SearchModelValue operator()(const pc::SearchModelServicedObject& part) const {
      return pc::SearchModelValue({.servicedObject = part});
    }
    pc::SearchModelValue operator()(const pc::SearchModelProject& part) const {
      return pc::SearchModelValue({.project = part});
    }
    pc::SearchModelValue operator()(const pc::SearchModelDocument& part) const {
      return pc::SearchModelValue({.document = part});
    }
    pc::SearchModelValue operator()(const pc::SearchModelAddress& part) const {
      return pc::SearchModelValue({.address = part});
    }
    pc::SearchModelValue operator()(const pc::ProjectModel& model) const {
      return pc::SearchModelValue({.project = pc::ExtendedProjectModel::toSearchModel(model)});
    }
    pc::SearchModelValue operator()(const pc::DocumentModel& model) const {
      return pc::SearchModelValue({.document = pc::ExtendedDocumentModel::toSearchModel(model)});
    }
    pc::SearchModelValue operator()(const pc::AddressModel& model) const {
      return pc::SearchModelValue({.address = pc::ExtendedAddressModel::toSearchModel(model)});
    }
  };
  // std::visit picks the overload for the variant's current type. Each alternative has its own
  // overload, so adding an alternative to Record does not compile until an overload is added here.
  return std::visit(Visitor{}, record);
}

}  // namespace vidarivoz
