#pragma once
// Strict decoders from bytes to UTF-8 text, and the media type of a Content-Type header.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

bool isValidUtf8(std::string_view bytes);

// Throw FormatException on bytes the charset does not allow.
std::string decodeUtf8(std::string_view bytes);
std::string decodeAscii(std::string_view bytes);
std::string decodeLatin1(std::string_view bytes);

enum class Charset { utf8, latin1, ascii };
// Registered names and aliases, case-insensitive; nothing for an unknown name.
std::optional<Charset> charsetByName(std::string_view name);
std::string decode(std::string_view bytes, Charset charset);
// Never fails: a byte sequence the charset rejects becomes U+FFFD.
std::string decodeLenient(std::string_view bytes, Charset charset);

struct MediaType {
  std::string type;     // lower case
  std::string subtype;  // lower case
  std::map<std::string, std::string> parameters;  // names lower case

  // Throws FormatException when the text is no media type.
  static MediaType parse(std::string_view text);
};

// Body text as an HTTP client decodes it: the charset of the content type, ISO-8859-1 when none is named or
// the name is unknown. Throws FormatException on a malformed content type or bytes the charset rejects.
std::string decodeBodyText(std::string_view bytes, const std::optional<std::string>& contentType);
// The same, but never fails: rejected bytes become U+FFFD and a malformed content type gives ISO-8859-1.
std::string decodeBodyTextLenient(std::string_view bytes, const std::optional<std::string>& contentType);

std::string toLower(std::string_view text);

}  // namespace foundation
