// The platform-independent parts of the host platform layer.

#include "wd_desktop/win32/host_platform.h"

#include <gtest/gtest.h>

#include "wd_desktop/win32/portable_copy_data.h"

namespace {

using wd_desktop::CopyData;
namespace wire = wd_desktop::portable_copy_data;

TEST(QuoteWindowsArgument, BackslashesAreDoubledOnlyBeforeAQuote) {
  // A backslash is doubled only before a quote or before the closing quote: "a\" becomes "a\\" in
  // quotes, and a\"b gets two backslashes for the one plus one escaping the quote; an empty value
  // becomes two quotes.
  const std::vector<std::pair<std::u16string, std::u16string>> cases = {
      {u"", u"\"\""},           {u"anna", u"\"anna\""},         {u"a b", u"\"a b\""},
      {u"a\\b", u"\"a\\b\""},   {u"a\\", u"\"a\\\\\""},         {u"a\\\\", u"\"a\\\\\\\\\""},
      {u"a\"b", u"\"a\\\"b\""}, {u"a\\\"b", u"\"a\\\\\\\"b\""},
  };
  for (const auto& [value, quoted] : cases) {
    // The UTF-16 value is narrowed unit by unit into the failure message only.
    EXPECT_EQ(wd_desktop::quoteWindowsArgument(value), quoted) << std::string(value.begin(), value.end());
  }
}

TEST(CopyData, ByteLengthCountsTheTerminatingZero) {
  // The byte length counts UTF-16 units including the terminator: an empty text gives 1 × 2 = 2
  // bytes, and the 13 characters of "ACTIVATE APP " give 14 × 2 = 28.
  EXPECT_EQ(CopyData{.text = u""}.cbData(), 2u);
  EXPECT_EQ(CopyData{.text = u"ACTIVATE APP "}.cbData(), 28u);
}

TEST(PortableCopyData, ARequestSurvivesTheWireInPieces) {
  const CopyData sent{.kind = 0x1011, .text = u"SB MSG CLOSE KRO@0 äß"};
  const QByteArray bytes = wire::encodeRequest(sent) + wire::encodeRequest(CopyData{.kind = 1, .text = u"x"});
  // Each request is a 12-byte header and its text: 21 characters plus terminator make 22 units of
  // 2 bytes, and "x" with its terminator makes 4 bytes.
  EXPECT_EQ(bytes.size(), 12 + 2 * 22 + 12 + 4);
  QByteArray buffer = bytes.left(20);
  // 20 bytes hold only part of the first request, so nothing is taken yet.
  EXPECT_FALSE(wire::takeRequest(buffer));
  buffer += bytes.mid(20);
  const auto first = wire::takeRequest(buffer);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->kind, 0x1011u);
  EXPECT_EQ(first->byteLength, sent.cbData());
  EXPECT_EQ(first->text, sent.text);
  const auto second = wire::takeRequest(buffer);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->text, u"x");
  // Each successful take removes exactly its request's bytes from the buffer.
  EXPECT_TRUE(buffer.isEmpty());
}

TEST(PortableCopyData, OverlongAndOddLengthsAreRefused) {
  QByteArray odd = wire::encodeRequest(CopyData{.text = u"ab"});
  // Byte 8 set to 5 gives the odd length the test name refers to; such a request is refused and
  // not taken.
  odd[8] = 5;
  EXPECT_TRUE(wire::startsWithBadRequest(odd));
  EXPECT_FALSE(wire::takeRequest(odd));
  QByteArray overlong = wire::encodeRequest(CopyData{.text = u"ab"});
  overlong[11] = 0x7f;
  EXPECT_TRUE(wire::startsWithBadRequest(overlong));
}

TEST(PortableCopyData, RepliesAreSigned64Bit) {
  EXPECT_EQ(wire::decodeReply(wire::encodeReply(-3)), -3);
  EXPECT_EQ(wire::decodeReply(wire::encodeReply(int64_t{1} << 40)), int64_t{1} << 40);
  // Seven bytes are too short for a 64-bit reply, so decoding gives no value.
  EXPECT_FALSE(wire::decodeReply(QByteArray(7, '\0')));
}

}  // namespace
