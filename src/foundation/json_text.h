#pragma once
// JSON text: the nesting limit of text read from outside the process, and the text forms this system
// writes (its code lives in json_value.cpp).

#include <cstddef>
#include <string>

#include "foundation/json_value.h"

namespace foundation {

// How deep arrays and objects may nest in JSON read from outside the process; parseJsonText refuses deeper
// nesting as malformed text. No answer, message or stored record of this system comes near it.
inline constexpr int kJsonNestingLimit = 256;

// The text form cut to at most about maxChars characters, ending in "..." when cut; for failure messages.
// Never walks deeper into a value than the text it writes.
std::string shortJsonTextForm(const Json& value, std::size_t maxChars = 120);

// A FormatException when the value holds a number that is not finite: JSON has no such number, and writing
// one as null would send a present value as absent.
void requireFiniteNumbers(const Json& value);

// Compact JSON text of a value to be sent: a FormatException, before anything is written, for a number
// that is not finite (JSON has no such number) or a text that is not valid UTF-8.
std::string toJsonBodyText(const Json& value);

}  // namespace foundation
