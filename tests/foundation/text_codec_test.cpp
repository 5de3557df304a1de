/*
 * Checks the text codec: strict UTF-8 validation, charset lookup by name or alias, decoding a body
 * by the charset its Content-Type names, lenient decoding that puts a replacement sequence where a
 * charset rejects bytes, media-type parsing, and how HttpResponse stores headers. The strict calls
 * signal bad input with FormatException, while the lenient ones return text for the same kinds of
 * input.
 */
#include "foundation/text_codec.h"

#include <gtest/gtest.h>

#include "foundation/errors.h"
#include "foundation/http_response.h"

namespace {

// Each row pairs raw bytes with the expected verdict; the invalid rows cover a missing
// continuation byte, a longer-than-needed form, a surrogate, a value past U+10FFFF, a byte that
// never starts a sequence and a stray continuation byte.
TEST(TextCodec, Utf8ValidityIsStrict) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"plain", true},
      {"\xC3\xA4", true},                 // ä
      {"\xF0\x9F\x98\x80", true},         // emoji
      {"\xC3", false},                    // truncated
      {"\xC0\xAF", false},                // overlong
      {"\xE0\x80\xAF", false},            // overlong
      {"\xED\xA0\x80", false},            // surrogate
      {"\xF4\x90\x80\x80", false},        // beyond U+10FFFF
      {"\xFF", false},
      {"a\x80", false},
  };
  // PrintToString escapes the raw bytes, so a failure names its row.
  for (const auto& c : cases) EXPECT_EQ(foundation::isValidUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

TEST(TextCodec, CharsetNamesAndAliasesAreCaseInsensitive) {
  using foundation::Charset;
  EXPECT_EQ(foundation::charsetByName("UTF-8"), Charset::utf8);
  EXPECT_EQ(foundation::charsetByName("Latin1"), Charset::latin1);
  EXPECT_EQ(foundation::charsetByName("ISO-8859-1"), Charset::latin1);
  EXPECT_EQ(foundation::charsetByName("us-ascii"), Charset::ascii);
  EXPECT_EQ(foundation::charsetByName("ANSI_X3.4-1968"), Charset::ascii);
  EXPECT_FALSE(foundation::charsetByName("utf-16"));
}

TEST(TextCodec, BodyTextFollowsTheContentTypeCharset) {
  const std::string latin1 = "Gr\xFC\xDF";   // Grüß in ISO-8859-1
  const std::string utf8 = "Gr\xC3\xBC\xC3\x9F";
  // Without a charset, and under a windows-1252 label, these bytes decode as ISO-8859-1 and come
  // back UTF-8 encoded, two bytes per non-ASCII letter.
  EXPECT_EQ(foundation::decodeBodyText(latin1, std::nullopt), utf8);
  EXPECT_EQ(foundation::decodeBodyText(latin1, "text/plain"), utf8);
  EXPECT_EQ(foundation::decodeBodyText(latin1, "text/plain; charset=windows-1252"), utf8);
  EXPECT_EQ(foundation::decodeBodyText(utf8, "text/plain; charset=\"UTF-8\""), utf8);
  // A named charset is strict: ISO-8859-1 bytes labelled utf-8 or us-ascii raise FormatException
  // instead of being reinterpreted.
  EXPECT_THROW(foundation::decodeBodyText(latin1, "text/plain; charset=utf-8"), foundation::FormatException);
  EXPECT_THROW(foundation::decodeBodyText(latin1, "text/plain; charset=us-ascii"), foundation::FormatException);
  EXPECT_THROW(foundation::decodeBodyText("x", "not a media type"), foundation::FormatException);
}

// The rows fix how many replacements a fault costs: the truncated prefix F0 9F 98 before "!" gives
// one, the three bytes of an overlong or surrogate form give three, one per byte; FC is one
// replacement under ascii but C3 BC under latin1.
TEST(TextCodec, LenientDecodingReplacesWhatTheCharsetRejects) {
  using foundation::Charset;
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    std::string bytes;
    Charset charset;
    std::string text;
  };
  const Case cases[] = {
      {"", Charset::utf8, ""},
      {"Gr\xC3\xBC\xC3\x9F", Charset::utf8, "Gr\xC3\xBC\xC3\x9F"},
      {"a\xC3", Charset::utf8, "a" + fffd},                          // truncated at the end
      {"\xF0\x9F\x98!", Charset::utf8, fffd + "!"},                   // truncated prefix is one replacement
      {"\xE0\x80\xAF", Charset::utf8, fffd + fffd + fffd},           // overlong: every byte
      {"\xED\xA0\x80", Charset::utf8, fffd + fffd + fffd},           // surrogate
      {"\xFF\xC3\xA4", Charset::utf8, fffd + "\xC3\xA4"},
      {"a\xFC" "b", Charset::ascii, "a" + fffd + "b"},
      {"a\xFC" "b", Charset::latin1, "a\xC3\xBC" "b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(foundation::decodeLenient(c.bytes, c.charset), c.text) << testing::PrintToString(c.bytes);
  }
  // A charset parameter without a value falls back to ISO-8859-1 here, although MediaType::parse
  // rejects that text; a named utf-8 still turns FC into a replacement.
  EXPECT_EQ(foundation::decodeBodyTextLenient("\xFC", "text/plain; charset"), "\xC3\xBC");  // malformed: ISO-8859-1
  EXPECT_EQ(foundation::decodeBodyTextLenient("\xFC", "text/plain; charset=utf-8"), fffd);
  EXPECT_EQ(foundation::decodeBodyTextLenient("\xFC", std::nullopt), "\xC3\xBC");
}

TEST(TextCodec, MediaTypeParsing) {
  // Type, subtype and parameter names come back lower-case, blanks around ";" are dropped, and a
  // quoted value loses its quotes and backslash escapes, so a\"b becomes a"b.
  auto media = foundation::MediaType::parse("Application/JSON ; Charset=utf-8;q=\"a\\\"b\"");
  EXPECT_EQ(media.type, "application");
  EXPECT_EQ(media.subtype, "json");
  EXPECT_EQ(media.parameters.at("charset"), "utf-8");
  EXPECT_EQ(media.parameters.at("q"), "a\"b");
  for (const char* bad : {"", "text", "text/", "text/plain; charset", "text/plain; a=\"open"}) {
    EXPECT_THROW(foundation::MediaType::parse(bad), foundation::FormatException) << bad;
  }
}

// Names are stored lower-case, so two spellings share one entry whose values are joined with ", "
// in the order added.
TEST(HttpResponse, HeadersAreLowerCaseAndRepeatsJoined) {
  foundation::HttpResponse response;
  response.addHeader("X-Thing", "a");
  response.addHeader("x-thing", "b");
  EXPECT_EQ(response.header("X-THING"), "a, b");
  EXPECT_EQ(response.headers.count("x-thing"), 1u);
}

}  // namespace
