/*
 * Turns raw bytes into UTF-8 text under a named charset, and parses media types to find that
 * charset. The strict decoders throw FormatException on bytes the charset forbids, while
 * decodeLenient puts U+FFFD in place of each bad unit. Latin-1 never fails, since every byte maps
 * to one code point. The body-text decoders read the charset parameter of a content type and use
 * ISO-8859-1 when none is named or the name is unknown; only the lenient one also does so when the
 * content type does not parse.
 */
#include "foundation/text_codec.h"

#include <array>
#include <cctype>

#include "foundation/errors.h"

namespace foundation {

std::string toLower(std::string_view text) {
  std::string out(text);
  // The cast keeps bytes above 0x7F from reaching std::tolower as negative values.
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

namespace {

// The end of the UTF-8 sequence that starts at i. When the bytes there are no valid sequence, `valid` is false
// and the end is that of its longest valid prefix (at least one byte), which a lenient decoder replaces.
std::size_t utf8SequenceEnd(std::string_view bytes, std::size_t i, bool& valid) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char c = at(i);
  valid = true;
  if (c < 0x80) return i + 1;
  int extra;
  // lo and hi bound only the first continuation byte; the lead bytes E0, ED, F0 and F4 narrow it
  // to reject overlong forms, surrogates and code points above U+10FFFF.
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    extra = 1;
  } else if (c == 0xE0) {
    extra = 2, lo = 0xA0;
  } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
    extra = 2;
  } else if (c == 0xED) {
    extra = 2, hi = 0x9F;  // no surrogates
  } else if (c == 0xF0) {
    extra = 3, lo = 0x90;
  } else if (c >= 0xF1 && c <= 0xF3) {
    extra = 3;
  } else if (c == 0xF4) {
    extra = 3, hi = 0x8F;
  } else {
    // A stray continuation byte (80 to BF), C0, C1 or F5 to FF cannot start a sequence.
    valid = false;
    return i + 1;
  }
  std::size_t end = i + 1;
  for (int k = 1; k <= extra; ++k, ++end) {
    const unsigned char min = k == 1 ? lo : 0x80;
    const unsigned char max = k == 1 ? hi : 0xBF;
    // Example: "\xE2\x82" alone: k=1 accepts 0x82 and end becomes 2; k=2 finds end past the input
    // and returns 2, so both bytes form one invalid unit.
    if (end >= bytes.size() || at(end) < min || at(end) > max) {
      valid = false;
      return end;
    }
  }
  return end;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

bool isValidUtf8(std::string_view bytes) {
  bool valid = true;
  // Stops at the first invalid sequence; empty input is valid.
  for (std::size_t i = 0; i < bytes.size() && valid;) i = utf8SequenceEnd(bytes, i, valid);
  return valid;
}

std::string decodeUtf8(std::string_view bytes) {
  if (!isValidUtf8(bytes)) throw FormatException("Invalid UTF-8 byte sequence");
  return std::string(bytes);
}

std::string decodeAscii(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) > 127) {
      // Example: "a\xE9" throws "Invalid value in input: 233 at offset 1".
      throw FormatException("Invalid value in input: " + std::to_string(static_cast<unsigned char>(bytes[i])) +
                            " at offset " + std::to_string(i));
    }
  }
  return std::string(bytes);
}

std::string decodeLatin1(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push_back(ch);
    } else {
      // Each byte 0x80 to 0xFF becomes two UTF-8 bytes: 0xE9 gives 0xC3 0xA9.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::optional<Charset> charsetByName(std::string_view name) {
  static const std::array<std::pair<std::string_view, Charset>, 21> names{{
      {"utf-8", Charset::utf8},
      {"iso_8859-1:1987", Charset::latin1},
      {"iso-ir-100", Charset::latin1},
      {"iso_8859-1", Charset::latin1},
      {"iso-8859-1", Charset::latin1},
      {"latin1", Charset::latin1},
      {"l1", Charset::latin1},
      {"ibm819", Charset::latin1},
      {"cp819", Charset::latin1},
      {"csisolatin1", Charset::latin1},
      {"iso-ir-6", Charset::ascii},
      {"ansi_x3.4-1968", Charset::ascii},
      {"ansi_x3.4-1986", Charset::ascii},
      {"iso_646.irv:1991", Charset::ascii},
      {"iso646-us", Charset::ascii},
      {"us-ascii", Charset::ascii},
      {"us", Charset::ascii},
      {"ibm367", Charset::ascii},
      {"cp367", Charset::ascii},
      {"csascii", Charset::ascii},
      {"ascii", Charset::ascii},
  }};
  // Names are matched after lowering, so "UTF-8" matches; surrounding whitespace is not trimmed.
  const std::string lower = toLower(name);
  for (const auto& [n, c] : names) {
    if (n == lower) return c;
  }
  return std::nullopt;
}

