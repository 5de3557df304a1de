#pragma once
// Feature gates by host version.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vidarivoz/version/version_cubit/version_choise.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"

namespace vidarivoz {

class VersionHelper {
 public:
  VersionHelper() = delete;

  // The value of the entry with the highest version that the host version has reached; nothing when it
  // has reached none. For a Polish host each entry's German threshold is first replaced by its Polish
  // equivalent (an unknown threshold by the German base version).
  template <class T>
  static std::optional<T> byVersion(const VersionCubit& versions, std::vector<VersionChoise<T>> choices) {
    if (versions.state().languageVersion() == LanguageVersion::pl) {
      for (auto& choice : choices) choice.version = polishEquivalent(choice.version);
    }
    // Thresholds have fixed widths, so text order is numeric order within one numbering.
    std::stable_sort(choices.begin(), choices.end(), [](const auto& a, const auto& b) {
      return a.version.toString() > b.version.toString();
    });
    for (auto& choice : choices) {
      if (choice.version.isLowerOrEqual(versions.state())) return std::move(choice.value);
    }
    return std::nullopt;
  }

  // The version argument of the message for a missing document image: "2022.88" for a German host,
  // "23.00.33" for a Polish one.
  static std::string byLanguage(const VersionCubit& versions);

  // True for the locale "pl" without script or country ("pl", not "pl_PL").
  static bool isLocalePolish(std::string_view localeName);

  // The Polish version with the same features as a German threshold; the German base version for a
  // threshold the table does not know.
  static VersionInfo polishEquivalent(const VersionInfo& germanThreshold);
};

}  // namespace vidarivoz
