/*
 * Walks one schema of a definitions object down to its plain-typed properties, collecting one
 * SchemaLeaf per leaf in depth-first order. SchemaWalk holds the definitions and the reference
 * prefix. walk dispatches on "type", followRef resolves a "ref" node by cutting off the prefix and
 * looking the rest up through schema, and walkProperties recurses into each property with its name
 * added to the path. Every node the walk cannot follow throws SchemaWalkError.
 */
#include "foundation/schema_walker.h"

#include <nlohmann/json.hpp>

namespace foundation {

namespace {

class SchemaWalk {
 public:
  // Both are held by reference, so the definitions and the prefix text must outlive the walk;
  // walkSchema keeps them for its call only.
  SchemaWalk(const Json& definitions, std::string_view refPrefix)
      : _definitions(definitions), _refPrefix(refPrefix) {}

  const Json& schema(std::string_view name) const {
    if (_definitions.is_object()) {
      auto it = _definitions.find(std::string(name));
      if (it != _definitions.end()) return *it;
    }
    throw SchemaWalkError("No schema " + std::string(name) + " in the definitions");
  }

  void walk(const Json& node, const std::string& path) {
    // A node without "type", a non-object node included, is treated as a reference.
    const Json* type = node.is_object() && node.contains("type") ? &node.at("type") : nullptr;
    if (type == nullptr) {
      followRef(node, path);
      return;
    }
    // A non-text type such as ["string","null"] is turned into its JSON text and so reaches the
    // unhandled-type error.
    const std::string typeName = type->is_string() ? type->get<std::string>() : jsonTextForm(*type);
    if (typeName == "object") {
      walkProperties(node, path);
    } else if (typeName == "array") {
      auto items = node.find("items");
      if (items == node.end()) throw SchemaWalkError("The array at " + path + " has no items");
      // Items keep the array's path, so a list of strings under "tags" yields the leaf "tags".
      walk(*items, path);
    } else if (typeName == "string" || typeName == "integer" || typeName == "number" ||
               typeName == "boolean") {
      leaves.push_back({path, scopes(node, "x-readScopes", path), scopes(node, "x-writeScopes", path)});
    } else {
      throw SchemaWalkError("Json type: " + typeName + " is not handled in Scopes");
    }
  }

  std::vector<SchemaLeaf> leaves;

 private:
  void followRef(const Json& node, const std::string& path) {
    const Json* ref = node.is_object() && node.contains("ref") ? &node.at("ref") : nullptr;
    // The reference must be a non-empty text.
    if (ref == nullptr || !ref->is_string() || ref->get_ref<const std::string&>().empty()) {
      throw SchemaWalkError("Problem to get ref " + path + " from json");
    }
    const auto& text = ref->get_ref<const std::string&>();
    if (!text.starts_with(_refPrefix)) {
      throw SchemaWalkError("The ref " + text + " at " + path + " does not begin with " +
                            std::string(_refPrefix));
    }
    // With the prefix "#/definitions/" and the ref "#/definitions/Item", the schema "Item" is
    // walked.
    walk(schema(std::string_view(text).substr(_refPrefix.size())), path);
  }

  void walkProperties(const Json& node, const std::string& path) {
    auto properties = node.find("properties");
    if (properties == node.end()) return;  // a bare object
    if (!properties->is_object()) throw SchemaWalkError("The properties at " + path + " are not an object");
    // With properties {index, value} only "value" is walked; with three properties "index" is
    // walked like any other.
    const bool indexed = properties->size() == 2;
    for (const auto& [name, child] : properties->items()) {
      if (indexed && name == "index") continue;
      // The root path is empty, so top-level names get no leading dot: "a", then "a.b".
      walk(child, path.empty() ? name : path + "." + name);
    }
  }

  static std::vector<std::string> scopes(const Json& node, const char* key, const std::string& path) {
    auto it = node.find(key);
    // A missing key gives a list of one empty text, while an empty array gives an empty list.
    if (it == node.end()) return {""};
    if (!it->is_array()) throw SchemaWalkError(std::string(key) + " at " + path + " is not a list");
    std::vector<std::string> texts;
    for (const auto& scope : *it) {
      if (!scope.is_string()) throw SchemaWalkError(std::string(key) + " at " + path + " holds a non-text");
      texts.push_back(scope.get<std::string>());
    }
    return texts;
  }

  const Json& _definitions;
  std::string_view _refPrefix;
};

}  // namespace

std::vector<SchemaLeaf> walkSchema(const Json& definitions, std::string_view schemaName,
                                   std::string_view refPrefix) {
  SchemaWalk walk(definitions, refPrefix);
  walk.walk(walk.schema(schemaName), "");
  // Moving the leaves out avoids copying them.
  return std::move(walk.leaves);
}

}  // namespace foundation
