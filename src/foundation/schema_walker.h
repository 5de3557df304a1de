#pragma once
// Walks one schema of an embedded interface description down to its leaf fields. A leaf path is the
// property names from the schema down to a plain-typed property, joined with ".":
//   - "type" "object": each property in order, its name added to the path; in an object of exactly two
//     properties the one named "index" is skipped (the wrapper of an indexed list entry);
//   - "type" "array": its "items", with the same path;
//   - no "type": the schema that "ref" names (the reference prefix cut off), with the same path;
//   - "type" "string", "integer", "number" or "boolean": a leaf, with the texts of its "x-readScopes" and
//     "x-writeScopes" (one empty text where the key is missing).
// The v1 description writes references as "#/components/schemas/<name>", the v0 one as
// "#/definitions/<name>".

#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.h"
#include "foundation/json_value.h"

namespace foundation {

// A description that the walk cannot follow: another type, an empty or unresolved reference, a missing
// schema, a malformed node.
class SchemaWalkError : public ProgrammingError {
 public:
  explicit SchemaWalkError(const std::string& message) : ProgrammingError(message) {}
};

struct SchemaLeaf {
  std::string path;
  std::vector<std::string> readScopes;
  std::vector<std::string> writeScopes;

  bool operator==(const SchemaLeaf&) const = default;
};

// The leaves of the schema named schemaName in definitions (schema name -> schema node), in walk order.
std::vector<SchemaLeaf> walkSchema(const Json& definitions, std::string_view schemaName,
                                   std::string_view refPrefix);

}  // namespace foundation
