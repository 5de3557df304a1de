/*
 * Replaces the values of secret-named fields with redactedText, choosing fields by a
 * case-insensitive substring match on the name; empty values stay empty.
 */
#include "foundation/redaction.h"

#include <array>

#include "foundation/text_codec.h"

namespace foundation {

std::string redact(std::string_view secret) { return secret.empty() ? std::string() : std::string(redactedText); }

bool isSecretName(std::string_view name) {
  static constexpr std::array<std::string_view, 7> parts{"authorization", "api-key", "apikey", "password",
                                                         "token",         "secret",  "cookie"};
  const std::string lower = toLower(name);
  for (auto part : parts) {
    // A substring match, so names such as "X-Api-Key" or "refresh_token" count as secret too.
    if (lower.find(part) != std::string::npos) return true;
  }
  return false;
}

std::map<std::string, std::string> redactSecrets(const std::map<std::string, std::string>& values) {
  auto copy = values;
  for (auto& [name, value] : copy) {
    if (isSecretName(name)) value = redact(value);
  }
  return copy;
}

}  // namespace foundation
