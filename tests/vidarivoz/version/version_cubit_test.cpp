/*
 * Checks how version texts are parsed and how the cubit holding the current version persists and
 * restores it. VersionInfo reads a German form like 2022.36 and a Polish form like 23.00.30,
 * shifts certain build ranges up, and writes a canonical text form that equality and hashing
 * follow. VersionHelper picks a value from a threshold list by comparing against the cubit's
 * version. The cubit restores from the shared InMemoryStateStore and writes to it at construction.
 * For that reason the store is replaced before each looped case and before make() is called, so no
 * record leaks from one case into the next.
 */
#include "vidarivoz/version/version_cubit/version_cubit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/in_memory_state_store.h"
#include "vidarivoz/version/version_cubit/version_helper.h"

namespace {

using test_support::InMemoryStateStore;
using vidarivoz::LanguageVersion;
using vidarivoz::VersionChoise;
using vidarivoz::VersionCubit;
using vidarivoz::VersionHelper;
using vidarivoz::VersionInfo;

// Only forwards to fromString, so a literal that neither numbering accepts throws FormatException
// inside the case that uses it.
VersionInfo version(std::string_view text) { return VersionInfo::fromString(text); }

// One parse expectation: the three numbers, the numbering detected and the canonical text form
// written back.
struct ParseCase {
  const char* text;
  int major;
  int minor;
  int build;
  LanguageVersion language;
  const char* textForm;
};

TEST(VersionInfo, ReadsBothNumberingsWithTheirRemapsAndReadsItsTextFormBack) {
  // Worked remaps: 2022.55 has major 22 and digits in 50..69, so 55 + 30 = 85, which gives minor
  // 8, build 5 and text 2022.85; the Polish 23.00.15 becomes 15 + 30 = 45, minor 4, build 5,
  // written with a slash as 23.00/45.
  const std::vector<ParseCase> cases = {
      {"2021.33", 21, 3, 3, LanguageVersion::de, "2021.33"},
      {"2022.49", 22, 4, 9, LanguageVersion::de, "2022.49"},
      {"2022.70", 22, 7, 0, LanguageVersion::de, "2022.70"},
      {"2022.50", 22, 8, 0, LanguageVersion::de, "2022.80"},  // 2022.50 to 2022.69 move up by 30
      {"2022.55", 22, 8, 5, LanguageVersion::de, "2022.85"},
      {"2022.69", 22, 9, 9, LanguageVersion::de, "2022.99"},
      {"2021.55", 21, 5, 5, LanguageVersion::de, "2021.55"},  // only major 22 moves
      {"2023.55", 23, 5, 5, LanguageVersion::de, "2023.55"},
      {"2022.365", 22, 3, 6, LanguageVersion::de, "2022.36"},  // from position 7 on ignored
      {"2022x36", 22, 3, 6, LanguageVersion::de, "2022.36"},   // position 4 not examined
      {"23.00.30", 23, 3, 0, LanguageVersion::pl, "23.00/30"},
      {"23.00.29", 23, 5, 9, LanguageVersion::pl, "23.00/59"},  // 23.00.00 to 23.00.29 move up by 30
      {"23.00.15", 23, 4, 5, LanguageVersion::pl, "23.00/45"},
      {"22.00.05", 22, 0, 5, LanguageVersion::pl, "22.00/05"},  // only major 23 moves
      {"24.00.00", 24, 0, 0, LanguageVersion::pl, "24.00/00"},
      {"22.00/33", 22, 3, 3, LanguageVersion::pl, "22.00/33"},  // positions 2 and 5 not examined
      {"22.00.33", 22, 3, 3, LanguageVersion::pl, "22.00/33"},
      {"23.00.331", 23, 3, 3, LanguageVersion::pl, "23.00/33"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const VersionInfo v = version(c.text);
    EXPECT_EQ(v.majorVersion(), c.major);
    EXPECT_EQ(v.minorVersion(), c.minor);
    EXPECT_EQ(v.buildVersion(), c.build);
    EXPECT_EQ(v.languageVersion(), c.language);
    EXPECT_EQ(v.toString(), c.textForm);
    // Reparsing the written text must give an equal value with the same numbering and minor, so
    // the canonical form is a fixed point: 2022.85 reads back unshifted because 85 lies outside
    // the shifted range.
    const VersionInfo reread = version(v.toString());
    EXPECT_EQ(reread, v);
    EXPECT_EQ(reread.languageVersion(), v.languageVersion());
    EXPECT_EQ(reread.minorVersion(), v.minorVersion());
  }
}

// Every text here must throw FormatException, so the parser has no fallback that yields a default
// version.
TEST(VersionInfo, TextsNeitherNumberingAcceptsFail) {
  // "2022.3" is too short for the German numbering, and the Polish one fails on "2.".
  for (const char* text : {"22.xx.33", "2022.3", "", "abc", "2022.", "23.00.3"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(version(text), foundation::FormatException);
  }
}

// Comparing with a plain string uses the text form, and the dot and slash spellings of a Polish
// version parse to one value, so they also hash alike.
TEST(VersionInfo, EqualityAndHashFollowTheTextForm) {
  EXPECT_TRUE(version("2022.36") == "2022.36");
  EXPECT_FALSE(version("2022.36") == "2022.37");
  EXPECT_EQ(version("22.00/33"), version("22.00.33"));
  EXPECT_EQ(version("22.00/33").hashCode(), version("22.00.33").hashCode());
  EXPECT_EQ(toString(LanguageVersion::de), "LanguageVersion.de");
  EXPECT_EQ(toString(LanguageVersion::pl), "LanguageVersion.pl");
}

// Only major, minor and build are compared: 22.00.33 and 2022.33 are both 22/3/3 and count as
// lower-or-equal in both directions, while 2023.50 against 2022.85 is decided by major 23 > 22
// alone.
TEST(VersionInfo, IsLowerOrEqualComparesMajorMinorBuildOnly) {
  struct Case {
    const char* a;
    const char* b;
    bool lowerOrEqual;
  };
  const std::vector<Case> cases = {
      {"2022.36", "2022.36", true},   {"2023.50", "2022.85", false}, {"2022.85", "2023.50", true},
      {"2022.36", "2022.35", false},  {"2022.35", "2022.36", true},  {"2022.46", "2022.55", true},
      {"22.00.33", "2022.33", true},  {"2022.33", "22.00.33", true},  // the numbering takes no part
      {"23.00.30", "2022.36", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " <= " + c.b);
    EXPECT_EQ(version(c.a).isLowerOrEqual(version(c.b)), c.lowerOrEqual);
  }
}

class VersionCubitTest : public ::testing::Test {
 protected:
  std::shared_ptr<InMemoryStateStore> store = std::make_shared<InMemoryStateStore>();
  // The default 2021.33 is also the version that reset() and every failed restore return to, per
  // the tests below.
  VersionCubit make(std::string_view initial = "2021.33") { return VersionCubit(store, version(initial)); }
};

TEST_F(VersionCubitTest, GatesPickTheHighestReachedThresholdForGermanAndPolishHosts) {
  struct Case {
    const char* host;
    std::vector<std::pair<const char*, bool>> choices;
    std::optional<bool> expected;
  };
  const std::vector<std::pair<const char*, bool>> recent = {{"2021.33", false}, {"2022.36", true}};
  const std::vector<std::pair<const char*, bool>> recommended = {{"2021.33", false}, {"2023.50", true}};
  // byVersion returns the value of the highest threshold the host reaches, or nullopt when it
  // reaches none; host 2022.35 with the thresholds 2021.33/false and 2022.36/true reaches only
  // 2021.33 and gets false, while host 2021.20 reaches neither.
  const std::vector<Case> cases = {
      {"2022.36", recent, true},
      {"2022.35", recent, false},
      {"2021.20", recent, std::nullopt},
      {"2022.36", {{"2022.36", true}, {"2021.33", false}}, true},  // list order does not matter
      {"23.00.31", recent, true},                                  // mapped threshold 23.00/30 is lower
      {"22.00.40", recent, false},
      {"2023.52", recommended, true},
      {"2023.49", recommended, false},
      {"24.00.00", recommended, true},
      {"23.00.33", recommended, false},
      {"22.00.40", {{"2022.99", true}}, true},  // unknown threshold: the German base, which 22 reaches
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    // Without a fresh store the cubit would restore the previous case's host version instead of
    // starting from this case's one.
    store = std::make_shared<InMemoryStateStore>();
    VersionCubit cubit = make(c.host);
    std::vector<VersionChoise<bool>> choices;
    for (const auto& [threshold, value] : c.choices) choices.push_back({version(threshold), value});
    EXPECT_EQ(VersionHelper::byVersion(cubit, choices), c.expected);
  }
}

TEST_F(VersionCubitTest, ByLanguageAndPolishLocale) {
  // byLanguage returns a fixed text per numbering, 2022.88 for German and 23.00.33 for Polish;
  // isLocalePolish accepts only the bare code "pl".
  EXPECT_EQ(VersionHelper::byLanguage(make("2022.36")), "2022.88");
  // Without a new store the second cubit would restore 2022.36 from the first and still count as
  // German.
  store = std::make_shared<InMemoryStateStore>();
  EXPECT_EQ(VersionHelper::byLanguage(make("23.00.30")), "23.00.33");
  EXPECT_TRUE(VersionHelper::isLocalePolish("pl"));
  EXPECT_FALSE(VersionHelper::isLocalePolish("pl_PL"));
  EXPECT_FALSE(VersionHelper::isLocalePolish("de"));
}

// Writes and notifications happen only when the text form changes; setting the same text, a text
// that fails to parse, or a different text with an equal form leaves both counts alone.
TEST_F(VersionCubitTest, SetVersionEmitsOnlyANewTextFormAndKeepsTheStateOnBadText) {
  VersionCubit cubit = make();
  int heard = 0;
  auto subscription = cubit.listen([&](const VersionInfo&) { ++heard; });
  ASSERT_EQ(store->writes("VersionCubit"), 1) << "written once at construction";

  cubit.setVersion("2021.33");
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(store->writes("VersionCubit"), 1);

  // The exception propagates and the state and stored record both keep 2021.33.
  EXPECT_THROW(cubit.setVersion("2022.3"), foundation::FormatException);
  EXPECT_EQ(cubit.state(), "2021.33");
  EXPECT_EQ(store->writes("VersionCubit"), 1);

  // The stored record holds the remapped text form under "value", not the text that was passed in.
  cubit.setVersion("2022.55");
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(store->record("VersionCubit"), (foundation::Json{{"value", "2022.85"}}));

  // "2022.85" parses to exactly the state just set, so nothing is emitted.
  cubit.setVersion("2022.85");  // the same text form
  EXPECT_EQ(heard, 1);

  // reset() goes back to the construction version and persists it as well.
  cubit.reset();
  EXPECT_EQ(cubit.state(), "2021.33");
  EXPECT_EQ(store->record("VersionCubit"), (foundation::Json{{"value", "2021.33"}}));
}

// Only an object whose "value" is text that parses is restored; a missing record, a missing field,
// a number, an unparsable version or an array all fall back to 2021.33, and every case ends with
// the store holding the resulting text form.
TEST_F(VersionCubitTest, RestoresTheStoredVersionOrFallsBackToTheInitialOne) {
  struct Case {
    const char* name;
    std::optional<foundation::Json> stored;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"no record", std::nullopt, "2021.33"},
      {"German", foundation::Json{{"value", "2022.36"}}, "2022.36"},
      {"Polish text form", foundation::Json{{"value", "23.00/45"}}, "23.00/45"},
      {"no value", foundation::Json::object(), "2021.33"},
      {"value not text", foundation::Json{{"value", 2022}}, "2021.33"},
      {"value no version", foundation::Json{{"value", "2022.3"}}, "2021.33"},
      {"record no object", foundation::Json::array({"2022.36"}), "2021.33"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store = std::make_shared<InMemoryStateStore>();
    // The record must be seeded before make(), since the cubit restores while it is being
    // constructed.
    if (c.stored) store->seed("VersionCubit", *c.stored);
    VersionCubit cubit = make();
    EXPECT_EQ(cubit.state(), c.expected);
    EXPECT_EQ(store->record("VersionCubit"), (foundation::Json{{"value", c.expected}}));
  }
}

}  // namespace
