/*
 * Checks walkSchema, which starts at a named schema in a definitions object and collects one
 * SchemaLeaf per scalar property. Each leaf holds a dotted path and its read and write scope
 * lists. Objects add property names to the path and refs are followed into the definitions. Any
 * fault in the description ends the walk with a SchemaWalkError naming the fault.
 */
#include "foundation/schema_walker.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using foundation::Json;
using foundation::SchemaLeaf;
using foundation::SchemaWalkError;
using foundation::walkSchema;

namespace {

using Texts = std::vector<std::string>;

// A ref must begin with this prefix, and the rest of it names a key of the definitions.
constexpr const char* kPrefix = "#/s/";

// A small description with every kind of node: an indexed list entry (skipped "index"), an object of three
// properties that keeps its "index", an object of two properties without one, references through arrays,
// and scoped leaves.
const Json& definitions() {
  // Parsed once on first use and shared by every test here.
  static const Json value = foundation::parseJsonText(R"({
    "root": {"type": "object", "properties": {
      "key": {"type": "string"},
      "amount": {"type": "number", "x-readScopes": ["r"], "x-writeScopes": ["w1", "w2"]},
      "price": {"type": "integer", "x-readScopes": ["p"]},
      "entries": {"type": "array", "items": {"ref": "#/s/entry"}},
      "slots": {"type": "array", "items": {"type": "object", "properties": {
        "index": {"type": "integer"}, "name": {"type": "string"}, "hours": {"type": "number"}}}},
      "pair": {"type": "object", "properties": {"a": {"type": "boolean"}, "b": {"type": "string"}}},
      "empty": {"type": "object"},
      "nested": {"ref": "#/s/entryList"}
    }},
    "entry": {"type": "object", "properties": {
      "index": {"type": "string"},
      "entry": {"type": "object", "properties": {"name": {"type": "string"}, "leader": {"type": "boolean"}}}
    }},
    "entryList": {"type": "array", "items": {"ref": "#/s/entry"}}
  })");
  return value;
}

// Keeps only the paths, in walk order, so a test can check order without the scopes.
Texts pathsOf(const std::vector<SchemaLeaf>& leaves) {
  Texts paths;
  for (const auto& leaf : leaves) paths.push_back(leaf.path);
  return paths;
}

// Leaves come in the order the properties are written, not sorted, so key comes before amount. The
// ref through entries and the ref through entryList reach the same entry leaves under different
// paths. empty, an object without properties, gives no leaf.
TEST(SchemaWalker, LeafPathsFollowObjectsArraysAndRefs) {
  const auto leaves = walkSchema(definitions(), "root", kPrefix);
  EXPECT_EQ(pathsOf(leaves), (Texts{"key", "amount", "price", "entries.entry.name", "entries.entry.leader",
                                    "slots.index", "slots.name", "slots.hours", "pair.a", "pair.b",
                                    "nested.entry.name", "nested.entry.leader"}));
}

// A leaf without x-readScopes or x-writeScopes gets a list of one empty string, not an empty list,
// so each side always has at least one entry.
TEST(SchemaWalker, MissingScopeListsGiveOneEmptyText) {
  const auto leaves = walkSchema(definitions(), "root", kPrefix);
  ASSERT_GE(leaves.size(), 3u);
  EXPECT_EQ(leaves[0], (SchemaLeaf{"key", {""}, {""}}));
  EXPECT_EQ(leaves[1], (SchemaLeaf{"amount", {"r"}, {"w1", "w2"}}));
  EXPECT_EQ(leaves[2], (SchemaLeaf{"price", {"p"}, {""}}));
}

// When the start is itself a leaf, or an array whose items lead to one, the leaf's path is empty.
TEST(SchemaWalker, AStartAtALeafOrAListGivesLeavesWithTheEmptyPath) {
  const Json defs = foundation::parseJsonText(
      R"({"file": {"type": "string"}, "list": {"type": "array", "items": {"ref": "#/s/file"}}})");
  EXPECT_EQ(walkSchema(defs, "file", kPrefix), (std::vector<SchemaLeaf>{{"", {""}, {""}}}));
  EXPECT_EQ(pathsOf(walkSchema(defs, "list", kPrefix)), Texts{""});
}

// Each schema holds one fault, the walk must throw, and what() must match word for word. In
// fileType the valid property a comes first, so leaves already found do not save the walk.
TEST(SchemaWalker, FaultsOfTheDescriptionStopTheWalkWithTheirMessage) {
  struct Case {
    const char* schema;
    const char* message;
  };
  const Json defs = foundation::parseJsonText(R"({
    "fileType": {"type": "object", "properties": {"a": {"type": "string"}, "f": {"type": "file"}}},
    "numericType": {"type": "object", "properties": {"t": {"type": 5}}},
    "emptyRef": {"type": "object", "properties": {"x": {"ref": ""}}},
    "noRef": {"type": "object", "properties": {"x": {"y": {"type": "string"}}}},
    "unknownRef": {"type": "object", "properties": {"x": {"ref": "#/s/nothing"}}},
    "foreignRef": {"type": "object", "properties": {"x": {"ref": "#/components/schemas/fileType"}}},
    "noItems": {"type": "object", "properties": {"x": {"type": "array"}}},
    "badScopes": {"type": "object", "properties": {"x": {"type": "string", "x-readScopes": "r"}}}
  })");
  const Case cases[] = {
      {"fileType", "Json type: file is not handled in Scopes"},
      {"numericType", "Json type: 5 is not handled in Scopes"},
      {"emptyRef", "Problem to get ref x from json"},
      {"noRef", "Problem to get ref x from json"},
      {"unknownRef", "No schema nothing in the definitions"},
      {"foreignRef", "The ref #/components/schemas/fileType at x does not begin with #/s/"},
      {"noItems", "The array at x has no items"},
      {"badScopes", "x-readScopes at x is not a list"},
      {"absent", "No schema absent in the definitions"},
  };
  for (const auto& c : cases) {
    try {
      walkSchema(defs, c.schema, kPrefix);
      ADD_FAILURE() << c.schema << " walked";
    } catch (const SchemaWalkError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.schema;
    }
  }
  // Definitions that are not an object fail as well.
  EXPECT_THROW(walkSchema(Json::array(), "root", kPrefix), SchemaWalkError);
}

}  // namespace
