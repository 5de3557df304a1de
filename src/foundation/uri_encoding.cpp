/*
 * Percent-encodes text byte by byte for query strings and path segments, and turns "%XX" escapes
 * back into bytes. Both encoders share the letter-and-digit test and the escape writer; they
 * differ only in which punctuation stays and in how a blank is written.
 */
#include "foundation/uri_encoding.h"

#include "foundation/errors.h"

namespace foundation {

namespace {

bool isAlnum(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// High nibble, then low nibble: byte 0xE9 becomes "%E9". The byte is unsigned, so the shift never
// sees a sign bit.
void appendEscaped(std::string& out, unsigned char c) {
  static constexpr char hex[] = "0123456789ABCDEF";
  out.push_back('%');
  out.push_back(hex[c >> 4]);
  out.push_back(hex[c & 0xF]);
}

// -1 marks a character that is no hexadecimal digit, and the decoder rejects any escape that holds
// one.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string encodeQueryComponent(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (isAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(ch);
    } else if (c == ' ') {
      // Form style: "a b&c" becomes "a+b%26c". A literal "+" is escaped to "%2B", so it cannot be
      // read back as a blank.
      out.push_back('+');
    } else {
      appendEscaped(out, c);
    }
  }
  return out;
}

std::string encodeUriComponent(std::string_view text) {
  static constexpr std::string_view kept = "-_.!~*'()";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // A blank is escaped here, so "a b" gives "a%20b".
    if (isAlnum(c) || kept.find(ch) != std::string_view::npos) {
      out.push_back(ch);
    } else {
      appendEscaped(out, c);
    }
  }
  return out;
}

std::string decodeUriComponent(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    // Both digits must lie inside the text, so "%4" at the end or "%G1" throws. A "+" is copied as
    // "+" and not turned into a blank.
    const int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
    if (high < 0 || low < 0) throw ArgumentError("Illegal percent encoding in URI");
    out.push_back(static_cast<char>(high * 16 + low));
    // Skips the two digits, and the loop's own increment then moves past the escape. The output is
    // raw bytes and need not be valid UTF-8.
    i += 2;
  }
  return out;
}

}  // namespace foundation
