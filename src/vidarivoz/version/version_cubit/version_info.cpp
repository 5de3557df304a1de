#include "vidarivoz/version/version_cubit/version_info.h"

#include <functional>
#include <optional>
#include <tuple>

#include "foundation/errors.h"

namespace vidarivoz {

namespace {

// The characters [begin, end) as a decimal integer with an optional sign; nothing when they are not one.
std::optional<int> integerAt(std::string_view text, std::size_t begin, std::size_t end) {
  if (end > text.size()) return std::nullopt;
  std::string_view digits = text.substr(begin, end - begin);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

// Floor division and a non-negative remainder.
int floorDiv10(int n) { return n >= 0 ? n / 10 : -((-n + 9) / 10); }

}  // namespace

std::string toString(LanguageVersion value) { return foundation::model::enumText(value); }

VersionInfo VersionInfo::fromString(std::string_view text) {
  // German: [0,4) is the year, [5,6) the minor and [6,7) the build digit; position 4 is not examined.
  auto year = integerAt(text, 0, 4);
  auto minor = integerAt(text, 5, 6);
  auto build = integerAt(text, 6, 7);
  if (year && minor && build) {
    const int major = *year - 2000;
    int minorVersion = *minor;
    const int combined = minorVersion * 10 + *build;
    // Versions 2022.50 to 2022.69 were released as 2022.80 to 2022.99.
    if (major == 22 && combined >= 50 && combined <= 69) minorVersion += 3;
    return VersionInfo(major, minorVersion, *build, LanguageVersion::de);
  }

  // Polish: [0,2) is the major, [3,5) must be a number and is dropped, [6,8) holds minor and build.
  auto major = integerAt(text, 0, 2);
  auto middle = integerAt(text, 3, 5);
  auto number = integerAt(text, 6, 8);
  if (!major || !middle || !number) {
    throw foundation::FormatException("Invalid version text", std::string(text));
  }
  int minorVersion = floorDiv10(*number);
  const int buildVersion = *number - floorDiv10(*number) * 10;
  const int combined = minorVersion * 10 + buildVersion;
  // Versions 23.00.00 to 23.00.29 count as 23.00.30 to 23.00.59.
  if (*major == 23 && combined >= 0 && combined <= 29) minorVersion += 3;
  return VersionInfo(*major, minorVersion, buildVersion, LanguageVersion::pl);
}

std::string VersionInfo::toString() const {
  const std::string digits = std::to_string(_minorVersion) + std::to_string(_buildVersion);
  if (_languageVersion == LanguageVersion::de) return std::to_string(_majorVersion + 2000) + "." + digits;
  return std::to_string(_majorVersion) + ".00/" + digits;
}

int64_t VersionInfo::hashCode() const { return static_cast<int64_t>(std::hash<std::string>{}(toString())); }

bool VersionInfo::isLowerOrEqual(const VersionInfo& other) const {
  return std::tie(_majorVersion, _minorVersion, _buildVersion) <=
         std::tie(other._majorVersion, other._minorVersion, other._buildVersion);
}

}  // namespace vidarivoz
