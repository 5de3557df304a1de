#pragma once
// JSON texts nested far deeper than any reader of this system accepts.

#include <string>

namespace test_support {

// "[[[...]]]" with depth levels.
inline std::string deepJsonArray(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The deep array as the first member of an object that has another key after it.
inline std::string deepJsonMember(std::size_t depth) {
  return R"({"deep":)" + deepJsonArray(depth) + R"(,"next":1})";
}

}  // namespace test_support
