#pragma once
// JSON texts nested far deeper than any reader of this system accepts.

#include <string>
#include <utility>
#include <vector>

namespace test_support {

// "[[[...]]]" with depth levels.
inline std::string deepJsonArray(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The deep array as the first member of an object that has another key after it.
inline std::string deepJsonMember(std::size_t depth) {
  return R"({"deep":)" + deepJsonArray(depth) + R"(,"next":1})";
}

// Answers every decoder must refuse as malformed text, each with its label.
inline std::vector<std::pair<const char*, std::string>> hostileAnswers() {
  return {
      {"malformed", "[[[1]]"},
      {"50,000 deep", deepJsonArray(50'000)},
      {"50,000 deep member before another key", deepJsonMember(50'000)},
      {"number beyond a double", R"({"count":1e400,"totalCount":-1e400})"},
  };
}

}  // namespace test_support
