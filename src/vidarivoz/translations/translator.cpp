/*
 * Holds one locale's texts as a key-to-text map read from a JSON asset in the Qt resources, and
 * fills "{}" placeholders on lookup. instance creates the shared translator once and loads the
 * default locale. A failed load is only logged, which leaves an empty translator that answers each
 * key with the key itself. translated and qTranslated are shortcuts through that instance.
 */
#include "vidarivoz/translations/translator.h"

#include <QFile>

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/json_value.h"
#include "foundation/logging.h"
#include "vidarivoz/logging.h"

namespace vidarivoz {

Translator& Translator::instance() {
  // The lambda runs once, on the first call; local static initialisation is thread-safe in C++11.
  static Translator translator = [] {
    Translator created;
    try {
      created.load(defaultLocale);
    } catch (const std::exception& error) {
      qCWarning(lcVidarivoz) << "translations not loaded:" << foundation::qtext(foundation::describe(error));
    }
    return created;
  }();
  return translator;
}

std::string Translator::assetPath(std::string_view localeName) {
  return std::string(assetDirectory) + "/" + std::string(localeName) + ".json";
}

void Translator::load(std::string_view localeName) {
  const std::string path = assetPath(localeName);
  // The ":/" prefix reads the asset from the compiled Qt resources, not from the file system.
  QFile file(QStringLiteral(":/") + QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) throw foundation::FormatException("No translation asset", path);
  const QByteArray bytes = file.readAll();
  const foundation::Json document =
      foundation::parseJsonText(std::string_view(bytes.constData(), bytes.size()));
  if (!document.is_object())
    throw foundation::FormatException("The translation asset is no JSON object", path);
  // Collected in a local map and moved in only after every entry has passed its check, so a bad
  // asset leaves the earlier texts and locale name in place.
  std::unordered_map<std::string, std::string> texts;
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string()) throw foundation::FormatException("The text of " + key + " is no string", path);
    texts.emplace(key, value.get<std::string>());
  }
  _texts = std::move(texts);
  _localeName = std::string(localeName);
}

bool Translator::contains(std::string_view key) const { return _texts.contains(std::string(key)); }

std::string Translator::translate(std::string_view key, const std::vector<std::string>& args) const {
  const auto found = _texts.find(std::string(key));
  if (found == _texts.end()) {
    qCWarning(lcVidarivoz) << "no translation for" << foundation::qtext(key);
    // A missing key is logged on each call and returned as it is: translate("x") gives "x".
    return std::string(key);
  }
  const std::string& pattern = found->second;
  // With no arguments the pattern is returned unchanged, including any "{}" in it.
  if (args.empty()) return pattern;
  // Each "{}" of the pattern takes the next argument; inserted arguments are not searched again.
  std::string text;
  std::size_t next = 0;
  std::size_t from = 0;
  // Example: "{} von {}" with {"3", "7"}: "{}" at 0 gives "3" and from 2; the next at 7 adds " von
  // 7" and from 9; the empty tail ends it, giving "3 von 7". Extra arguments are ignored, and
  // unfilled "{}" stay literal.
  while (next < args.size()) {
    const std::size_t at = pattern.find("{}", from);
    if (at == std::string::npos) break;
    text.append(pattern, from, at - from);
    text += args[next++];
    from = at + 2;
  }
  text.append(pattern, from, std::string::npos);
  return text;
}

std::string translated(std::string_view key, const std::vector<std::string>& args) {
  return Translator::instance().translate(key, args);
}

QString qTranslated(std::string_view key, const std::vector<std::string>& args) {
  return QString::fromStdString(translated(key, args));
}

}  // namespace vidarivoz
