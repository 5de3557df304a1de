#pragma once
// The one translator: German texts under the system's localisation keys, read from the translation
// asset of the locale. Placeholders "{}" take the arguments in the order given.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QString>

namespace vidarivoz {

class Translator {
 public:
  // The asset folder; a locale's file is this folder, "/", the locale's name and ".json".
  static constexpr std::string_view assetDirectory = "packages/vidarivoz/assets/translations/generated";
  // The application's only locale, also the start and fallback locale.
  static constexpr std::string_view defaultLocale = "de";

  // The shared translator; it reads the default locale's texts on first use.
  static Translator& instance();

  // "packages/vidarivoz/assets/translations/generated/de.json" for "de".
  static std::string assetPath(std::string_view localeName);

  // Reads the locale's texts from the Qt resources; throws foundation::FormatException when the asset is
  // missing or is no JSON object of texts, and keeps the texts it had.
  void load(std::string_view localeName);

  const std::string& localeName() const { return _localeName; }
  bool contains(std::string_view key) const;

  // The text of the key with its placeholders filled; the key itself when the asset has no such text.
  std::string translate(std::string_view key, const std::vector<std::string>& args = {}) const;

 private:
  Translator() = default;

  std::string _localeName;
  std::unordered_map<std::string, std::string> _texts;
};

// The translation of a localisation key through the shared translator.
std::string translated(std::string_view key, const std::vector<std::string>& args = {});
QString qTranslated(std::string_view key, const std::vector<std::string>& args = {});

}  // namespace vidarivoz
