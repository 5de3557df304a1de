#include "foundation/text_codec.h"

#include <array>
#include <cctype>

#include "foundation/errors.h"

namespace foundation {

std::string toLower(std::string_view text) {
  std::string out(text);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool isValidUtf8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra;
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
      return false;
    }
    if (i + static_cast<std::size_t>(extra) >= n) return false;
    if (s[i + 1] < lo || s[i + 1] > hi) return false;
    for (int k = 2; k <= extra; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

std::string decodeUtf8(std::string_view bytes) {
  if (!isValidUtf8(bytes)) throw FormatException("Invalid UTF-8 byte sequence");
  return std::string(bytes);
}

std::string decodeAscii(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) > 127) {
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
  const std::string lower = toLower(name);
  for (const auto& [n, c] : names) {
    if (n == lower) return c;
  }
  return std::nullopt;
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
  return decodeLatin1(bytes);
}

namespace {

bool isTokenChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u <= 32 || u >= 127) return false;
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

std::string decodeBodyText(std::string_view bytes, const std::optional<std::string>& contentType) {
  Charset charset = Charset::latin1;
  if (contentType) {
    const MediaType media = MediaType::parse(*contentType);
    if (auto it = media.parameters.find("charset"); it != media.parameters.end()) {
      charset = charsetByName(it->second).value_or(Charset::latin1);
    }
  }
  return decode(bytes, charset);
}

}  // namespace foundation
