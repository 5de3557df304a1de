#pragma once
// The host's answer message: the payload of its jsonData frame, a UTF-8 JSON object whose "response" text is
// the answer body and whose "statusCode" is the HTTP status. Other keys are ignored.

#include <optional>
#include <string>
#include <string_view>

namespace pelmor_connection {

struct AnswerMessage {
  // Absent when the key is missing or its (last) value is no text.
  std::optional<std::string> response;
  // Absent when the key is missing or its (last) value is no integer from 0 to 999.
  std::optional<int> statusCode;
};

// Nothing when the payload is no JSON object (malformed, not UTF-8, nested deeper than the JSON nesting limit,
// a number beyond a double, or another kind of value). Reads the text once and keeps no other value of it.
std::optional<AnswerMessage> decodeAnswerMessage(std::string_view payload);

}  // namespace pelmor_connection