std::string decodeLenient(std::string_view bytes, Charset charset) {
  if (charset == Charset::latin1) return decodeLatin1(bytes);
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    // Outside UTF-8 each byte is its own unit and is kept only below 0x80; for UTF-8,
    // utf8SequenceEnd sets both the unit's end and its validity.
    bool valid = static_cast<unsigned char>(bytes[i]) < 0x80;
    std::size_t end = i + 1;
    if (charset == Charset::utf8) end = utf8SequenceEnd(bytes, i, valid);
    if (valid) {
      out.append(bytes.substr(i, end - i));
    } else {
      // One replacement per invalid unit: a lone 0xFF gives one U+FFFD, and "\xE2\x82" at the end
      // also gives one.
      out.append(kReplacement);
    }
    i = end;
  }
  return out;
}

std::string decode(std::string_view bytes, Charset charset) {
  switch (charset) {
    case Charset::utf8:
      return decodeUtf8(bytes);
    case Charset::ascii:
      return decodeAscii(bytes);
    case Charset::latin1:
      break;
  }
  // Latin-1 leaves the switch by break and is decoded here.
  return decodeLatin1(bytes);
}

namespace {

bool isTokenChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u <= 32 || u >= 127) return false;
  // Together with the range test above, space, tab, control bytes and non-ASCII bytes also end a
  // token.
  static constexpr std::string_view separators = "()<>@,;:\\\"/[]?={}";
  return separators.find(c) == std::string_view::npos;
}

class MediaTypeScanner {
 public:
  explicit MediaTypeScanner(std::string_view text) : _text(text) {}

  void skipWhitespace() {
    while (_pos < _text.size() && (_text[_pos] == ' ' || _text[_pos] == '\t')) ++_pos;
  }
  bool atEnd() const { return _pos >= _text.size(); }
  bool consume(char c) {
    if (_pos < _text.size() && _text[_pos] == c) {
      ++_pos;
      return true;
    }
    return false;
  }
  std::string token() {
    const std::size_t start = _pos;
    while (_pos < _text.size() && isTokenChar(_text[_pos])) ++_pos;
    if (_pos == start) fail("expected a token");
    return std::string(_text.substr(start, _pos - start));
  }
  // Called after the opening quote; a backslash takes the next byte as it is, so a\"b yields a"b.
  std::string quoted() {
    std::string out;
    while (true) {
      if (_pos >= _text.size()) fail("unterminated quoted string");
      const char c = _text[_pos++];
      if (c == '"') return out;
      if (c == '\\') {
        if (_pos >= _text.size()) fail("unterminated quoted string");
        out.push_back(_text[_pos++]);
      } else {
        out.push_back(c);
      }
    }
  }
  [[noreturn]] void fail(const std::string& what) const {
    throw FormatException("Invalid media type: " + what + " at position " + std::to_string(_pos),
                          std::string(_text));
  }

 private:
  std::string_view _text;
  std::size_t _pos = 0;
};

}  // namespace

// Example: `Text/HTML; Charset="UTF-8"` gives type text, subtype html and {charset: UTF-8}. Names
// are lowered but values are not, and a repeated name keeps its last value. No whitespace is
// allowed around "/" or "=".
MediaType MediaType::parse(std::string_view text) {
  MediaTypeScanner s(text);
  MediaType result;
  s.skipWhitespace();
  result.type = toLower(s.token());
  if (!s.consume('/')) s.fail("expected \"/\"");
  result.subtype = toLower(s.token());
  s.skipWhitespace();
  while (s.consume(';')) {
    s.skipWhitespace();
    std::string name = toLower(s.token());
    if (!s.consume('=')) s.fail("expected \"=\"");
    std::string value = s.consume('"') ? s.quoted() : s.token();
    result.parameters[name] = std::move(value);
    s.skipWhitespace();
  }
  if (!s.atEnd()) s.fail("unexpected character");
  return result;
}

namespace {

// The charset named by a content type, ISO-8859-1 when none or an unknown one is named.
// Throws FormatException on a malformed content type.
Charset bodyCharset(const std::optional<std::string>& contentType) {
  if (!contentType) return Charset::latin1;
  const MediaType media = MediaType::parse(*contentType);
  const auto it = media.parameters.find("charset");
  if (it == media.parameters.end()) return Charset::latin1;
  // The value's case does not matter, because charsetByName lowers it.
  return charsetByName(it->second).value_or(Charset::latin1);
}

}  // namespace

std::string decodeBodyText(std::string_view bytes, const std::optional<std::string>& contentType) {
  return decode(bytes, bodyCharset(contentType));
}

std::string decodeBodyTextLenient(std::string_view bytes, const std::optional<std::string>& contentType) {
  Charset charset = Charset::latin1;
  try {
    // Only FormatException is caught; the charset then stays Latin-1.
    charset = bodyCharset(contentType);
  } catch (const FormatException&) {
    // A content type that does not parse names no charset.
  }
  return decodeLenient(bytes, charset);
}

}  // namespace foundation
