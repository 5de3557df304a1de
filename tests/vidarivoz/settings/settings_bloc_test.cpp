/*
 * Tests SettingsBloc. On construction it reads the SettingsBloc record from a state store into a
 * SettingsState and writes the resulting state back. It then hands the running flavour's override
 * to a base path callback, and reports an unreadable record to the crash reporter unless the
 * desktop override is set. The fixture records every address the callback receives, installs a
 * RecordingCrashReporter, and clears the desktop override in its destructor so one test's setting
 * cannot reach the next. Further tests cover the record layout, the flavour-to-override mapping,
 * the locale of each language, events and text forms.
 */
#include "vidarivoz/settings/settings_bloc.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <nlohmann/json.hpp>

#include "pelmor_connection/api_client/api_info_helper.h"
#include "support/in_memory_state_store.h"
#include "vidarivoz/recording_crash_reporter.h"

namespace {

using foundation::Json;
using test_support::InMemoryStateStore;
using vidarivoz::AppConfigFlavor;
using vidarivoz::Languages;
using vidarivoz::SettingsBloc;
using vidarivoz::SettingsState;
using vidarivoz::ThemeMode;

// A complete, valid record in which every non-override value differs from the initial state, so a
// restore shows in each of those fields.
Json storedSettings() {
  return Json{{"keepLogIn", false},        {"themeMode", "dark"},        {"language", "polish"},
              {"reportCrash", false},      {"prodApiOverride", nullptr}, {"localApiOverride", nullptr},
              {"tstApiOverride", nullptr}, {"devApiOverride", nullptr}};
}

// The valid record with one key replaced, for cases that break or set a single field.
Json storedWith(const char* key, Json value) {
  Json record = storedSettings();
  record[key] = std::move(value);
  return record;
}

class SettingsBlocTest : public ::testing::Test {
 protected:
  ~SettingsBlocTest() override { pelmor_connection::ApiInfoHelper::setDesktopOverride(std::nullopt); }

  // The callback only appends, so basePaths lists the addresses in the order the bloc handed them
  // over.
  std::unique_ptr<SettingsBloc> make() {
    return std::make_unique<SettingsBloc>(
        store, [this](const std::string& address) { basePaths.push_back(address); });
  }

  std::shared_ptr<InMemoryStateStore> store = std::make_shared<InMemoryStateStore>();
  std::vector<std::string> basePaths;
  std::shared_ptr<vidarivoz_test::RecordingCrashReporter> crashes =
      vidarivoz_test::RecordingCrashReporter::install();
};

// A missing record gives the initial state with no report, and a missing override key is read as
// null. Any bad value, missing required key or non-object record discards the whole record for the
// initial state, with one crash report and no base path. So a valid prod override next to an
// unknown theme is dropped too. A dev override is restored but not handed over, because the
// flavour here is prod.
TEST_F(SettingsBlocTest, RestoresTheRecordAndHandsTheRunningFlavoursOverrideToTheClient) {
  struct Case {
    const char* name;
    std::optional<Json> stored;
    std::optional<SettingsState> expected;  // nothing: the initial settings
    std::vector<std::string> basePaths;
    bool reported;
  };
  const auto restored = SettingsState::initial().copyWith({.keepLogIn = false,
                                                           .themeMode = ThemeMode::dark,
                                                           .language = Languages::polish,
                                                           .reportCrash = false});
  const std::vector<Case> cases = {
      {"no record", std::nullopt, std::nullopt, {}, false},
      {"all keys", storedSettings(), restored, {}, false},
      {"prod override",
       storedWith("prodApiOverride", "https://api.example.test/v1/"),
       restored.copyWith({.prodApiOverride = "https://api.example.test/v1/"}),
       {"https://api.example.test/v1/"},
       false},
      {"dev override only",
       storedWith("devApiOverride", "https://dev.example.test"),
       restored.copyWith({.devApiOverride = "https://dev.example.test"}),
       {},
       false},
      {"override missing",
       [] {
         auto r = storedSettings();
         r.erase("tstApiOverride");
         return r;
       }(),
       restored,
       {},
       false},
      {"theme mode unknown drops the override",
       [] {
         auto r = storedWith("themeMode", "blue");
         r["prodApiOverride"] = "https://api.example.test";
         return r;
       }(),
       std::nullopt,
       {},
       true},
      {"language unknown", storedWith("language", "klingon"), std::nullopt, {}, true},
      {"flag not a flag", storedWith("keepLogIn", "yes"), std::nullopt, {}, true},
      {"required key missing",
       [] {
         auto r = storedSettings();
         r.erase("reportCrash");
         return r;
       }(),
       std::nullopt,
       {},
       true},
      {"override not text", storedWith("prodApiOverride", 5), std::nullopt, {}, true},
      {"record no object", Json::array(), std::nullopt, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh store, an empty address list and a new reporter, because the
    // bloc writes to the store and the reporter collects reasons.
    store = std::make_shared<InMemoryStateStore>();
    basePaths.clear();
    crashes = vidarivoz_test::RecordingCrashReporter::install();
    if (c.stored) store->seed("SettingsBloc", *c.stored);
    auto bloc = make();
    const SettingsState expected = c.expected.value_or(SettingsState::initial());
    EXPECT_EQ(bloc->state(), expected);
    EXPECT_EQ(basePaths, c.basePaths);
    EXPECT_EQ(crashes->reasons.size(), c.reported ? 1u : 0u);
    // The bloc writes back the state it settled on, so even a missing or discarded record leaves
    // the initial state's JSON in the store.
    EXPECT_EQ(store->record("SettingsBloc"), expected.toJson());
  }
}

// With the desktop override set, the same unreadable record still falls back to the initial state,
// but nothing is reported.
TEST_F(SettingsBlocTest, OnTheDesktopRoadAnUnreadableRecordIsNotReported) {
  pelmor_connection::ApiInfoHelper::setDesktopOverride(true);
  store->seed("SettingsBloc", storedWith("themeMode", "blue"));
  auto bloc = make();
  EXPECT_EQ(bloc->state(), SettingsState::initial());
  EXPECT_TRUE(crashes->reasons.empty());
}

// toJson writes all eight keys in this fixed order, enums as their names and unset overrides as
// null, and fromJson reads the record back to an equal state.
TEST_F(SettingsBlocTest, TheRecordHasEveryKeyInOrderAndReadsBack) {
  const auto state =
      SettingsState::initial().copyWith({.themeMode = ThemeMode::light, .localApiOverride = "http://l"});
  const Json record = state.toJson();
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"keepLogIn", "themeMode", "language", "reportCrash", "prodApiOverride",
                                      "localApiOverride", "tstApiOverride", "devApiOverride"}));
  EXPECT_EQ(record["themeMode"], "light");
  EXPECT_EQ(record["language"], "defaultLanguage");
  EXPECT_TRUE(record["prodApiOverride"].is_null());
  EXPECT_EQ(SettingsState::fromJson(record), state);
}

