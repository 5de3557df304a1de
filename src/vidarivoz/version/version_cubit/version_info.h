#pragma once
// The host suite's version, read from its German ("2022.36") or Polish ("23.00.30") numbering.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/model_fields.h"

namespace vidarivoz {

enum class LanguageVersion { de, pl };

constexpr auto enumTable(LanguageVersion) {
  return foundation::model::EnumTable<LanguageVersion, 2>{
      "LanguageVersion", {{{LanguageVersion::de, "de"}, {LanguageVersion::pl, "pl"}}}};
}

// "LanguageVersion." followed by the name.
std::string toString(LanguageVersion value);

class VersionInfo {
 public:
  // Reads the German numbering, else the Polish one; throws foundation::FormatException when neither
  // accepts the text.
  static VersionInfo fromString(std::string_view text);

  // German: year minus 2000; Polish: the two-digit number at the start.
  int majorVersion() const { return _majorVersion; }
  int minorVersion() const { return _minorVersion; }
  int buildVersion() const { return _buildVersion; }
  LanguageVersion languageVersion() const { return _languageVersion; }

  // German "2022.36", Polish "23.00/30"; fromString reads it back to an equal value.
  std::string toString() const;

  // Equal when the text forms are equal.
  bool operator==(const VersionInfo& other) const { return toString() == other.toString(); }
  bool operator==(std::string_view text) const { return toString() == text; }
  int64_t hashCode() const;

  // Compares major, minor and build numerically; the numbering takes no part.
  bool isLowerOrEqual(const VersionInfo& other) const;

 private:
  VersionInfo(int majorVersion, int minorVersion, int buildVersion, LanguageVersion languageVersion)
      : _majorVersion(majorVersion),
        _minorVersion(minorVersion),
        _buildVersion(buildVersion),
        _languageVersion(languageVersion) {}

  int _majorVersion;
  int _minorVersion;
  int _buildVersion;
  LanguageVersion _languageVersion;
};

}  // namespace vidarivoz
