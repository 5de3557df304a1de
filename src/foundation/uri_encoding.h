#pragma once

#include <string>
#include <string_view>

namespace foundation {

// Query-component encoding of UTF-8 bytes: letters, digits and "-._~" stay, a blank becomes "+",
// every other byte "%XX" with upper-case hex digits.
std::string encodeQueryComponent(std::string_view text);

// URI-component encoding for path segments: letters, digits and "-_.!~*'()" stay, every other byte "%XX".
std::string encodeUriComponent(std::string_view text);

// Decodes every "%XX" escape to its byte; everything else stays. Throws ArgumentError on a "%" that is not
// followed by two hexadecimal digits.
std::string decodeUriComponent(std::string_view text);

}  // namespace foundation
