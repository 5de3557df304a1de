// Company and employee models.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/company_list_model.h"
#include "wd_api_v1/model/employee_patch_model.h"
#include "wd_api_v1/model/employees_model.h"

using foundation::Json;
using foundation::MissingValueError;
using namespace wd_api_v1;

namespace {

// read expects fromJson to yield a value and records the text if it does not; it then returns a
// default-constructed M, so the remaining checks run on an empty model instead of aborting.
template <class M>
M read(const std::string& text) {
  auto model = M::fromJson(Json::parse(text));
  EXPECT_TRUE(model) << text;
  return model.value_or(M{});
}

// count and totalCount are required for both list models, but an absent companies key is not an
// error: the list reads as empty and toJson still writes it, ahead of the counts.
TEST(CompanyEmployeeModels, ListModelsNeedIntegerCounts) {
  const auto empty = read<CompanyListModel>(R"({"count":0,"totalCount":0})");
  EXPECT_TRUE(empty.companies.empty());
  EXPECT_EQ(foundation::toJsonText(empty.toJson()), R"({"companies":[],"count":0,"totalCount":0})");

  // Each variant breaks one count. 3.0 and 2e0 are whole values yet still throw MissingValueError,
  // so the check follows the parsed JSON number type, not the value.
  for (const char* counts :
       {R"("totalCount":2)", R"("count":null,"totalCount":2)", R"("count":3.0,"totalCount":2)",
        R"("count":"3","totalCount":2)", R"("count":3)", R"("count":3,"totalCount":2e0)"}) {
    // The same count text goes into a companies body and an employees body, so both classes are
    // held to one rule.
    const std::string companies = std::string(R"({"companies":[],)") + counts + "}";
    EXPECT_THROW(CompanyListModel::fromJson(Json::parse(companies)), MissingValueError) << counts;
    const std::string employees = std::string(R"({"employees":[],)") + counts + "}";
    EXPECT_THROW(EmployeesModel::fromJson(Json::parse(employees)), MissingValueError) << counts;
  }
}

// Non-object elements (null and "x") are skipped, the remaining employees keep their order, and
// the counts are stored as sent even though they disagree with the two elements read.
TEST(CompanyEmployeeModels, ListsKeepOrderSkipNonObjectsAndTakeCountsAsSent) {
  const auto list = read<EmployeesModel>(
      R"({"employees":[{"key":"E1","name":"Anna"},null,"x",{"key":"E2","group":"Service"}],"count":5,"totalCount":9})");
  ASSERT_EQ(list.employees.size(), 2u);
  EXPECT_EQ(list.employees[0].key, "E1");
  EXPECT_EQ(list.employees[1].group, "Service");
  EXPECT_EQ(list.count, 5);
  EXPECT_EQ(list.totalCount, 9);

  // A companies object in place of an array gives an empty list, not a one-element list and not an
  // error.
  EXPECT_TRUE(read<CompanyListModel>(R"({"companies":{"companyName":"A"},"count":1,"totalCount":1})")
                  .companies.empty());
  // A malformed element field reads as absent; it does not fail the list.
  const auto companies = read<CompanyListModel>(
      R"({"companies":[{"companyName":5},{"companyName":"B"}],"count":2,"totalCount":2})");
  ASSERT_EQ(companies.companies.size(), 2u);
  EXPECT_FALSE(companies.companies[0].companyName);
  // toString prints each absent optional as null and nests each element's own toString inside the
  // list brackets.
  EXPECT_EQ(
      companies.toString(),
      "CompanyListModel[companies=[CompanyModel[companyName=null, companyDataReadyToUse=null, "
      "companyLogo=null], "
      "CompanyModel[companyName=B, companyDataReadyToUse=null, companyLogo=null]], count=2, totalCount=2]");
}

// An optional is set only by its own JSON type: a quoted "true", the number 1 and null all leave
// the bool absent. toJson omits absent fields instead of writing null.
TEST(CompanyEmployeeModels, OptionalFieldsTakeOnlyTheirOwnJsonType) {
  const auto nameOnly = read<CompanyModel>(R"({"companyName":"Muster GmbH"})");
  EXPECT_FALSE(nameOnly.companyDataReadyToUse);
  EXPECT_FALSE(nameOnly.companyLogo);
  EXPECT_EQ(foundation::toJsonText(nameOnly.toJson()), R"({"companyName":"Muster GmbH"})");

  for (const char* ready : {R"("true")", "1", "null"}) {
    EXPECT_FALSE(
        read<CompanyModel>(std::string(R"({"companyDataReadyToUse":)") + ready + "}").companyDataReadyToUse)
        << ready;
  }
  EXPECT_FALSE(read<EmployeeModel>(R"({"key":7})").key);

  // Base64 fields hold the text as sent, valid or not.
  const auto company =
      read<CompanyModel>(R"({"companyName":"A","companyDataReadyToUse":false,"companyLogo":"not base64!"})");
  EXPECT_EQ(company.companyDataReadyToUse, false);
  EXPECT_EQ(foundation::toJsonText(company.toJson()),
            R"({"companyName":"A","companyDataReadyToUse":false,"companyLogo":"not base64!"})");

  // The unknown key is ignored, and toJson writes keys in field order (key, name, group, avatar,
  // flag) rather than in input order.
  const auto employee = read<EmployeeModel>(
      R"({"avatar":"iVBOR=","isAvailableForTimeTrackingLogging":false,"unknown":1,"group":"Büro","name":"N","key":"K"})");
  EXPECT_EQ(employee.isAvailableForTimeTrackingLogging, false);
  EXPECT_EQ(
      foundation::toJsonText(employee.toJson()),
      R"({"key":"K","name":"N","group":"Büro","avatar":"iVBOR=","isAvailableForTimeTrackingLogging":false})");
  EXPECT_EQ(
      employee.toString(),
      "EmployeeModel[key=K, name=N, group=Büro, avatar=iVBOR=, isAvailableForTimeTrackingLogging=false]");
}

// An empty object writes {} and hashes to 0. A non-object such as [] makes fromJson return no
// value instead of throwing.
TEST(CompanyEmployeeModels, EmptyPatchModel) {
  const auto patch = read<EmployeePatchModel>("{}");
  EXPECT_FALSE(patch.name);
  EXPECT_FALSE(patch.avatar);
  EXPECT_EQ(foundation::toJsonText(patch.toJson()), "{}");
  EXPECT_EQ(patch.hashCode(), 0);
  EXPECT_EQ(patch.toString(), "EmployeePatchModel[name=null, avatar=null]");
  EXPECT_FALSE(EmployeePatchModel::fromJson(Json::parse("[]")));
}

// Reordered input keys give an equal model with an equal hash. Changing or dropping one bool, or
// changing one count, makes the models unequal.
TEST(CompanyEmployeeModels, EqualityAndHashCoverEveryField) {
  const std::string text =
      R"({"companies":[{"companyName":"A","companyDataReadyToUse":true}],"count":1,"totalCount":4})";
  // Lists compare by content, so two reads of the same text are equal.
  EXPECT_EQ(read<CompanyListModel>(text), read<CompanyListModel>(text));
  EXPECT_EQ(read<CompanyListModel>(text).hashCode(), read<CompanyListModel>(text).hashCode());

  const auto a = read<CompanyModel>(R"({"companyName":"A","companyDataReadyToUse":true})");
  EXPECT_EQ(a, read<CompanyModel>(R"({"companyDataReadyToUse":true,"companyName":"A"})"));
  EXPECT_EQ(a.hashCode(),
            read<CompanyModel>(R"({"companyDataReadyToUse":true,"companyName":"A"})").hashCode());
  EXPECT_NE(a, read<CompanyModel>(R"({"companyName":"A","companyDataReadyToUse":false})"));
  EXPECT_NE(a, read<CompanyModel>(R"({"companyName":"A"})"));
  EXPECT_NE(read<CompanyListModel>(text),
            read<CompanyListModel>(R"({"companies":[{"companyName":"A"}],"count":1,"totalCount":4})"));
  EXPECT_NE(read<EmployeesModel>(R"({"count":1,"totalCount":4})"),
            read<EmployeesModel>(R"({"count":1,"totalCount":5})"));
}

// deserialize picks the class by its type-name string and returns it in a std::any. A JSON null
// gives an empty any, and a missing count propagates as MissingValueError itself.
TEST(CompanyEmployeeModels, TypeNameSwitchKnowsAllFive) {
  EXPECT_EQ(
      std::any_cast<CompanyListModel>(deserialize(R"({"count":0,"totalCount":0})", "CompanyListModel")).count,
      0);
  EXPECT_EQ(std::any_cast<CompanyModel>(deserialize(R"({"companyName":"A"})", "CompanyModel")).companyName,
            "A");
  EXPECT_EQ(std::any_cast<EmployeesModel>(deserialize(R"({"count":1,"totalCount":2})", "EmployeesModel"))
                .totalCount,
            2);
  EXPECT_EQ(std::any_cast<EmployeeModel>(deserialize(R"({"key":"K"})", "EmployeeModel")).key, "K");
  EXPECT_EQ(std::any_cast<EmployeePatchModel>(deserialize(R"({"name":"N"})", "EmployeePatchModel")).name,
            "N");
  EXPECT_FALSE(deserialize("null", "CompanyModel").has_value());
  EXPECT_THROW(deserialize(R"({"count":0})", "EmployeesModel"), MissingValueError);
}

}  // namespace
