#pragma once
// The resource models whose field rights are read, and their schema names in the v1 and v0 definitions.

#include <map>
#include <string_view>

#include "pelmor_connection/models/field_converter.h"

namespace pelmor_connection {

enum class Model : uint8_t {
  company,
  employee,
  address,
  item,
  document,
  project,
  servicedObject,
  attachment
};

constexpr auto fieldEnumTable(Model) {
  using M = Model;
  return FieldEnumTable<M, 8>{
      "Model",
      std::nullopt,
      {.paths = false, .v1Names = true, .v0Names = true},
      {{
          // value            name              v1 schema              v0 schema
          {M::company, "company", "companyModel", "firmModel"},
          {M::employee, "employee", "employeeModel", "employeeModel_v2"},
          {M::address, "address", "addressModel", "addressModel"},
          {M::item, "item", "itemModel", "articleModel"},
          {M::document, "document", "documentModel", "documentModel"},
          {M::project, "project", "projectModel", "projectModel"},
          {M::servicedObject, "servicedObject", "servicedObjectModel", "servicedObjectModel"},
          {M::attachment, "attachment", "attachmentModel", "externalDocumentsModel"},
      }}};
}
constexpr auto enumTable(Model model) { return fieldEnumNames(model); }

// Model -> schema name, built on first use.
class ModelConverter {
 public:
  ModelConverter() = delete;

  static const std::map<Model, std::string_view>& apiV1StringsMap() {
    return FieldConverter<Model>::_apiV1StringsMap();
  }
  static const std::map<Model, std::string_view>& apiV0StringsMap() {
    return FieldConverter<Model>::_apiV0StringsMap();
  }
};

}  // namespace pelmor_connection
