// The v0 article, report, configuration and info-name models.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/api_testing.h"
#include "wd_api_v0/api_client.h"
#include "wd_api_v0/model/article_list_model.h"
#include "wd_api_v0/model/article_list_model_v2.h"
#include "wd_api_v0/model/configurations_model.h"
#include "wd_api_v0/model/info_names_set_service_settings_model.h"
#include "wd_api_v0/model/invoices_balance_report_model.h"
#include "wd_api_v0/model/working_time_summary_report_model.h"

using foundation::DateTime;
using foundation::Json;
using foundation::ParsedNumber;
using test_support::readModel;
using test_support::writtenJson;
using namespace wd_api_v0;

namespace {

// `price` accepts numeric text, so "68" becomes 68, while `favourite` ignores the string "false"
// and stays unset. Unset members are left out when writing, and text that is not a number, such as
// "68 €", raises `FormatException`.
TEST(V0ArticleModels, PriceTakesTextButFavouriteOnlyBooleans) {
  const auto article = readModel<ArticleModel>(R"({"key":"A1","price":"68","favourite":"false"})");
  EXPECT_EQ(article.price, ParsedNumber(68));
  EXPECT_EQ(article.favourite, std::nullopt);
  EXPECT_EQ(writtenJson(article), R"({"key":"A1","price":68})");
  EXPECT_EQ(readModel<ArticleModel>(R"({"favourite":false})").favourite, false);
  EXPECT_THROW(ArticleModel::fromJson(Json::parse(R"({"price":"68 €"})")), foundation::FormatException);

  // A fully filled article writes back exactly as it was read, member order included, and
  // `toString` lists the members in that same order.
  const char* full =
      R"({"key":"A1","recordType":"item","unit":"Stk","price":9.5,"description":"Filter","currency":"EUR",)"
      R"("referenceNumber":"R1","favourite":true})";
  EXPECT_EQ(writtenJson(readModel<ArticleModel>(full)), full);
  EXPECT_EQ(readModel<ArticleModel>(full).toString(),
            "ArticleModel[key=A1, recordType=item, unit=Stk, price=9.5, description=Filter, currency=EUR, "
            "referenceNumber=R1, favourite=true]");
}

// A missing `items` reads as an empty list and is still written as []. `count` and `totalCount`
// are both required, and count given as the text "1" counts as missing.
TEST(V0ArticleModels, PagesAndWrappedLists) {
  const auto page = readModel<ArticleListModelV2>(R"({"count":0,"totalCount":0})");
  EXPECT_TRUE(page.items.empty());
  EXPECT_EQ(writtenJson(page), R"({"items":[],"count":0,"totalCount":0})");
  for (const char* json :
       {R"({"items":[]})", R"({"items":[],"count":0})", R"({"count":"1","totalCount":1})"}) {
    EXPECT_THROW(ArticleListModelV2::fromJson(Json::parse(json)), foundation::MissingValueError) << json;
  }
  // In the wrapped form, the non-object entry "x" is dropped. `{"value":{}}` is kept as an entry
  // whose `article` is empty, which gives a size of 2.
  const auto wrapped =
      readModel<ArticleListModel>(R"({"list":[{"value":{"article":{"key":"A1"}}},"x",{"value":{}}]})");
  ASSERT_EQ(wrapped.list.size(), 2u);
  EXPECT_EQ(wrapped.list[0].value->article->key, "A1");
  EXPECT_FALSE(wrapped.list[1].value->article);
  EXPECT_EQ(writtenJson(readModel<ArticleListModel>("{}")), R"({"list":[]})");

  // Going through the client's type-name lookup gives the same conversion as `readModel`: the
  // price text "1.25" becomes 1.25.
  ApiClient client;
  const auto viaSwitch = std::any_cast<ArticleListModelV2>(client.deserialize(
      R"({"items":[{"key":"A1","price":"1.25"}],"count":1,"totalCount":7})", "ArticleListModelV2"));
  EXPECT_EQ(viaSwitch.items.at(0).price, ParsedNumber(1.25));
}

// A null `sectionName` is dropped, and so is the bare string "b" inside `field`. A section always
// writes its `field` array, even when it is empty.
TEST(V0ConfigurationModels, SectionsAlwaysWriteTheirFieldList) {
  const auto configuration = readModel<ConfigurationsModel>(
      R"({"section":[{"sectionName":"Allgemein"},{"sectionName":null,"field":[{"fieldName":"a","fieldValue":"1"},)"
      R"("b"]}]})");
  ASSERT_EQ(configuration.section.size(), 2u);
  EXPECT_TRUE(configuration.section[0].field.empty());
  EXPECT_EQ(writtenJson(configuration), R"({"section":[{"sectionName":"Allgemein","field":[]},)"
                                        R"({"field":[{"fieldName":"a","fieldValue":"1"}]}]})");
  EXPECT_EQ(writtenJson(readModel<ConfigurationsModel>("{}")), R"({"section":[]})");
}

// `field1` arrives as the number 1 and stays unset, so these members take only text. `field16` is
// read from the second set, and each set writes only the members it holds.
TEST(V0ConfigurationModels, InfoNameSetWritesOnlyWhatItHolds) {
  const auto settings = readModel<InfoNamesSetServiceSettingsModel>(
      R"({"infoNamesSet":[{"setName":"Heizung","field3":"Brenner"},{"field16":"Letztes","field1":1}]})");
  ASSERT_EQ(settings.infoNamesSet.size(), 2u);
  const auto& set = settings.infoNamesSet[0];
  EXPECT_EQ(set.field3, "Brenner");
  EXPECT_EQ(set.field1, std::nullopt);
  EXPECT_EQ(set.field16, std::nullopt);
  EXPECT_EQ(writtenJson(set), R"({"setName":"Heizung","field3":"Brenner"})");
  EXPECT_EQ(writtenJson(settings.infoNamesSet[1]), R"({"field16":"Letztes"})");
  EXPECT_EQ(writtenJson(readModel<InfoNamesSetServiceSettingsModel>("{}")), R"({"infoNamesSet":[]})");
}

// Numbers given as text ("40", "2.5") are read and then written back as plain JSON numbers.
TEST(V0ReportModels, DateIsWrittenOnlyWhenPresent) {
  const auto summary = readModel<WorkingTimeSummaryReportModel>(
      R"({"evaluatedBudget":"40","usedBudget":12.5,"productiveHoursUsed":10,"unproductiveHoursUsed":"2.5"})");
  EXPECT_EQ(summary.unproductiveHoursUsed, ParsedNumber(2.5));
  EXPECT_EQ(
      writtenJson(summary),
      R"({"evaluatedBudget":40,"usedBudget":12.5,"productiveHoursUsed":10,"unproductiveHoursUsed":2.5})");

  // `lastUpdatedDate` 0 reads as the epoch and is written back as the date alone, "1970-01-01". An
  // array where a number is expected raises `FormatException`.
  const auto balance = readModel<InvoicesBalanceReportModel>(
      R"({"incomingInvoiceBalance":100,"difference":"-20.5","currency":"EUR","lastUpdatedDate":0})");
  EXPECT_EQ(balance.lastUpdatedDate, DateTime::utc(1970, 1, 1));
  EXPECT_EQ(balance.difference, ParsedNumber(-20.5));
  EXPECT_EQ(
      writtenJson(balance),
      R"({"incomingInvoiceBalance":100,"difference":-20.5,"currency":"EUR","lastUpdatedDate":"1970-01-01"})");
  EXPECT_THROW(InvoicesBalanceReportModel::fromJson(Json::parse(R"({"outgoingCreditBalance":[1]})")),
               foundation::FormatException);
}

}  // namespace