// apiOverrideFor picks the field matching the flavour, and integration shares the local override.
// The last check pins that this build runs as prod, which the restore cases rely on.
TEST_F(SettingsBlocTest, EachFlavourUsesItsOwnOverride) {
  const auto state = SettingsState::initial().copyWith({.prodApiOverride = "prod",
                                                        .localApiOverride = "local",
                                                        .tstApiOverride = "tst",
                                                        .devApiOverride = "dev"});
  const std::vector<std::pair<AppConfigFlavor, const char*>> cases = {{AppConfigFlavor::prod, "prod"},
                                                                      {AppConfigFlavor::local, "local"},
                                                                      {AppConfigFlavor::integration, "local"},
                                                                      {AppConfigFlavor::tst, "tst"},
                                                                      {AppConfigFlavor::dev, "dev"}};
  for (const auto& [flavor, expected] : cases) {
    SCOPED_TRACE(vidarivoz::toString(flavor));
    EXPECT_EQ(SettingsBloc::apiOverrideFor(state, flavor), expected);
  }
  EXPECT_EQ(vidarivoz::appConfigFlavor, AppConfigFlavor::prod);
}

// An explicit language maps to its code whatever the system locale is. defaultLanguage takes the
// language part of the system locale name, so de_AT gives de, and a bare C passes through
// unchanged.
TEST_F(SettingsBlocTest, LocaleOfEachLanguage) {
  struct Case {
    Languages language;
    const char* system;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {Languages::english, "pl_PL", "en"},         {Languages::german, "pl_PL", "de"},
      {Languages::polish, "de_DE", "pl"},          {Languages::defaultLanguage, "pl_PL", "pl"},
      {Languages::defaultLanguage, "de_AT", "de"}, {Languages::defaultLanguage, "C", "C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    EXPECT_EQ(SettingsBloc::getLocaleFromLanguage(c.language, c.system), c.expected);
  }
  EXPECT_EQ(SettingsBloc::getLocaleFromLanguage(Languages::german), "de");
}

// The bloc accepts every event kind, yet the state stays initial and the store keeps only the
// single write made during construction.
TEST_F(SettingsBlocTest, EventsAreAcceptedAndChangeNothing) {
  auto bloc = make();
  for (const vidarivoz::SettingsEvent& event : std::vector<vidarivoz::SettingsEvent>{
           vidarivoz::SetTheme{ThemeMode::dark}, vidarivoz::SetLocale{Languages::english},
           vidarivoz::SetKeepLogIn{false}, vidarivoz::SetReportCrash{false},
           vidarivoz::ApiOverride{"https://x.example.test"}}) {
    bloc->add(event);
  }
  // Runs the queued work so that any deferred handling of the events has happened before the state
  // is checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(bloc->state(), SettingsState::initial());
  EXPECT_EQ(store->writes("SettingsBloc"), 1);
}

// State and events print enum values with their type name and unset overrides as null. eventText
// prints an event held in the SettingsEvent variant in the same form.
TEST_F(SettingsBlocTest, TextForms) {
  EXPECT_EQ(
      SettingsState::initial().toString(),
      "SettingsState(keepLogIn: true, themeMode: ThemeMode.system, language: Languages.defaultLanguage, "
      "reportCrash: true, prodApiOverride: null, localApiOverride: null, tstApiOverride: null, "
      "devApiOverride: null)");
  EXPECT_EQ(foundation::eventText(vidarivoz::SettingsEvent{vidarivoz::SetTheme{ThemeMode::dark}}),
            "SettingsEvent.setTheme(themeMode: ThemeMode.dark)");
  EXPECT_EQ(vidarivoz::SetLocale{Languages::polish}.toString(),
            "SettingsEvent.setLocale(language: Languages.polish)");
  EXPECT_EQ(vidarivoz::SetKeepLogIn{true}.toString(), "SettingsEvent.setKeepLogIn(keepLogIn: true)");
  EXPECT_EQ(vidarivoz::SetReportCrash{false}.toString(), "SettingsEvent.setReportCrash(reportCrash: false)");
  EXPECT_EQ(vidarivoz::ApiOverride{}.toString(), "SettingsEvent.apiOverride(apiOverride: null)");
  EXPECT_EQ(vidarivoz::toString(AppConfigFlavor::integration), "AppConfigFlavor.integration");
}

}  // namespace
