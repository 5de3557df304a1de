// Path templates of the endpoint operations: each argument becomes one encoded segment, in one pass.

#include <gtest/gtest.h>

#include "foundation/rest/endpoint_support.h"

using foundation::rest::expandPath;

namespace {

TEST(EndpointPath, EachPlaceholderIsReplacedOnceByItsEncodedValue) {
  EXPECT_EQ(expandPath("/firms/{firm}/documents/{key}/x", {{"firm", "a/b"}, {"key", "{firm}"}}),
            "/firms/a%2Fb/documents/%7Bfirm%7D/x");
  EXPECT_EQ(expandPath("/{a}/{a}", {{"a", ".."}}), "/%2E%2E/%2E%2E");
  // Braces that name no argument, or do not close, stay as written.
  EXPECT_EQ(expandPath("/{other}/{a}/{", {{"a", "1"}}), "/{other}/1/{");
  EXPECT_EQ(expandPath("/firms"), "/firms");
}

}  // namespace
