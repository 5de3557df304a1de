/*
 * Implements the JSON helpers over nlohmann ordered_json: integer checks, text forms of numbers
 * and values, short forms for failure messages, a finite-number check, compact writing and parsing
 * with a nesting limit. shortJsonTextForm walks the value itself, so a huge value produces only
 * about maxChars of output, and cut trims that output on a UTF-8 boundary. parseJsonText scans the
 * raw text for depth before the library parser sees it.
 */
#include "foundation/json_value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/json_text.h"

namespace foundation {

bool isJsonInteger(const Json& value) {
  if (value.is_number_unsigned()) {
    // An unsigned value above INT64_MAX is refused so get<int64_t> in jsonInteger never wraps;
    // 2^63 gives false.
    return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  }
  return value.is_number_integer();
}

std::optional<int64_t> jsonInteger(const Json& value) {
  if (!isJsonInteger(value)) return std::nullopt;
  return value.get<int64_t>();
}

std::string numberToText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Zero is handled apart to keep its sign: -0.0 gives "-0.0".
  if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";
  char buf[64];
  const double magnitude = std::fabs(value);
  // to_chars without a precision gives the shortest round-trip digits: 3.0 gives "3", then ".0" is
  // appended; 0.5 gives "0.5".
  if (magnitude >= 1e-6 && magnitude < 1e21) {
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string text(buf, end);
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
  }
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string text(buf, end);
  // "1.5e-07" -> "1.5e-7"
  const auto e = text.find('e');
  if (e != std::string::npos && e + 2 < text.size()) {
    // Drops leading zeros of the exponent after its sign while keeping at least one digit: "1e+21"
    // stays as it is.
    std::size_t digits = e + 2;
    while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
  }
  return text;
}

std::string jsonTextForm(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case Json::value_t::string:
      return value.get<std::string>();
    case Json::value_t::number_integer:
      return std::to_string(value.get<int64_t>());
    case Json::value_t::number_unsigned:
      return std::to_string(value.get<uint64_t>());
    case Json::value_t::number_float:
      return numberToText(value.get<double>());
    default:
      // Arrays and objects use the strict writer, so a string holding invalid UTF-8 inside them
      // throws.
      return toJsonText(value);
  }
}

namespace {

// Writes value into out until out holds more than limit characters; false once it does.
bool writeShort(const Json& value, std::string& out, std::size_t limit) {
  // Checked before each value, so a large array stops at the next element once the limit is
  // passed.
  if (out.size() > limit) return false;
  if (value.is_array()) {
    out += '[';
    bool first = true;
    for (const auto& element : value) {
      if (!first) out += ',';
      first = false;
      if (!writeShort(element, out, limit)) return false;
    }
    out += ']';
  } else if (value.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [key, element] : value.items()) {
      if (!first) out += ',';
      first = false;
      // The replace error handler means invalid UTF-8 in a key or leaf never throws while building
      // a failure message.
      out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
      out += ':';
      if (!writeShort(element, out, limit)) return false;
    }
    out += '}';
  } else {
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  return out.size() <= limit;
}

std::string cut(std::string text, std::size_t maxChars) {
  if (text.size() <= maxChars) return text;
  text.resize(maxChars);
  // Never end inside a UTF-8 sequence.
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  // After dropping continuation bytes, a trailing lead byte (0xC0 or above) has lost its
  // continuation and goes too; if the cut leaves only C3 of C3 A9, C3 is removed.
  if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
  return text + "...";
}

// The deepest nesting of arrays and objects in text, counted outside strings; stops counting past limit.
int nestingDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so \" does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Returns as soon as the deepest level passes limit, so deep text is not scanned to its end;
      // with limit 256 the 257th nested opening returns 257.
      if (++depth > deepest && (deepest = depth) > limit) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

void requireFiniteNumbers(const Json& value) {
  // Walks with a heap stack instead of recursion, so deep values do not grow the call stack.
  std::vector<const Json*> pending{&value};
  while (!pending.empty()) {
    const Json* next = pending.back();
    pending.pop_back();
    if (next->is_number_float() && !std::isfinite(next->get<double>())) {
      throw FormatException("A number that is not finite cannot be written as JSON",
                            numberToText(next->get<double>()));
    }
    if (next->is_structured()) {
      for (const auto& element : *next) pending.push_back(&element);
    }
  }
}

std::string shortJsonTextForm(const Json& value, std::size_t maxChars) {
  if (!value.is_structured()) return cut(jsonTextForm(value), maxChars);
  std::string out;
  // The false result is ignored: cut trims whatever the last leaf wrote past the limit and appends
  // "...".
  writeShort(value, out, maxChars);
  return cut(std::move(out), maxChars);
}

std::string toJsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::strict); }

std::string toJsonBodyText(const Json& value) {
  // Needed first because the library writes non-finite numbers as null without failing.
  requireFiniteNumbers(value);
  try {
    return toJsonText(value);
  } catch (const Json::type_error& e) {
    throw FormatException(std::string("A text that is not valid UTF-8 cannot be written as JSON: ") + e.what());
  }
}

Json parseJsonText(std::string_view text) {
  // Text deeper than the limit is refused before the library builds any value from it.
  if (nestingDepth(text, kJsonNestingLimit) > kJsonNestingLimit) {
    throw FormatException("JSON nested deeper than " + std::to_string(kJsonNestingLimit) + " levels",
                          cut(std::string(text), 120));
  }
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    throw FormatException(e.what(), std::string(text));
  } catch (const Json::out_of_range& e) {
    // A number beyond the range of a double.
    throw FormatException(e.what(), std::string(text));
  }
}

}  // namespace foundation
