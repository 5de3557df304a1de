// Employees: the records, their JSON forms, and the conversions from both server versions.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "pelmor_connection/models/employee/model/employee_counted_list_model.h"
#include "pelmor_connection/models/employee/model/employee_counted_list_model_v1_extensions.h"
#include "pelmor_connection/models/employee/model/employee_model.h"
#include "pelmor_connection/models/employee/model/employee_model_v0_extensions.h"
#include "pelmor_connection/models/employee/model/employee_model_v1_extensions.h"
#include "support/api_testing.h"

using foundation::Json;
using namespace pelmor_connection;
using test_support::readModel;

namespace {

// Both server versions are expected to give the same four-member record. The v1 answer's
// isAvailableForTimeTrackingLogging is dropped, because the app record has no member for it, as
// its text form below shows.
TEST(EmployeeConversions, SingleEmployeeFromEitherVersion) {
  const EmployeeModel expected({.key = "anna", .name = "Anna Berg", .group = "Service", .avatar = "iVBO"});
  EXPECT_EQ(ExtendedApiV1Model::toAppModel(readModel<wd_api_v1::EmployeeModel>(
                R"({"key":"anna","name":"Anna Berg","group":"Service","avatar":"iVBO",)"
                R"("isAvailableForTimeTrackingLogging":true})")),
            expected);
  EXPECT_EQ(ExtendedApiV0ModelV2::toAppModel(readModel<wd_api_v0::EmployeeModelV2>(
                R"({"key":"anna","name":"Anna Berg","group":"Service","avatar":"iVBO"})")),
            expected);
  // A v0 answer with only a name gives a record where every other member is unset and compares
  // equal to an unset member.
  EXPECT_EQ(ExtendedApiV0ModelV2::toAppModel(readModel<wd_api_v0::EmployeeModelV2>(R"({"name":"N"})")),
            EmployeeModel({.name = "N"}));
}

TEST(EmployeeConversions, ListFromV1KeepsOrderAndCounts) {
  const auto list = ExtendedEmployeesModelV1::toAppModel(readModel<wd_api_v1::EmployeesModel>(
      R"({"employees":[{"key":"b","isAvailableForTimeTrackingLogging":false},{"key":"a","group":"G"}],)"
      R"("count":2,"totalCount":9})"));
  // The list keeps the answer's order, b before a, and writes every absent member as null. It
  // copies count and totalCount as given, 2 and 9, and does not count the list.
  EXPECT_EQ(foundation::toJsonText(list.toJson()),
            R"({"employees":[{"key":"b","name":null,"group":null,"avatar":null},)"
            R"({"key":"a","name":null,"group":"G","avatar":null}],"count":2,"totalCount":9})");

  // An empty page still carries its totalCount, 12 here, so the total does not depend on how many
  // employees the page holds.
  const auto empty = ExtendedEmployeesModelV1::toAppModel(
      readModel<wd_api_v1::EmployeesModel>(R"({"employees":[],"count":0,"totalCount":12})"));
  EXPECT_TRUE(empty.employees().empty());
  EXPECT_EQ(empty.totalCount(), 12);
  // getAppEmployeesList converts only the employees and leaves out the two counts.
  EXPECT_EQ(ExtendedEmployeesModelV1::getAppEmployeesList(readModel<wd_api_v1::EmployeesModel>(
                R"({"employees":[{"key":"x"}],"count":1,"totalCount":1})")),
            std::vector{EmployeeModel({.key = "x"})});
}

TEST(EmployeeModelTest, TextForm) {
  EXPECT_EQ(EmployeeModel({.key = "anna"}).toString(),
            "EmployeeModel(key: anna, name: null, group: null, avatar: null)");
  // Equality compares member by member. The same text "anna" held in key in one record and in name
  // in the other gives unequal records.
  EXPECT_NE(EmployeeModel({.key = "anna"}), EmployeeModel({.name = "anna"}));
}

}  // namespace
