#pragma once
// Helpers over decoded JSON values. Include <nlohmann/json.hpp> where the values are used.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace foundation {

using Json = nlohmann::ordered_json;

// A JSON number written without fraction or exponent that fits a signed 64-bit integer.
bool isJsonInteger(const Json& value);
std::optional<int64_t> jsonInteger(const Json& value);

// The text form of a value: true -> "true", 5 -> "5", 5.0 -> "5.0", null -> "null", a text as it is,
// arrays and objects as compact JSON.
std::string jsonTextForm(const Json& value);

// Shortest round-trip digits; a whole value keeps ".0"; exponent form below 1e-6 and from 1e21 on.
std::string numberToText(double value);

// Compact JSON text, keys in insertion order, non-ASCII characters as they are.
std::string toJsonText(const Json& value);

// Parses JSON text; throws FormatException on malformed text.
Json parseJsonText(std::string_view text);

}  // namespace foundation
