// The companies and employee handlers: version choice, requests, conversions and failures.

#include <gtest/gtest.h>

#include "foundation/errors.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_companies_handler.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_employee_handler.h"
#include "pelmor_connection/resource_handlers/handler_test_fixture.h"

using namespace pelmor_connection;
using test_support::FakeResponse;

namespace handler_tests {
namespace {

using CompaniesHandlerTest = HandlerTest;
using EmployeeHandlerTest = HandlerTest;

// Two fields are used; v1 lists them by name in the query, joined with an encoded comma.
const std::vector<CompanyField> kCompanyFields{CompanyField::companyName, CompanyField::companyDataReadyToUse};

TEST_F(CompaniesHandlerTest, V0ListsFirmsWithoutQueryAsReadyCompaniesWithoutLogo) {
  useVersion(ApiVersion::v0);
  // The v0 answer is a plain list of firm names, each under "value".
  server.enqueue(FakeResponse::json(200, R"({"list":[{"value":"Alpha"},{"value":"Beta"}]})"));
  const auto list = foundation::runSync(ApiCompaniesHandler().getCompanies(kCompanyFields));
  EXPECT_EQ(server.lastRequest().method, "GET");
  // v0 sends no query at all, so the requested fields are dropped.
  EXPECT_EQ(server.lastRequest().target, "/firms");
  ASSERT_EQ(list.companies().size(), 2u);
  EXPECT_EQ(list.companies()[0].name(), "Alpha");
  EXPECT_EQ(list.companies()[1].name(), "Beta");
  // The v0 answer carries no readiness or logo, so each firm is taken as ready and without a logo.
  for (const auto& company : list.companies()) {
    EXPECT_TRUE(company.dataReadyToUse());
    EXPECT_FALSE(company.logo());
  }
}

TEST_F(CompaniesHandlerTest, V1ListsCompaniesWithTheFieldNames) {
  useVersion(ApiVersion::v1);
  // The v1 answer gives the readiness flag and the logo, and both are mapped as sent.
  server.enqueue(FakeResponse::json(
      200, R"({"companies":[{"companyName":"Alpha","companyDataReadyToUse":false,"companyLogo":"abc"}],)"
           R"("count":1,"totalCount":1})"));
  const auto list = foundation::runSync(ApiCompaniesHandler().getCompanies(kCompanyFields));
  EXPECT_EQ(server.lastRequest().path(), "/v1/companies");
  EXPECT_EQ(server.lastRequest().query(), "fields=companyName%2CcompanyDataReadyToUse");
  ASSERT_EQ(list.companies().size(), 1u);
  EXPECT_EQ(list.companies()[0].name(), "Alpha");
  EXPECT_FALSE(list.companies()[0].dataReadyToUse());
  EXPECT_EQ(list.companies()[0].logo(), "abc");
}

TEST_F(CompaniesHandlerTest, GetCompanyPathsPerVersion) {
  struct Case {
    ApiVersion version;
    std::string body;
    std::string target;
  };
  // v0 reads firm-prefixed keys and drops the fields. v1 reads company-prefixed keys and adds a
  // fields query. Under both, the space in "Al pha" is sent as %20.
  const Case cases[] = {
      {ApiVersion::v0, R"({"firmName":"Alpha","firmDataReadyToUse":true})", "/firms/Al%20pha"},
      {ApiVersion::v1, R"({"companyName":"Alpha","companyDataReadyToUse":true})",
       "/v1/companies/Al%20pha?fields=companyName%2CcompanyDataReadyToUse"},
  };
  for (const Case& c : cases) {
    useVersion(c.version);
    server.enqueue(FakeResponse::json(200, c.body));
    const auto company = foundation::runSync(ApiCompaniesHandler().getCompany("Al pha", kCompanyFields));
    EXPECT_EQ(server.lastRequest().target, c.target) << toString(c.version);
    EXPECT_EQ(company.name(), "Alpha");
    EXPECT_TRUE(company.dataReadyToUse());
  }
}

TEST_F(CompaniesHandlerTest, ErrorStatusBecomesIApiExceptionInBothVersions) {
  for (const ApiVersion version : {ApiVersion::v0, ApiVersion::v1}) {
    useVersion(version);
    // Under both versions, an error status becomes an IApiException with the body text as its
    // message.
    server.enqueue(FakeResponse::text(404, "no such company"));
    const auto failure = apiFailureOf(ApiCompaniesHandler().getCompany("X", kCompanyFields));
    ASSERT_TRUE(failure) << toString(version);
    EXPECT_EQ(failure->apiException().code(), 404);
    EXPECT_EQ(failure->messageText(), "no such company");
  }
}

TEST_F(CompaniesHandlerTest, EmptyAnswerIsNotImplementedInBothVersions) {
  for (const ApiVersion version : {ApiVersion::v0, ApiVersion::v1}) {
    // An empty body counts as no answer whether the status is 200 or 204, for both the list call
    // and the single-company call.
    for (const int status : {200, 204}) {
      useVersion(version);
      server.enqueue(FakeResponse::text(status, ""));
      EXPECT_TRUE(failsWith<foundation::UnimplementedError>(ApiCompaniesHandler().getCompanies(kCompanyFields)))
          << toString(version) << " " << status;
      server.enqueue(FakeResponse::text(status, ""));
      EXPECT_TRUE(failsWith<foundation::UnimplementedError>(ApiCompaniesHandler().getCompany("X", kCompanyFields)))
          << toString(version) << " " << status;
    }
  }
}

TEST_F(CompaniesHandlerTest, ConversionFailurePassesUnchanged) {
  useVersion(ApiVersion::v0);
  server.enqueue(FakeResponse::json(200, R"({"list":[{}]})"));  // a firm without a name
  // The MissingValueError raised while converting the firm comes through unchanged, not wrapped in
  // an IApiException.
  EXPECT_TRUE(failsWith<foundation::MissingValueError>(ApiCompaniesHandler().getCompanies(kCompanyFields)));
}

TEST_F(CompaniesHandlerTest, TransportFailureIsIApiException) {
  useVersion(ApiVersion::v1);
  // The client points at a port with no listener, so the connection is refused.
  client->setBasePath("http://127.0.0.1:" + std::to_string(test_support::unusedPort()));
  const auto failure = apiFailureOf(ApiCompaniesHandler().getCompanies(kCompanyFields));
  ASSERT_TRUE(failure);
  // The request pipeline maps a refused connection onto the ignore failure.
  EXPECT_EQ(failure->apiException().code(), IApiException::ignoreCode);
}

TEST_F(EmployeeHandlerTest, GetEmployeesIsV1OnlyWithLimit1000) {
  useVersion(ApiVersion::v0);
  // v0 has no employee list: the call fails with UnimplementedError before any request is made.
  EXPECT_TRUE(failsWith<foundation::UnimplementedError>(ApiEmployeeHandler().getEmployees()));
  EXPECT_TRUE(server.requests().empty());

  useVersion(ApiVersion::v1);
  // The second employee has no name and is still accepted. count and totalCount, 2 and 7, are
  // taken from the body.
  server.enqueue(FakeResponse::json(
      200, R"({"employees":[{"key":"K1","name":"Anna"},{"key":"K2"}],"count":2,"totalCount":7})"));
  const auto list = foundation::runSync(ApiEmployeeHandler().getEmployees());
  // The list is requested with a fixed limit of 1000 and no other query item.
  EXPECT_EQ(server.lastRequest().target, "/v1/employees?limit=1000");
  ASSERT_EQ(list.employees().size(), 2u);
  EXPECT_EQ(list.employees()[0].name(), "Anna");
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(list.totalCount(), 7);
}

TEST_F(EmployeeHandlerTest, GetEmployeeSendsTheFieldNamesOfTheVersion) {
  // Three fields are requested. v0 sends only key and name, dropping the time tracking field,
  // while v1 sends all three.
  const std::vector<EmployeeField> fields{EmployeeField::key, EmployeeField::name,
                                          EmployeeField::isAvailableForTimeTrackingLogging};
  struct Case {
    ApiVersion version;
    std::string target;
  };
  const Case cases[] = {
      {ApiVersion::v0, "/employees/A%20B?fields=key%2Cname"},
      {ApiVersion::v1, "/v1/employees/A%20B?fields=key%2Cname%2CisAvailableForTimeTrackingLogging"},
  };
  for (const Case& c : cases) {
    useVersion(c.version);
    // The same body is parsed under both versions. The key "A B" goes out in the path as A%20B.
    server.enqueue(FakeResponse::json(200, R"({"key":"A B","name":"Anna","group":"G"})"));
    const auto employee = foundation::runSync(ApiEmployeeHandler().getEmployee("A B", fields));
    EXPECT_EQ(server.lastRequest().target, c.target) << toString(c.version);
    EXPECT_EQ(employee.key(), "A B");
    EXPECT_EQ(employee.name(), "Anna");
    EXPECT_EQ(employee.group(), "G");
  }
}

TEST_F(EmployeeHandlerTest, GetEmployeeFailures) {
  useVersion(ApiVersion::v0);
  server.enqueue(FakeResponse::text(204, ""));
  // An empty field list is allowed, and a request is still made; the 204 answer then makes the
  // call fail as not implemented.
  EXPECT_TRUE(failsWith<foundation::UnimplementedError>(ApiEmployeeHandler().getEmployee("K", {})));
  server.enqueue(FakeResponse::text(403, "forbidden"));
  const auto failure = apiFailureOf(ApiEmployeeHandler().getEmployee("K", {}));
  ASSERT_TRUE(failure);
  // A 403 keeps both its code and its body text.
  EXPECT_EQ(failure->apiException().code(), 403);
  EXPECT_EQ(failure->messageText(), "forbidden");
}

}  // namespace
}  // namespace handler_tests
