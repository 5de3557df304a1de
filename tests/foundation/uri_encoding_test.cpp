/*
 * Checks that decoding reverses component encoding and that malformed escapes raise ArgumentError.
 */
#include "foundation/uri_encoding.h"

#include <gtest/gtest.h>

#include "foundation/errors.h"

namespace {

TEST(UriEncodingTest, DecodingUndoesComponentEncoding) {
  // Covers reserved characters, non-ASCII letters, a literal percent, a plus and the empty string.
  for (const std::string text : {"Muster GmbH & Co. KG", "Bücher/Ärzte", "100%", "a+b", ""}) {
    EXPECT_EQ(foundation::decodeUriComponent(foundation::encodeUriComponent(text)), text);
  }
  // Only escapes change; "+" stays a plus, lower-case hex digits count.
  EXPECT_EQ(foundation::decodeUriComponent("/v1/a+b%2fc%2Fd"), "/v1/a+b/c/d");
}

TEST(UriEncodingTest, MalformedEscapesAreArgumentErrors) {
  for (const char* text : {"%", "%4", "abc%zz", "%g1"}) {
    EXPECT_THROW(foundation::decodeUriComponent(text), foundation::ArgumentError) << text;
  }
}

}  // namespace
