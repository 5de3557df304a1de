/*
 * Maps German feature thresholds to Polish host versions through a fixed table and picks values by
 * the host's language. The table is parsed once, on first use. polishEquivalent searches it
 * linearly and falls back to the German base version.
 */
#include "vidarivoz/version/version_cubit/version_helper.h"

#include <utility>

namespace vidarivoz {

namespace {

// German thresholds and the Polish versions with the same features.
const std::vector<std::pair<VersionInfo, VersionInfo>>& possibleVersions() {
  // Several German thresholds share one Polish version, so gates that differ on a German host can
  // meet at the same threshold on a Polish one.
  static const std::vector<std::pair<VersionInfo, VersionInfo>> table = [] {
    constexpr std::pair<std::string_view, std::string_view> texts[] = {
        {"2021.33", "22.00.33"}, {"2021.80", "22.00.34"}, {"2022.36", "23.00.30"}, {"2022.38", "23.00.30"},
        {"2022.80", "23.00.30"}, {"2022.87", "23.00.30"}, {"2022.88", "23.00.33"}, {"2023.00", "24.00.00"},
        {"2023.04", "24.00.00"}, {"2023.50", "24.00.00"},
    };
    std::vector<std::pair<VersionInfo, VersionInfo>> built;
    for (const auto& [german, polish] : texts) {
      built.emplace_back(VersionInfo::fromString(german), VersionInfo::fromString(polish));
    }
    return built;
  }();
  return table;
}

}  // namespace

VersionInfo VersionHelper::polishEquivalent(const VersionInfo& germanThreshold) {
  for (const auto& [german, polish] : possibleVersions()) {
    // Equality compares text forms; the first matching row wins.
    if (german == germanThreshold) return polish;
  }
  // "2021.33" parses to major 21, minor 3, build 3. isLowerOrEqual ignores the numbering, so any
  // Polish host with a higher major reaches this fallback.
  return VersionInfo::fromString(VersionCubit::baseVersion);
}

std::string VersionHelper::byLanguage(const VersionCubit& versions) {
  // Any host that is not German gets the Polish argument.
  return versions.state().languageVersion() == LanguageVersion::de ? "2022.88" : "23.00.33";
}

// An exact comparison: "pl_PL" and "PL" give false.
bool VersionHelper::isLocalePolish(std::string_view localeName) { return localeName == "pl"; }

}  // namespace vidarivoz
