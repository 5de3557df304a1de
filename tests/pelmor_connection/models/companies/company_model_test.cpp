// Companies: the records, their JSON and text forms, and the conversions from both server versions.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "pelmor_connection/models/companies/model/company_counted_list_model.h"
#include "pelmor_connection/models/companies/model/company_counted_list_model_v0_extensions.h"
#include "pelmor_connection/models/companies/model/company_counted_list_model_v1_extensions.h"
#include "pelmor_connection/models/companies/model/company_model.h"
#include "pelmor_connection/models/companies/model/company_model_v0_extensions.h"
#include "pelmor_connection/models/companies/model/company_model_v1_extensions.h"
#include "support/api_testing.h"

using foundation::Json;
using namespace pelmor_connection;
using test_support::readModel;

namespace {

// Ready defaults to true and logo to absent, matching what the conversions below produce when the
// server leaves those members out.
CompanyModel company(std::string name, bool ready = true, std::optional<std::string> logo = std::nullopt) {
  return CompanyModel({.name = std::move(name), .dataReadyToUse = ready, .logo = std::move(logo)});
}

// An absent logo is written as null, and the list's text form nests each company's own text form
// inside brackets.
TEST(CompanyModelTest, JsonAndTextForms) {
  const CompanyCountedListModel list(
      {.companies = std::vector{company("Alpha", false, "iVBO"), company("Beta")}});
  EXPECT_EQ(foundation::toJsonText(list.toJson()),
            R"({"companies":[{"name":"Alpha","dataReadyToUse":false,"logo":"iVBO"},)"
            R"({"name":"Beta","dataReadyToUse":true,"logo":null}]})");
  EXPECT_EQ(
      list.toString(),
      "CompanyCountedListModel(companies: [CompanyModel(name: Alpha, dataReadyToUse: false, logo: iVBO), "
      "CompanyModel(name: Beta, dataReadyToUse: true, logo: null)])");
}

// Equality follows list order, and lists with equal content and order hash equal.
TEST(CompanyModelTest, ListsCompareInOrder) {
  const CompanyCountedListModel ab({.companies = std::vector{company("A"), company("B")}});
  const CompanyCountedListModel ba({.companies = std::vector{company("B"), company("A")}});
  EXPECT_NE(ab, ba);
  EXPECT_EQ(ab, CompanyCountedListModel({.companies = std::vector{company("A"), company("B")}}));
  EXPECT_EQ(ab.hashCode(),
            CompanyCountedListModel({.companies = std::vector{company("A"), company("B")}}).hashCode());
}

// v1 reads the company-prefixed members and v0 the firm-prefixed ones. A missing ready flag
// becomes true, and a missing name throws MissingValueError in either version.
TEST(CompanyConversions, SingleCompanyFromEitherVersion) {
  struct Case {
    const char* source;
    CompanyModel expected;
  };
  const Case v1Cases[] = {
      {R"({"companyName":"Alpha"})", company("Alpha")},
      {R"({"companyName":"Alpha","companyDataReadyToUse":false})", company("Alpha", false)},
      {R"({"companyName":"Alpha","companyDataReadyToUse":true,"companyLogo":"iVBO"})",
       company("Alpha", true, "iVBO")},
  };
  for (const auto& c : v1Cases) {
    EXPECT_EQ(ExtendedCompanyModelV1::toAppModel(readModel<wd_api_v1::CompanyModel>(c.source)), c.expected)
        << c.source;
  }
  const Case v0Cases[] = {
      {R"({"firmName":"Alpha","firmLogo":"iVBO"})", company("Alpha", true, "iVBO")},
      {R"({"firmName":"Alpha","firmDataReadyToUse":false})", company("Alpha", false)},
  };
  for (const auto& c : v0Cases) {
    EXPECT_EQ(ExtendedCompanyModelV0::toAppModel(readModel<wd_api_v0::FirmModel>(c.source)), c.expected)
        << c.source;
  }

  EXPECT_THROW(
      ExtendedCompanyModelV1::toAppModel(readModel<wd_api_v1::CompanyModel>(R"({"companyLogo":"x"})")),
      foundation::MissingValueError);
  EXPECT_THROW(
      ExtendedCompanyModelV0::toAppModel(readModel<wd_api_v0::FirmModel>(R"({"firmDataReadyToUse":true})")),
      foundation::MissingValueError);
}

// The v1 list keeps the server's order, and its count and totalCount do not appear in the app
// list. v0 keys give names only, ready true and no logo, and a missing list gives no companies.
TEST(CompanyConversions, ListsFromEitherVersion) {
  const auto v1 = ExtendedCompanyCountedListModelV1::toAppModel(readModel<wd_api_v1::CompanyListModel>(
      R"({"companies":[{"companyName":"B","companyDataReadyToUse":false},{"companyName":"A"}],)"
      R"("count":2,"totalCount":7})"));
  EXPECT_EQ(v1, CompanyCountedListModel({.companies = std::vector{company("B", false), company("A")}}));

  const auto v0 = ExtendedCompanyCountedListModelV0::toAppModel(
      readModel<wd_api_v0::KeysModel>(R"({"list":[{"value":"C"},{"value":"A"},{"value":"B"}]})"));
  EXPECT_EQ(v0,
            CompanyCountedListModel({.companies = std::vector{company("C"), company("A"), company("B")}}));

  EXPECT_TRUE(ExtendedCompanyCountedListModelV0::toAppModel(readModel<wd_api_v0::KeysModel>("{}"))
                  .companies()
                  .empty());
}

// A single entry without a name makes the whole conversion throw; the entry is not skipped.
TEST(CompanyConversions, OneNamelessEntryFailsTheWholeList) {
  EXPECT_THROW(ExtendedCompanyCountedListModelV1::toAppModel(readModel<wd_api_v1::CompanyListModel>(
                   R"({"companies":[{"companyName":"A"},{"companyLogo":"x"}],"count":2,"totalCount":2})")),
               foundation::MissingValueError);
  EXPECT_THROW(ExtendedCompanyCountedListModelV0::toAppModel(
                   readModel<wd_api_v0::KeysModel>(R"({"list":[{"value":"A"},{},{"value":"B"}]})")),
               foundation::MissingValueError);
}

}  // namespace
