/*
 * Checks how search hits become display rows. DisplaySearchResult builds a SearchDisplayModel from
 * whichever part of a SearchModelValue is set: a key, a database, a record type, a date and three
 * text lines, with dates from DateFormatter and amounts from CurrencyFormatter. The fixture
 * registers a fresh SorvaneApiClient in the ServiceLocator before each test and resets the locator
 * afterwards. This matters because the database text and the icon choice follow that client's API
 * version, and amounts follow a SettingsBloc once one is registered. Further tests cover the
 * converter from model lists to hits, the row's JSON and text forms, and the SearchDataDisplay
 * widget that shows a row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <nlohmann/json.hpp>

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "support/in_memory_state_store.h"
#include "vidarivoz/elided_label.h"
#include "vidarivoz/search/currency_formatter.h"
#include "vidarivoz/search/date_formatter.h"
#include "vidarivoz/search/display_search_result.h"
#include "vidarivoz/search/model_list_to_search_model_value_converter.h"
#include "vidarivoz/search/search_data_display.h"
#include "vidarivoz/search/search_result.h"
#include "vidarivoz/settings/settings_bloc.h"
#include "vidarivoz/svg_picture.h"

namespace vidarivoz {
// Lets GoogleTest print a SearchDisplayModel through its text form in failure messages; it sits in
// the vidarivoz namespace so argument-dependent lookup finds it for the type.
void PrintTo(const SearchDisplayModel& row, std::ostream* out) { *out << row.toString(); }
}  // namespace vidarivoz

namespace {

namespace pc = pelmor_connection;
using foundation::DateTime;
using vidarivoz::DisplaySearchResult;
using vidarivoz::SearchDisplayModel;

// The bytes the German currency format appends after an amount, as the expected rows show; the
// English forms below end without them.
const std::string kNbsp = "\xC2\xA0";

class SearchRowsTest : public ::testing::Test {
 protected:
  // Each test gets its own client, which starts on v1 as the icon test shows. The row builder and
  // the icon selection look it up through the locator, so a test that calls setApiVersion only
  // changes this instance.
  void SetUp() override {
    client = std::make_shared<pc::SorvaneApiClient>(pc::SorvaneApiClientCallbacks{});
    foundation::ServiceLocator::instance().registerSingleton<pc::SorvaneApiClient>(client);
  }
  // Resetting the locator drops the client and any SettingsBloc a test registered, so a changed
  // API version or language cannot carry over into the next test.
  void TearDown() override { foundation::ServiceLocator::instance().reset(); }

  // Wraps the given fields in a SearchModelValue and runs the production conversion, so each case
  // only spells out the parts it sets.
  static SearchDisplayModel rowOf(pc::SearchModelValue::Fields fields) {
    return DisplaySearchResult::getDisplayModelFromSearchResult(pc::SearchModelValue(std::move(fields)));
  }

  // Shared with the locator, so a test can switch the API version the production code sees by
  // calling into this pointer.
  std::shared_ptr<pc::SorvaneApiClient> client;
};

pc::SearchModelDocument document(pc::SearchModelDocument::Fields fields) { return pc::SearchModelDocument(fields); }

// Builds an event with no index. A null date gives an event that the next-event choice passes
// over, as the first serviced-object case shows.
pc::SearchModelServicedObjectEventIndexed event(std::optional<DateTime> date, std::string name) {
  return pc::SearchModelServicedObjectEventIndexed(
      {.index = std::nullopt, .event = pc::SearchModelServicedObjectEvent({.name = name, .nextServiceDate = date})});
}

TEST_F(SearchRowsTest, RowsOfEachKindJoinTheirPresentFields) {
  struct Case {
    const char* name;
    pc::SearchModelValue::Fields value;
    SearchDisplayModel expected;
  };
  // Shown as 05.03.2024 by the default DateFormatter pattern in every case that uses it.
  const DateTime march5 = DateTime::utc(2024, 3, 5);
  // An incoming credit shows a fixed label and its external number instead of the heading. An
  // address with no date and an empty post address list leaves line2 unset. A project without a
  // status shows NICHT FESTGELEGT and an empty record type. A serviced object puts its earliest
  // dated event in line2 (2 May before 10 May, the undated one skipped) but keeps its
  // nextServiceDate of 1 June as the row date. A hit with no part yields a default row.
  const std::vector<Case> cases = {
      {"outgoing invoice under German",
       {.document = document({.key = "RE-1001",
                              .date = march5,
                              .documentType = pc::DocumentType::outgoingInvoice,
                              .totalValue = 99.5,
                              .status = "offen",
                              .regard = "Wartung",
                              .heading = "Rechnung"})},
       {.key = "RE-1001",
        .database = "document",
        .recordType = "outgoingInvoice",
        .date = march5,
        .line1 = "Rechnung - Wartung",
        .line2 = "05.03.2024 - RE-1001 - 99,50" + kNbsp + " - offen",
        .line3 = ""}},
      {"document total with currency, post address and project",
       {.document = document({.key = "RE-2",
                              .date = march5,
                              .documentType = pc::DocumentType::outgoingCredit,
                              .totalValue = 1234.5,
                              .currency = "CHF",
                              .project = "P-9",
                              .heading = "Gutschrift",
                              .postAddressLine1 = "Muster AG"})},
       {.key = "RE-2",
        .database = "document",
        .recordType = "outgoingCredit",
        .date = march5,
        .line1 = "Gutschrift",
        .line2 = "05.03.2024 - RE-2 - 1.234,50" + kNbsp + " CHF",
        .line3 = "Muster AG - P-9"}},
      {"incoming credit shows the external number, never the heading",
       {.document = document({.key = "EK-7",
                              .date = march5,
                              .documentType = pc::DocumentType::incomingCredit,
                              .externalDocumentNumber = "EXT-7",
                              .regard = "Material",
                              .heading = "Nicht zeigen"})},
       {.key = "EK-7",
        .database = "document",
        .recordType = "incomingCredit",
        .date = march5,
        .line1 = "Eingangsrechnungen - EXT-7 - Material",
        .line2 = "05.03.2024 - EK-7",
        .line3 = ""}},
      {"address without post addresses",
       {.address = pc::SearchModelAddress(
            {.key = "10001", .date = march5, .addressType = pc::AddressType::customer, .postAddresses = std::nullopt})},
       {.key = "10001",
        .database = "address",
        .recordType = "customer",
        .date = march5,
        .line1 = "Adresse",
        .line2 = "05.03.2024",
        .line3 = "10001"}},
      {"address without date and with an empty post address list",
       {.address = pc::SearchModelAddress({.key = "10002",
                                           .addressType = pc::AddressType::supplier,
                                           .postAddresses = std::vector<pc::SearchModelAddressPostAddress>{}})},
       {.key = "10002", .database = "address", .recordType = "supplier", .line1 = "Adresse", .line3 = "10002"}},
      {"address with its first post address",
       {.address = pc::SearchModelAddress(
            {.key = "10003",
             .date = march5,
             .addressType = pc::AddressType::customer,
             .postAddresses = std::vector{
                 pc::SearchModelAddressPostAddress(
                     {.line1 = "Muster GmbH", .street = "", .zipCodeAndCity = "12345 Musterstadt"}),
                 pc::SearchModelAddressPostAddress({.line1 = "Zweite", .street = "Weg 2"})}})},
       {.key = "10003",
        .database = "address",
        .recordType = "customer",
        .date = march5,
        .line1 = "Adresse - Muster GmbH",
        .line2 = "05.03.2024 - 12345 Musterstadt",
        .line3 = "10003"}},
      {"closed project without regard",
       {.project = pc::SearchModelProject(
            {.key = "PR-1", .status = pc::ProjectStatus::closed, .startDate = march5, .addressName = "Kunde"})},
       {.key = "PR-1",
        .database = "project",
        .recordType = "closed",
        .date = march5,
        .line1 = "Projekt",
        .line2 = "05.03.2024 - ABGESCHLOSSEN",
        .line3 = "Kunde - PR-1"}},
      {"project without status",
       {.project = pc::SearchModelProject({.key = "PR-2", .startDate = march5, .regard = "Umbau"})},
       {.key = "PR-2",
        .database = "project",
        .recordType = "",
        .date = march5,
        .line1 = "Projekt - Umbau",
        .line2 = "05.03.2024 - NICHT FESTGELEGT",
        .line3 = "PR-2"}},
      {"serviced object: the earliest dated event is the next one",
       {.servicedObject = pc::SearchModelServicedObject(
            {.key = "SO-1",
             .recordType = pc::ServicedObjectsType::contract,
             .keyword = "Heizung",
             .nextServiceDate = DateTime::utc(2024, 6, 1),
             .serviceAddress = pc::SearchModelServicedObjectServiceAddress(
                 {.name = "Haus", .line1 = "Hauptstr. 1", .zipCodeAndCity = "12345 Ort"}),
             .events = std::vector{event(DateTime::utc(2024, 5, 10), "Zehnter"), event(std::nullopt, "Ohne"),
                                   event(DateTime::utc(2024, 5, 2), "Zweiter")}})},
       {.key = "SO-1",
        .database = "servicedObject",
        .recordType = "contract",
        .date = DateTime::utc(2024, 6, 1),
        .line1 = "Servicevertrag - Heizung",
        .line2 = "02.05.2024 - SO-1 - Zweiter",
        .line3 = "Hauptstr. 1 - 12345 Ort"}},
      {"serviced object without events or service address",
       {.servicedObject = pc::SearchModelServicedObject(
            {.key = "SO-2", .recordType = pc::ServicedObjectsType::objectTemplate,
             .events = std::vector<pc::SearchModelServicedObjectEventIndexed>{}})},
       {.key = "SO-2",
        .database = "servicedObject",
        .recordType = "objectTemplate",
        .line1 = "Serviceobjekt",
        .line2 = "SO-2",
        .line3 = ""}},
      {"a hit without parts", {}, SearchDisplayModel{}},
  };
  for (const Case& c : cases) {
    // Tags any failure with the case name so it can be matched to its table entry; the streamed
    // text shows the whole row that was built.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rowOf(c.value), c.expected) << rowOf(c.value).toString();
  }
}

// A value holding both an address and a document becomes the address row keyed A1. After the
// switch to v0, database names are capitals, and a serviced object is then called SERVICE rather
// than servicedObject.
TEST_F(SearchRowsTest, TheFirstPartDecidesTheKindAndV0NamesTheDatabaseInCapitals) {
  const pc::SearchModelValue both(
      {.address = pc::SearchModelAddress({.key = "A1", .addressType = pc::AddressType::other}),
       .document = document({.key = "D1", .documentType = pc::DocumentType::other})});
  EXPECT_EQ(DisplaySearchResult::getDisplayModelFromSearchResult(both).key, "A1");

  // Changes the shared client, so every row built after this point uses the v0 names until
  // TearDown resets the locator.
  client->setApiVersion(pc::ApiVersion::v0);
  EXPECT_EQ(rowOf({.document = document({.key = "D1", .documentType = pc::DocumentType::other})}).database,
            "DOCUMENT");
  EXPECT_EQ(rowOf({.servicedObject = pc::SearchModelServicedObject(
                       {.key = "S", .events = std::vector<pc::SearchModelServicedObjectEventIndexed>{}})})
                .database,
            "SERVICE");
}

// selectIcon maps a row's database text to a shared SvgPicture. Under v1 only the lowercase names
// match and under v0 only the capitals do. The pointer comparisons check that repeated and
// cross-version lookups return the same picture object.
TEST_F(SearchRowsTest, TheIconFollowsTheDatabaseTextOfTheVersionInUse) {
  using vidarivoz::SearchDataDisplay;
  const auto documentIcon = SearchDataDisplay::selectIcon({.database = "document"});
  ASSERT_TRUE(documentIcon);
  EXPECT_EQ(documentIcon->asset(), "assets/icons/OrdnerBlue.svg");
  EXPECT_TRUE(documentIcon->isValid());
  EXPECT_EQ(SearchDataDisplay::selectIcon({.database = "document"}).get(), documentIcon.get()) << "shared";
  // A capital name while v1 is active and a row with no database both give no icon.
  EXPECT_FALSE(SearchDataDisplay::selectIcon({.database = "DOCUMENT"})) << "v1 is in use";
  EXPECT_FALSE(SearchDataDisplay::selectIcon({}));

  client->setApiVersion(pc::ApiVersion::v0);
  // The v0 name DOCUMENT maps to the very picture the v1 name document gave.
  EXPECT_EQ(SearchDataDisplay::selectIcon({.database = "DOCUMENT"}).get(), documentIcon.get());
  EXPECT_EQ(SearchDataDisplay::selectIcon({.database = "EMPLOYEE"})->asset(), "assets/icons/MVMitarbeirerList.svg");
  // Every v0 database name has an icon that loads.
  for (const char* database : {"ADDRESS", "PROJECT", "ARTICLE", "SERVICE", "EMPLOYEE"}) {
    const auto icon = SearchDataDisplay::selectIcon({.database = database});
    ASSERT_TRUE(icon) << database;
    EXPECT_TRUE(icon->isValid()) << database;
  }
}

// The converter turns typed models into hits with exactly one part set, keeping input order. An
// absent list gives an absent result, while the overload taking a vector of mixed Records returns
// a plain vector.
TEST_F(SearchRowsTest, RecordsOfEveryListKindBecomeHitsInOrder) {
  using Converter = vidarivoz::ModelListToSearchModelValueConverter;
  EXPECT_FALSE(Converter::getConvertedList(std::optional<std::vector<pc::DocumentModel>>{}));

  const std::vector<pc::DocumentModel> documents{
      pc::DocumentModel({.documentNumber = "RE-1", .documentType = pc::DocumentType::outgoingInvoice,
                         .heading = "Rechnung"}),
      pc::DocumentModel({.documentNumber = "RE-2", .documentType = pc::DocumentType::other})};
  const auto values = Converter::getConvertedList(std::optional(documents));
  ASSERT_TRUE(values);
  ASSERT_EQ(values->size(), 2u);
  // A DocumentModel's documentNumber becomes the hit's document key, and its heading is carried
  // over.
  EXPECT_EQ((*values)[0].document()->key(), "RE-1");
  EXPECT_EQ((*values)[0].document()->heading(), "Rechnung");
  EXPECT_EQ((*values)[1].document()->key(), "RE-2");
  // A converted document sets only the document part.
  EXPECT_FALSE((*values)[0].address() || (*values)[0].project() || (*values)[0].servicedObject());

  const std::vector<Converter::Record> mixed{pc::SearchModelProject({.key = "P"}),
                                             pc::SearchModelAddress({.key = "A"})};
  const auto hits = Converter::getConvertedList(mixed);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].project()->key(), "P");
  EXPECT_EQ(hits[1].address()->key(), "A");
}

// toJson writes the fields in the order they are initialized here and the date as its UTC ISO 8601
// text. The local 10:00 time is therefore compared through the same conversion, not against a
// fixed string. A row without a date leaves out the key, and the text form prints null for an
// unset database and date.
TEST(SearchDisplayModelTest, JsonAndTextForms) {
  const SearchDisplayModel row{.key = "K",
                               .database = "document",
                               .recordType = "other",
                               .date = DateTime::local(2024, 3, 5, 10, 0),
                               .line1 = "a",
                               .line2 = "b",
                               .line3 = "c"};
  const foundation::Json json = row.toJson();
  EXPECT_EQ(json.dump(), R"({"key":"K","database":"document","recordType":"other","date":")" +
                             row.date->toUtc().toIso8601String() + R"(","line1":"a","line2":"b","line3":"c"})");
  EXPECT_FALSE(SearchDisplayModel{}.toJson().contains("date"));
  EXPECT_EQ(SearchDisplayModel{}.toString(),
            "SearchAllModelValue[key=, database=null, recordType=, date=null, line1=, line2=, line3=, ]");
}

// SearchResult keeps the enumerations, so its text form names them with their type
// (SearchDatabases.document, DocumentType.serviceDocument), and its date prints as UTC with
// milliseconds.
TEST_F(SearchRowsTest, TheResultsTextFormNamesTheEnumerations) {
  const auto result = vidarivoz::SearchResult::fromValue(pc::SearchModelValue(
      {.document = document({.key = "D", .date = DateTime::utc(2024, 3, 5),
                             .documentType = pc::DocumentType::serviceDocument, .heading = "H"})}));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->toString(),
            "SearchAllModelValue[key=D, database=SearchDatabases.document, recordType=DocumentType.serviceDocument, "
            "date=2024-03-05 00:00:00.000Z, line1=H, line2=05.03.2024 - D, line3=, ]");
}

// With no options the date prints as dd.MM.yyyy in German. Pattern letters give hours, weekday and
// month names, and quoted text is kept as is. The locale chooses the names, so pl gives wtorek. An
// unsupported pattern such as QQQ, or an unknown locale, falls back to a long German date and
// time, and an absent date gives an empty string.
TEST(DateFormatterTest, PatternsLocalesAndTheFallback) {
  using vidarivoz::DateFormatter;
  // A UTC time with seconds, so the fallback form shows every component.
  const DateTime at = DateTime::utc(2024, 3, 5, 14, 3, 9);
  struct Case {
    DateFormatter::Options options;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{}, "05.03.2024"},
      {{.format = "HH:mm"}, "14:03"},
      {{.format = "EEEE"}, "Dienstag"},
      {{.format = "d MMMM y"}, "5 März 2024"},
      {{.format = "EEEE, dd MMMM, yyyy", .locale = "de"}, "Dienstag, 05 März, 2024"},
      {{.format = "EEEE", .locale = "pl"}, "wtorek"},
      {{.format = "dd 'de' MMMM"}, "05 de März"},
      {{.format = "QQQ"}, "5. März 2024 14:03:09"},
      {{.format = "dd.MM.yyyy", .locale = "xx"}, "5. März 2024 14:03:09"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateFormatter::getDateForDisplay(at, c.options), c.expected) << c.options.format;
  }
  EXPECT_EQ(DateFormatter::getDateForDisplay(std::nullopt), "");
}

// Without a registered SettingsBloc, amounts use German grouping, a decimal comma and the suffix.
// An explicit "en" gives English grouping with no suffix. Amounts are rounded to two places, so
// 0.005 shows as 0,01.
TEST_F(SearchRowsTest, AmountsFollowTheLanguageOfTheSettings) {
  using vidarivoz::CurrencyFormatter;
  EXPECT_EQ(CurrencyFormatter::format(1234.5), "1.234,50" + kNbsp) << "German without settings";
  EXPECT_EQ(CurrencyFormatter::format(1234.5, "en"), "1,234.50");
  EXPECT_EQ(CurrencyFormatter::format(0.005, "de"), "0,01" + kNbsp);

  // A stored record with language english makes the SettingsBloc restore English when it is built.
  auto store = std::make_shared<test_support::InMemoryStateStore>();
  store->write("SettingsBloc", foundation::Json{{"keepLogIn", true},
                                                {"themeMode", "light"},
                                                {"language", "english"},
                                                {"reportCrash", false},
                                                {"prodApiOverride", nullptr},
                                                {"localApiOverride", nullptr},
                                                {"tstApiOverride", nullptr},
                                                {"devApiOverride", nullptr}});
  // Registered in the same locator, so TearDown's reset removes it together with the client.
  foundation::ServiceLocator::instance().registerSingleton<vidarivoz::SettingsBloc>(
      std::make_shared<vidarivoz::SettingsBloc>(store, nullptr));
  // Once the bloc is registered, formatting without a locale follows its language.
  EXPECT_EQ(CurrencyFormatter::format(1234.5), "1,234.50");
  // A document of type other with no date or heading here gives line2 as just the key and the
  // amount. The currency code follows the amount after a space.
  EXPECT_EQ(rowOf({.document = document({.key = "R", .documentType = pc::DocumentType::other,
                                         .totalValue = 99.5, .currency = "EUR"})})
                .line2,
            "R - 99.50 EUR");
}

// SearchDataDisplay lays out three ElidedLabels and an SVG icon, found by their object names.
// Line1 is bold and line2 uses 14-pixel text. At 200 pixels wide, the 300-character first line is
// displayed cut with an ellipsis while text() keeps the full string.
TEST_F(SearchRowsTest, TheRowShowsItsLinesCutsLongOnesAndReadsOnItsBackground) {
  using vidarivoz::ElidedLabel;
  using vidarivoz::SearchDataDisplay;
  const SearchDisplayModel row{.key = "K",
                               .database = "project",
                               .recordType = "active",
                               .line1 = "Projekt - " + std::string(300, 'x'),
                               .line2 = "05.03.2024 - AKTIV",
                               .line3 = ""};
  SearchDataDisplay display(row);
  // Sizing and showing the widget gives the labels a laid-out width to cut the text against.
  display.resize(200, 80);
  display.show();
  const auto* line1 = display.findChild<ElidedLabel*>("searchDataDisplayLine1");
  const auto* line2 = display.findChild<ElidedLabel*>("searchDataDisplayLine2");
  const auto* line3 = display.findChild<ElidedLabel*>("searchDataDisplayLine3");
  ASSERT_TRUE(line1 && line2 && line3);
  EXPECT_EQ(line1->text().toStdString(), row.line1);
  EXPECT_TRUE(line1->displayedText().endsWith(QChar(0x2026))) << "cut with an ellipsis";
  EXPECT_EQ(line1->font().weight(), QFont::Bold);
  EXPECT_EQ(line2->displayedText(), "05.03.2024 - AKTIV");
  EXPECT_EQ(line2->font().pixelSize(), 14);
  EXPECT_TRUE(line3->text().isEmpty());
  EXPECT_TRUE(display.findChild<vidarivoz::SvgPictureView*>("searchDataDisplayIcon"));

  // With a black background the display picks white text for itself and its labels. A database
  // with no icon leaves the icon view out entirely.
  SearchDataDisplay onDark(SearchDisplayModel{.database = "nothing"}, Qt::AlignLeft, Qt::ElideRight,
                           QColor(Qt::black));
  EXPECT_EQ(onDark.textColor(), QColor(Qt::white));
  EXPECT_EQ(onDark.findChild<ElidedLabel*>("searchDataDisplayLine2")->palette().color(QPalette::WindowText),
            QColor(Qt::white));
  EXPECT_FALSE(onDark.findChild<vidarivoz::SvgPictureView*>("searchDataDisplayIcon"));
}

}  // namespace
