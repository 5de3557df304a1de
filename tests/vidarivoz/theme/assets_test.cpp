// The Qt resources: every SVG the views name loads, the shared icons are cached, and every localisation
// key the code uses has a German text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QSvgRenderer>

#include "vidarivoz/api_exception/error_codes.h"
#include "vidarivoz/svg_picture.h"
#include "vidarivoz/translations/translator.h"
#include "vidarivoz/wd_icons.h"

namespace {

using vidarivoz::Translator;

// Each path goes through assetResourcePath, and the renderer must parse it and report a non-empty
// default size, so an empty or broken file fails with its path in the message. An unknown asset
// gives an invalid SvgPicture rather than an error.
TEST(Assets, EverySvgTheViewsNameLoads) {
  const std::vector<const char*> assets = {
      "packages/vidarivoz/assets/GlobalWdLogoTransparent.svg",
      "packages/vidarivoz/assets/icons/GlobalOpenCalender.svg",
      "packages/vidarivoz/assets/icons/MVMitarbeirerList.svg",
      "packages/vidarivoz/assets/icons/SVFirmaSettings.svg",
      "packages/vidarivoz/assets/icons/SVPasswordList.svg",
      "assets/GlobalHomeButton.svg",
      "assets/MenuMein PELMOR.svg",
      "assets/MenuSchriftgrad.svg",
      "assets/logo_reverse_with_text.svg",
      "assets/menu_hamburger.svg",
      "assets/wd-pattern-abstract-mk2.svg",
      "assets/icons/GlobalASModuleList.svg",
      "assets/icons/GlobalDetailsPen.svg",
      "assets/icons/GlobalMVModuleLIst.svg",
      "assets/icons/GlobalMenuCharts.svg",
      "assets/icons/GlobalMessageQuestion.svg",
      "assets/icons/GlobalModuleKasseList.svg",
      "assets/icons/GlobalModuleServiceList.svg",
      "assets/icons/GlobalProjectModuleList.svg",
      "assets/icons/GlobalSettingsList.svg",
      "assets/icons/GlobalSignOut.svg",
      "assets/icons/GlobalZEModuleList.svg",
      "assets/icons/ISGroupCalenderFolderList.svg",
      "assets/icons/LightBulbOrange.svg",
      "assets/icons/MVMitarbeirerList.svg",
      "assets/icons/OrdnerBlue.svg",
      "assets/tiles/adressen_tile_background.svg",
      "assets/tiles/artikel_tile_background.svg",
      "assets/tiles/belege_tile_background.svg",
      "assets/tiles/blank_tile_background.svg",
      "assets/tiles/kommunikation_tile_background.svg",
      "assets/tiles/lindar_tile_background.svg",
      "assets/tiles/nachkalkulation_tile_background.svg",
      "assets/tiles/offene_posten_tile_background.svg",
      "assets/tiles/service_tile_background.svg",
      "assets/tiles/zentrale_tile_background.svg",
  };
  for (const char* asset : assets) {
    QSvgRenderer renderer(vidarivoz::assetResourcePath(asset));
    EXPECT_TRUE(renderer.isValid()) << asset;
    EXPECT_FALSE(renderer.defaultSize().isEmpty()) << asset;
  }
  EXPECT_FALSE(vidarivoz::SvgPicture("assets/icons/NoSuchIcon.svg").isValid());
}

// Each WdIcon getter returns the same shared picture on every call, and the five getters give five
// different pictures, counted through a set of pointers.
TEST(Assets, IconGettersReturnThePictureOfTheirFirstCall) {
  auto& icons = vidarivoz::wdIcons();
  // Member function pointers let one loop call every getter on the same icon set.
  const std::vector<std::shared_ptr<const vidarivoz::SvgPicture> (vidarivoz::WdIcon::*)()> getters = {
      &vidarivoz::WdIcon::person, &vidarivoz::WdIcon::keys, &vidarivoz::WdIcon::home,
      &vidarivoz::WdIcon::wendrakeLogo, &vidarivoz::WdIcon::calendar};
  std::set<const vidarivoz::SvgPicture*> distinct;
  for (auto getter : getters) {
    const auto first = (icons.*getter)();
    EXPECT_EQ((icons.*getter)().get(), first.get()) << first->asset();
    EXPECT_TRUE(first->isValid()) << first->asset();
    distinct.insert(first.get());
  }
  EXPECT_EQ(distinct.size(), getters.size());
}

// The keys the sources pass to translated() and qTranslated() as literals.
std::set<std::string> keysUsedInSources() {
  // Captures the string literal passed as the first argument to translated or qTranslated; keys
  // built at run time are not collected.
  const std::regex call(R"re(\bq?[Tt]ranslated\(\s*"([^"]+)")re");
  std::set<std::string> keys;
  // WD_SOURCE_DIR names the source tree to walk, and only regular .cpp and .h files are read.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(WD_SOURCE_DIR)) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    // The plain text search lets the regex run only over files that can hold a match.
    if (source.find("ranslated(") == std::string::npos) continue;
    for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it)
      keys.insert((*it)[1]);
  }
  return keys;
}

// Checks the literal keys together with the error-code keys against the translator, which must be
// on German. Requiring the key More makes sure an empty scan cannot pass unnoticed.
TEST(Translations, EveryKeyTheCodeUsesHasAGermanText) {
  const Translator& translator = Translator::instance();
  ASSERT_EQ(translator.localeName(), "de");
  const std::set<std::string> fromSources = keysUsedInSources();
  EXPECT_TRUE(fromSources.contains("More")) << "the source scan finds the keys";
  std::set<std::string> keys = fromSources;
  for (const std::string& key : vidarivoz::ErrorCodes::localisationKeys()) keys.insert(key);
  for (const std::string& key : keys) {
    EXPECT_TRUE(translator.contains(key)) << key;
    EXPECT_FALSE(translator.translate(key).empty()) << key;
  }
}

// Counts the {} placeholders in the German text of each key that takes arguments; each search
// resumes two characters after the last match.
TEST(Translations, TextsWithArgumentsHaveTheirPlaceholders) {
  const std::vector<std::pair<const char*, int>> cases = {
      {"The_data_is_locked", 2},
      {"active_workplaces", 2},
      {"You_currently_do_not_have_necessary_right", 1},
      {"Cannot_delete_signature", 1},
      {"sorvane_databases_not_converted", 1},
      {"platform_databases_not_converted", 1},
  };
  for (const auto& [key, count] : cases) {
    const std::string text = Translator::instance().translate(key);
    int found = 0;
    // Resuming two characters past each match means one {} is never counted twice.
    for (std::size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at + 2)) ++found;
    EXPECT_EQ(found, count) << key;
  }
}

// Arguments fill the placeholders from left to right and are not scanned again, so a {} passed as
// the first argument stays in the result as written. An unknown key translates to itself.
TEST(Translations, FillsPlaceholdersInOrderAndFallsBackToTheKey) {
  const Translator& translator = Translator::instance();
  const std::string filled = translator.translate("The_data_is_locked", {"{}", "Ärger-PC"});
  EXPECT_NE(filled.find("{} an der"), std::string::npos) << filled;  // an argument is not filled again
  EXPECT_NE(filled.find("Ärger-PC"), std::string::npos) << filled;
  EXPECT_EQ(translator.translate("No_such_key"), "No_such_key");
  EXPECT_EQ(vidarivoz::qTranslated("Calendar"), QStringLiteral("Kalender"));
  // assetPath builds the path of the generated JSON file for a locale code.
  EXPECT_EQ(Translator::assetPath("de"), "packages/vidarivoz/assets/translations/generated/de.json");
}

}  // namespace
