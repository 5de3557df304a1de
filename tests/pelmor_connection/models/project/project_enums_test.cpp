// Project fields, sort orders and states with their converters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pelmor_connection/models/project/enums/project_field_enum.h"
#include "pelmor_connection/models/project/enums/project_sort_enum.h"
#include "pelmor_connection/models/project/enums/project_status_enum.h"

using namespace pelmor_connection;

namespace {

// Each path must match exactly in the chosen version's map. A change of case ("Key"), the empty
// string, or a path of the wrong depth gives nullopt. Many fields have a separate path in each
// version, and each version rejects the other's path. For example, v1 "postAddress.addressKey" and
// v0 "addressName" both give postAddressKey, yet each one misses in the other version.
TEST(ProjectFieldConverterTest, PathsLookUpExactlyPerVersion) {
  using F = ProjectField;
  // Each row holds a path and the field that the v1 and the v0 lookup should return. Nullopt means
  // that version has no such path.
  struct Case {
    const char* path;
    std::optional<F> v1;
    std::optional<F> v0;
  };
  // v1 nests additional addresses one level deeper
  // (additionalAddresses.additionalAddress.addressKey) than v0 (additionalAddresses.name). A path
  // that mixes the depths, such as additionalAddresses.addressKey, matches in neither version. So
  // do the bare group name and the index path.
  const Case cases[] = {
      {"key", F::key, F::key},
      {"recordType", std::nullopt, F::projectType},
      {"projectType", F::projectType, std::nullopt},
      {"subject", F::subject, std::nullopt},
      {"regard", std::nullopt, F::subject},
      {"postAddress.addressKey", F::postAddressKey, std::nullopt},
      {"addressName", std::nullopt, F::postAddressKey},
      {"postAddress.contactName", F::postAddressContactName, std::nullopt},
      {"addressLine1", std::nullopt, F::postAddressLine1},
      {"postAddress.line1", F::postAddressLine1, std::nullopt},
      {"deliveryAddress.addressKey", F::deliveryAddressKey, std::nullopt},
      {"deliveryAddress.webpage", F::deliveryAddressWebpage, std::nullopt},
      {"lastChangeDate", std::nullopt, F::lastChangeDate},
      {"lastChangeDateTime", F::lastChangeDateTime, std::nullopt},
      {"totalCostOfRealization", F::totalCostOfRealization, std::nullopt},
      {"totalCostDelivered", std::nullopt, F::totalCostOfRealization},
      {"totalTimeDelivered", std::nullopt, F::totalTimeOfRealization},
      {"totalTimeOffered", F::totalTimeOffered, F::totalTimeOffered},
      {"evaluationLastUpdateDate", F::evaluationLastUpdateDate, std::nullopt},
      {"updateDate", std::nullopt, F::evaluationLastUpdateDate},
      {"additionalAddresses.additionalAddress.addressKey", F::additionalAddressKey, std::nullopt},
      {"additionalAddresses.name", std::nullopt, F::additionalAddressKey},
      {"additionalAddresses.addressKey", std::nullopt, std::nullopt},
      {"additionalAddresses.additionalAddress.name", std::nullopt, std::nullopt},
      {"additionalAddresses.line2", std::nullopt, F::additionalAddressLine2},
      {"additionalAddresses.index", std::nullopt, std::nullopt},
      {"additionalAddresses", std::nullopt, std::nullopt},
      {"isAvailableForTimeTrackingLogging", F::isAvailableForTimeTrackingLogging, std::nullopt},
      {"Key", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  // Each expectation prints the path, so a failing row can be found in the table.
  for (const auto& c : cases) {
    EXPECT_EQ(ProjectFieldConverter::getFieldV1(c.path), c.v1) << c.path;
    EXPECT_EQ(ProjectFieldConverter::getFieldV0(c.path), c.v0) << c.path;
  }
  // lastChangeDate is the one value only v0 reaches.
  for (const auto& [path, field] : ProjectFieldConverter::_apiV1enumsMap()) {
    // This scans the values of the whole v1 map, not only the table rows, so no v1 path at all can
    // lead to lastChangeDate. v1 reaches lastChangeDateTime instead.
    EXPECT_NE(field, F::lastChangeDate) << path;
  }
  // The enum holds 61 values. Adding or removing a field changes this count, and the test must
  // then be updated.
  EXPECT_EQ(foundation::model::enumValues<F>().size(), 61u);
  // enumText writes the enum's type name, a dot and the value's name. It is not the wire path.
  EXPECT_EQ(foundation::model::enumText(F::lastChangeDate), "ProjectField.lastChangeDate");
}

// getStringSet writes each sort as a path plus ".asc" or ".desc". It keeps the first-seen order
// and drops repeated texts, so {addressNameDsc, keywordDsc, addressNameDsc} gives two texts. The
// versions differ in paths: v0 writes lastChangeDate and addressName where v1 writes
// lastChangeDateTime and postAddress.addressKey.
TEST(ProjectSortConverterTest, TextsPerVersionInOrderWithoutRepeats) {
  using S = ProjectSort;
  using Texts = std::vector<std::string>;
  // Each row holds the sorts passed in, the expected v1 texts and the expected v0 texts.
  struct Case {
    std::vector<S> sorts;
    Texts v1;
    Texts v0;
  };
  const Case cases[] = {
      {{S::mainProjectAsc, S::mainProjectDsc}, {"mainProject.desc"}, {"mainProject.desc"}},
      {{S::mainProjectAsc}, {"mainProject.desc"}, {"mainProject.desc"}},
      {{S::lastChangeDateTimeDsc}, {"lastChangeDateTime.desc"}, {"lastChangeDate.desc"}},
      {{S::lastChangeDateTimeAsc}, {"lastChangeDateTime.asc"}, {"lastChangeDate.asc"}},
      {{S::keywordAsc, S::keyAsc}, {"keyword.asc", "key.asc"}, {"keyword.asc", "key.asc"}},
      {{S::addressNameAsc, S::keyDesc},
       {"postAddress.addressKey.asc", "key.desc"},
       {"addressName.asc", "key.desc"}},
      {{S::addressNameDsc, S::keywordDsc, S::addressNameDsc},
       {"postAddress.addressKey.desc", "keyword.desc"},
       {"addressName.desc", "keyword.desc"}},
      {{}, {}, {}},
  };
  // On failure the expected list is printed, because a vector does not stream on its own.
  for (const auto& c : cases) {
    EXPECT_EQ(ProjectSortConverter::getStringSetV1(c.sorts), c.v1) << testing::PrintToString(c.v1);
    EXPECT_EQ(ProjectSortConverter::getStringSetV0(c.sorts), c.v0) << testing::PrintToString(c.v0);
  }
  // Every sort value yields exactly one text in both versions, so no sort is left without a wire
  // text.
  for (const auto sort : foundation::model::enumValues<S>()) {
    EXPECT_EQ(ProjectSortConverter::getStringSetV1({sort}).size(), 1u);
    EXPECT_EQ(ProjectSortConverter::getStringSetV0({sort}).size(), 1u);
  }
  // enumText keeps the enumerator's own spelling ("Dsc"), which differs from the wire suffix
  // ".desc".
  EXPECT_EQ(foundation::model::enumText(S::keyDesc), "ProjectSort.keyDesc");
  EXPECT_EQ(foundation::model::enumText(S::mainProjectDsc), "ProjectSort.mainProjectDsc");
}

// getProjectStatus accepts the one-letter codes O, W and A and the full names, all matched
// exactly. Lower-case codes, capitalised names, leading spaces, unknown letters, the empty string
// and the enumText form all give nullopt.
TEST(ProjectStatusConverterTest, CodeLettersAndNamesExactly) {
  using P = ProjectStatus;
  // Each pair holds an input text and the status it should give.
  const std::pair<const char*, std::optional<P>> cases[] = {
      {"O", P::active},      {"W", P::pending},        {"A", P::closed},
      {"active", P::active}, {"pending", P::pending},  {"closed", P::closed},
      {"o", std::nullopt},   {"Active", std::nullopt}, {"X", std::nullopt},
      {"", std::nullopt},    {" O", std::nullopt},     {"ProjectStatus.active", std::nullopt}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ProjectStatusConverter::getProjectStatus(text), expected) << text;
  }
  // A missing input passes through as nullopt and does not throw.
  EXPECT_EQ(ProjectStatusConverter::getProjectStatus(std::nullopt), std::nullopt);

  // getString writes the full name, not the letter code. The optional overload passes nullopt
  // through.
  EXPECT_EQ(ProjectStatusConverter::getString(P::pending), "pending");
  EXPECT_EQ(ProjectStatusConverter::getString(std::optional<P>(P::closed)), "closed");
  EXPECT_EQ(ProjectStatusConverter::getString(std::optional<P>()), std::nullopt);
  // getStringSet keeps the input order, so closed comes before active.
  EXPECT_EQ(ProjectStatusConverter::getStringSet({P::closed, P::active}),
            (std::vector<std::string>{"closed", "active"}));
  // A repeated status is written once: three inputs give two texts.
  EXPECT_EQ(ProjectStatusConverter::getStringSet({P::active, P::pending, P::active}),
            (std::vector<std::string>{"active", "pending"}));
  // An empty input gives an empty list.
  EXPECT_TRUE(ProjectStatusConverter::getStringSet({}).empty());
  EXPECT_EQ(foundation::model::enumText(P::closed), "ProjectStatus.closed");
}

}  // namespace
