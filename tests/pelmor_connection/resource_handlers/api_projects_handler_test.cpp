// The projects handler: status and sort texts per version, and its failures.

#include <gtest/gtest.h>

#include "foundation/errors.h"
#include "pelmor_connection/resource_handlers/handler_test_fixture.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_projects_handler.h"

using namespace pelmor_connection;
using test_support::FakeResponse;

namespace handler_tests {
namespace {

using ProjectsHandlerTest = HandlerTest;

// Two sorts are used so it shows that v0 sends only the first.
const std::vector<ProjectSort> kSorts{ProjectSort::lastChangeDateTimeDsc, ProjectSort::keyAsc};
// Two statuses are used; both versions send them joined with %2C.
const std::vector<ProjectStatus> kStatuses{ProjectStatus::active, ProjectStatus::closed};

TEST_F(ProjectsHandlerTest, GetProjectsSendsTheTextsOfTheVersion) {
  struct Case {
    ApiVersion version;
    std::string path;
    std::string query;
  };
  const std::string v0First(ProjectSortConverter::_apiV0stringsMap().at(ProjectSort::lastChangeDateTimeDsc));
  const std::string v1Both = std::string(ProjectSortConverter::_apiV1stringsMap().at(kSorts[0])) + "%2C" +
                             std::string(ProjectSortConverter::_apiV1stringsMap().at(kSorts[1]));
  // The status list goes under "type" in v0 and under "projectType" in v1, placed between limit=5
  // and sort. v0 sends only the first sort, and v1 sends both.
  const Case cases[] = {
      {ApiVersion::v0, "/firms/F1/projects_v2", "limit=5&type=active%2Cclosed&sort=" + v0First},
      {ApiVersion::v1, "/v1/companies/F1/projects", "limit=5&projectType=active%2Cclosed&sort=" + v1Both},
  };
  for (const Case& c : cases) {
    useVersion(c.version);
    server.enqueue(FakeResponse::json(200, R"({"projects":[],"count":0,"totalCount":7})"));
    const auto list = foundation::runSync(ApiProjectsHandler().getProjects("F1", kSorts, kStatuses));
    EXPECT_EQ(server.lastRequest().method, "GET");
    EXPECT_EQ(server.lastRequest().path(), c.path);
    EXPECT_EQ(server.lastRequest().query(), c.query) << toString(c.version);
    // The totalCount of 7 comes from the body, not from the empty project list.
    EXPECT_EQ(list.totalCount(), 7);
  }
}

TEST_F(ProjectsHandlerTest, GetProjectsFailures) {
  useVersion(ApiVersion::v0);
  // An empty sort list is rejected with StateError even when statuses are given, and nothing is
  // sent.
  EXPECT_TRUE(failsWith<foundation::StateError>(ApiProjectsHandler().getProjects("F1", {}, kStatuses)));
  EXPECT_TRUE(server.requests().empty());
  for (const ApiVersion version : {ApiVersion::v0, ApiVersion::v1}) {
    useVersion(version);
    // Under both versions, a 204 gives UnimplementedError, and a 503 keeps its code and body text.
    server.enqueue(FakeResponse::text(204, ""));
    EXPECT_TRUE(failsWith<foundation::UnimplementedError>(ApiProjectsHandler().getProjects("F1", kSorts, kStatuses)));
    server.enqueue(FakeResponse::text(503, "down"));
    const auto failure = apiFailureOf(ApiProjectsHandler().getProjects("F1", kSorts, kStatuses));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->apiException().code(), 503);
    EXPECT_EQ(failure->messageText(), "down");
  }
}

}  // namespace
}  // namespace handler_tests
