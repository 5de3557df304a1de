// A built-in JSON text decodes once, on first use; a text that does not decode never counts as decoded.

#include "foundation/rest/embedded_json.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/errors.h"

namespace {

// Counts calls to the text functions, so the tests can see when EmbeddedJson actually reads its
// text.
int textReads = 0;

const std::string& goodText() {
  static const std::string text = R"({"a":[1,2]})";
  ++textReads;
  return text;
}

const std::string& brokenText() {
  // The array and the object are never closed, so decoding this text fails.
  static const std::string text = R"({"a":[1,2)";
  ++textReads;
  return text;
}

TEST(EmbeddedJson, DecodesOnFirstUseAndSharesTheValue) {
  textReads = 0;
  foundation::rest::EmbeddedJson json(&goodText);
  EXPECT_FALSE(json.decoded());
  // Construction alone reads nothing: decoding waits for the first value().
  EXPECT_EQ(textReads, 0);
  const foundation::Json& first = json.value();
  EXPECT_TRUE(json.decoded());
  EXPECT_EQ(first.at("a").size(), 2u);
  // The same address both times: the decoded value is kept and shared, not rebuilt.
  EXPECT_EQ(&json.value(), &first);
  EXPECT_EQ(textReads, 1);
}

TEST(EmbeddedJson, ATextThatFailsToDecodeThrowsEachTimeAndIsNotDecoded) {
  textReads = 0;
  foundation::rest::EmbeddedJson json(&brokenText);
  EXPECT_THROW(json.value(), foundation::Exception);
  EXPECT_FALSE(json.decoded());
  EXPECT_THROW(json.value(), foundation::Exception);
  EXPECT_FALSE(json.decoded());
  // Each failed value() reads the text again, so two calls make two reads.
  EXPECT_EQ(textReads, 2);
}

}  // namespace
