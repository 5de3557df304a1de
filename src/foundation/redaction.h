#pragma once
// Keeps secrets (passwords, tokens, API keys) out of logs and text forms.

#include <map>
#include <string>
#include <string_view>

namespace foundation {

inline constexpr std::string_view redactedText = "***";

// "***" for a non-empty secret, "" for an empty one (so an unset value still reads as unset).
std::string redact(std::string_view secret);

// True for header or field names that carry secrets: Authorization, Api-Key, password, token, ...
bool isSecretName(std::string_view name);

// A copy of the map with every secret value redacted.
std::map<std::string, std::string> redactSecrets(const std::map<std::string, std::string>& values);

}  // namespace foundation
