#pragma once
// Reads the rights out of the embedded API definitions of both versions: the scope name that stands for each
// Right, and the read and write scopes of every field of one resource model.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/errors.h"
#include "foundation/json_value.h"
#include "pelmor_connection/api_client/api_version.h"
#include "pelmor_connection/data_accessor/rights/right.h"
#include "pelmor_connection/models/model_enum.h"

namespace pelmor_connection {

// A definition that does not fit the rights the app knows.
class RightsDefinitionError : public foundation::ProgrammingError {
 public:
  explicit RightsDefinitionError(const std::string& message) : foundation::ProgrammingError(message) {}
};

// The parts that do not depend on the field enumeration.
class RightsReaderBase {
 public:
  // Right -> scope name of that version; a later scope of the same right replaces an earlier one.
  static std::map<Right, std::string> getScopesNamesFromOpenApi(ApiVersion version);
  // The same over a given scopes object (scope name -> description ending in "." and the right's number).
  static std::map<Right, std::string> scopesNamesFromScopes(const foundation::Json& scopes, ApiVersion version);

  // The scopes object of a version's security definition.
  static const foundation::Json& _jsonSecurityFromDefinition(ApiVersion version);
  // One schema object of a version's model definitions.
  static const foundation::Json& _jsonModelFromDefinition(std::string_view name, ApiVersion version);

 protected:
  struct FieldScopes {
    std::string path;
    std::vector<std::string> readScopes;
    std::vector<std::string> writeScopes;
  };
  // The leaves of the version's schema named schemaName, in walk order.
  static std::vector<FieldScopes> _readFieldScopes(std::string_view schemaName, ApiVersion version);
  [[noreturn]] static void _throwNoEnum(const std::string& path);
  [[noreturn]] static void _throwNoModelName(bool typeKnown);
};

template <class T>
class RightsReader : public RightsReaderBase {
 public:
  using FieldLookup = std::function<std::optional<T>(std::string_view path)>;
  using ScopesMap = std::map<T, std::vector<std::string>>;

  // Builds the four maps at once; fails when a path of the definitions has no field.
  RightsReader(FieldLookup getFieldV0, FieldLookup getFieldV1)
      : v1FieldLookup(std::move(getFieldV1)), v0FieldLookup(std::move(getFieldV0)) {
    fillRightsMap();
  }

  FieldLookup v1FieldLookup;
  FieldLookup v0FieldLookup;
  ScopesMap v0ReadScopes;
  ScopesMap v0WriteScopes;
  ScopesMap v1ReadScopes;
  ScopesMap v1WriteScopes;

  void fillRightsMap() {
    _readRights(getModelName(ModelConverter::apiV0StringsMap()), ApiVersion::v0);
    _readRights(getModelName(ModelConverter::apiV1StringsMap()), ApiVersion::v1);
  }

  // The schema name of T's model in the map.
  static std::string getModelName(const std::map<Model, std::string_view>& map) {
    if constexpr (requires { fieldEnumTable(T{}).model; }) {
      constexpr std::optional<Model> model = fieldEnumTable(T{}).model;
      if constexpr (model.has_value()) {
        auto it = map.find(*model);
        if (it == map.end()) _throwNoModelName(true);
        return std::string(it->second);
      }
    }
    _throwNoModelName(false);
  }

  std::optional<T> getField(std::string_view path, ApiVersion version) const {
    if (version == ApiVersion::v0) return v0FieldLookup(path);
    return v1FieldLookup(path);
  }

 private:
  void _readRights(const std::string& schemaName, ApiVersion version) {
    ScopesMap& read = version == ApiVersion::v0 ? v0ReadScopes : v1ReadScopes;
    ScopesMap& write = version == ApiVersion::v0 ? v0WriteScopes : v1WriteScopes;
    for (auto& leaf : _readFieldScopes(schemaName, version)) {
      const std::optional<T> field = getField(leaf.path, version);
      if (!field) _throwNoEnum(leaf.path);
      read[*field] = std::move(leaf.readScopes);
      write[*field] = std::move(leaf.writeScopes);
    }
  }
};

}  // namespace pelmor_connection
