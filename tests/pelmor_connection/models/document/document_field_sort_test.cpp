// Document fields against both descriptions, the default field set, and the sort texts per version.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "foundation/schema_walker.h"
#include "pelmor_connection/models/document/enums/document_field_enum.h"
#include "pelmor_connection/models/document/enums/document_sort_enum.h"
#include "wd_api_v0/open_api_definitions.h"
#include "wd_api_v1/open_api_definitions.h"

using namespace pelmor_connection;
using Texts = std::vector<std::string>;

namespace {

// Checks the document field enum against the v0 and v1 OpenAPI document schemas, along with the
// default field list and the sort texts per API version. Each field path map is compared with the
// schema leaves that walkSchema finds. A schema change that adds or renames a leaf therefore fails
// the count or key comparisons. Sort values become texts of the form path.asc or path.desc, and
// only the address name and last change date paths differ between versions. The version can come
// from an IApiVersionProvider, which is asked again on every call.
template <class E>
std::string printed(E value) {
  return std::string(foundation::model::enumName<E>()) + "." +
         std::string(foundation::model::wireValue(value));
}

// The set holds string_views into the map's keys, so it is valid only as long as those keys are.
std::set<std::string_view> keysOf(const DocumentFieldConverter::PathMap& map) {
  std::set<std::string_view> keys;
  for (const auto& [path, field] : map) keys.insert(path);
  return keys;
}

// Looks up the model's schema name in the version's string map, where at throws if the model is
// absent, then walks the schema. Each leaf path is copied into caller-owned storage, and the
// returned set views those strings. The storage must therefore outlive the set and stay unchanged.
// Because the storage also keeps duplicates, its size can reveal a repeated leaf that the set
// would hide.
std::set<std::string_view> leafPaths(const foundation::Json& definitions, Model model, bool v0,
                                     std::string_view refPrefix, std::vector<std::string>& storage) {
  const auto schema = (v0 ? ModelConverter::apiV0StringsMap() : ModelConverter::apiV1StringsMap()).at(model);
  for (const auto& leaf : foundation::walkSchema(definitions, schema, refPrefix))
    storage.push_back(leaf.path);
  return {storage.begin(), storage.end()};
}

TEST(DocumentField, PathMapsHoldExactlyTheLeavesOfTheDocumentSchemas) {
  std::vector<std::string> v1Storage, v0Storage;
  const auto v1Leaves = leafPaths(wd_api_v1::openApiDefinitionsJson(), Model::document, false,
                                  wd_api_v1::openApiRefPrefix, v1Storage);
  const auto v0Leaves = leafPaths(wd_api_v0::openApiDefinitionsJson(), Model::document, true,
                                  wd_api_v0::openApiRefPrefix, v0Storage);
  // Counting the raw leaves and the map entries alongside the key-set comparison catches
  // duplicates on either side: 54 leaves for v1 and 50 for v0.
  EXPECT_EQ(v1Storage.size(), 54u);
  EXPECT_EQ(v0Storage.size(), 50u);
  EXPECT_EQ(DocumentFieldConverter::_apiV1enumsMap().size(), 54u);
  EXPECT_EQ(DocumentFieldConverter::_apiV0enumsMap().size(), 50u);
  EXPECT_EQ(keysOf(DocumentFieldConverter::_apiV1enumsMap()), v1Leaves);
  EXPECT_EQ(keysOf(DocumentFieldConverter::_apiV0enumsMap()), v0Leaves);
  // Ties the field enum's table to Model::document, the model whose schemas were walked above.
  EXPECT_EQ(fieldEnumTable(DocumentField{}).model, Model::document);

  // One to one: every value has a v1 path, and no two paths share a value.
  std::set<DocumentField> v1Values, v0Values;
  for (const auto& [path, field] : DocumentFieldConverter::_apiV1enumsMap()) v1Values.insert(field);
  for (const auto& [path, field] : DocumentFieldConverter::_apiV0enumsMap()) v0Values.insert(field);
  EXPECT_EQ(v1Values.size(), 54u);
  EXPECT_EQ(v0Values.size(), 50u);
  // These four fields exist only in v1, which accounts for the difference between 54 and 50.
  for (auto missing : {DocumentField::deliveryAddressAddressKey, DocumentField::deliveryAddressEmail,
                       DocumentField::folder, DocumentField::creatorEmployeeKey}) {
    EXPECT_EQ(v0Values.count(missing), 0u) << printed(missing);
  }
}

TEST(DocumentField, LookUpsPerVersion) {
  using F = DocumentField;
  using C = DocumentFieldConverter;
  struct Case {
    const char* path;
    std::optional<F> v1, v0;
  };
  // The same field can appear under different names per version, such as v1 postAddress.addressKey
  // and v0 addressName, or v1 fitters.fitter.leader and v0 serviceEmployees.leader. Container
  // paths such as index, fitters.index and serviceEmployees are no fields, and lookups are
  // case-sensitive.
  const Case cases[] = {
      {"postAddress.addressKey", F::postAddressAddressKey, std::nullopt},
      {"addressName", std::nullopt, F::postAddressAddressKey},
      {"discountRate", std::nullopt, F::quickPaymentDiscount},
      {"discountValue", std::nullopt, F::usedQuickPaymentValue},
      {"externalState", std::nullopt, F::workOrderState},
      {"fitters.fitter.leader", F::fitterLeader, std::nullopt},
      {"serviceEmployees.leader", std::nullopt, F::fitterLeader},
      {"serviceEmployees.key", std::nullopt, F::fitterEmployeeKey},
      {"fitters.fitter.realizationState", F::fitterRealizationState, std::nullopt},
      {"register", F::register_, F::register_},
      {"serviceDateTime", F::serviceDateTime, F::serviceDateTime},
      {"folder", F::folder, std::nullopt},
      {"creatorEmployeeKey", F::creatorEmployeeKey, std::nullopt},
      {"deliveryAddressEmail", std::nullopt, std::nullopt},
      {"deliveryAddress.addressKey", F::deliveryAddressAddressKey, std::nullopt},
      {"index", std::nullopt, std::nullopt},
      {"fitters.index", std::nullopt, std::nullopt},
      {"serviceEmployees", std::nullopt, std::nullopt},
      {"Key", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(C::getFieldV1(c.path), c.v1) << c.path;
    EXPECT_EQ(C::getFieldV0(c.path), c.v0) << c.path;
  }
}

TEST(DocumentField, ValuesPrintWithTheirName) {
  EXPECT_EQ(printed(DocumentField::fitterLeader), "DocumentField.fitterLeader");
  // register_ prints without its trailing underscore, and enumFromText reads it back from
  // "register".
  EXPECT_EQ(printed(DocumentField::register_), "DocumentField.register");
  EXPECT_EQ(foundation::model::enumFromText<DocumentField>("register"), DocumentField::register_);
  EXPECT_EQ(printed(DocumentSort::keyDsc), "DocumentSort.keyDsc");
}

TEST(DocumentField, DefaultFieldsAreANewListOfTwelveEachCall) {
  using F = DocumentField;
  const std::vector<F> expected{F::key,
                                F::date,
                                F::documentType,
                                F::postAddressAddressKey,
                                F::postAddressLine1,
                                F::project,
                                F::status,
                                F::totalValue,
                                F::currency,
                                F::subject,
                                F::heading,
                                F::keyword};
  // Each call returns a fresh vector. Appending note to one result leaves later results at the
  // twelve defaults, so callers may change their copy.
  auto first = DocumentFieldConverter::getDefaultEnumFields();
  const auto second = DocumentFieldConverter::getDefaultEnumFields();
  EXPECT_EQ(first, expected);
  EXPECT_EQ(second, expected);
  first.push_back(F::note);
  EXPECT_EQ(DocumentFieldConverter::getDefaultEnumFields(), expected);
}

TEST(DocumentSort, TextsPerVersion) {
  using S = DocumentSort;
  struct Case {
    S sort;
    const char* v1;
    const char* v0;
  };
  const Case cases[] = {
      {S::keyAsc, "key.asc", "key.asc"},
      {S::keyDsc, "key.desc", "key.desc"},
      {S::dateAsc, "date.asc", "date.asc"},
      {S::dateDsc, "date.desc", "date.desc"},
      {S::projectAsc, "project.asc", "project.asc"},
      {S::projectDsc, "project.desc", "project.desc"},
      {S::addressNameAsc, "postAddress.addressKey.asc", "addressName.asc"},
      {S::addressNameDsc, "postAddress.addressKey.desc", "addressName.desc"},
      {S::editorAsc, "editor.asc", "editor.asc"},
      {S::editorDsc, "editor.desc", "editor.desc"},
      {S::keywordAsc, "keyword.asc", "keyword.asc"},
      {S::keywordDsc, "keyword.desc", "keyword.desc"},
      {S::serviceDateTimeAsc, "serviceDateTime.asc", "serviceDateTime.asc"},
      {S::serviceDateTimeDsc, "serviceDateTime.desc", "serviceDateTime.desc"},
      {S::lastChangeDateTimeAsc, "lastChangeDateTime.asc", "lastChangeDate.asc"},
      {S::lastChangeDateTimeDsc, "lastChangeDateTime.desc", "lastChangeDate.desc"},
  };
  // Each version maps all 16 sort values, which the table above lists in full.
  EXPECT_EQ(DocumentSortConverter::_apiV1stringsMap().size(), 16u);
  EXPECT_EQ(DocumentSortConverter::_apiV0stringsMap().size(), 16u);
  for (const auto& c : cases) {
    EXPECT_EQ(DocumentSortConverter::getStringSet({c.sort}, ApiVersion::v1), Texts{c.v1}) << printed(c.sort);
    EXPECT_EQ(DocumentSortConverter::getStringSet({c.sort}, ApiVersion::v0), Texts{c.v0}) << printed(c.sort);
  }
}

TEST(DocumentSort, SetsKeepTheirOrderAndEachValueOnce) {
  using S = DocumentSort;
  EXPECT_EQ(DocumentSortConverter::getStringSet({S::addressNameDsc, S::keyAsc}, ApiVersion::v1),
            (Texts{"postAddress.addressKey.desc", "key.asc"}));
  EXPECT_EQ(DocumentSortConverter::getStringSet({S::addressNameDsc, S::keyAsc}, ApiVersion::v0),
            (Texts{"addressName.desc", "key.asc"}));
  // A repeated value keeps only its first position, and the remaining order is preserved: key.asc,
  // date.desc.
  EXPECT_EQ(DocumentSortConverter::getStringSet({S::keyAsc, S::dateDsc, S::keyAsc}, ApiVersion::v1),
            (Texts{"key.asc", "date.desc"}));
  EXPECT_TRUE(DocumentSortConverter::getStringSet({}, ApiVersion::v1).empty());
  EXPECT_TRUE(DocumentSortConverter::getStringSet({}, ApiVersion::v0).empty());
  // A value outside the enum throws ArgumentError instead of being skipped.
  EXPECT_THROW(DocumentSortConverter::getStringSet({static_cast<S>(99)}, ApiVersion::v1),
               foundation::ArgumentError);
}

// A test provider whose version can be switched between calls. It counts reads in a mutable
// member, because apiVersion is const.
class SwitchingVersion : public IApiVersionProvider {
 public:
  ApiVersion apiVersion() const override {
    ++reads;
    return version;
  }
  ApiVersion version = ApiVersion::v1;
  mutable int reads = 0;
};

TEST(DocumentSort, TheClientsVersionIsReadAtEachCall) {
  SwitchingVersion client;
  const std::vector<DocumentSort> dashboard{DocumentSort::lastChangeDateTimeDsc};
  EXPECT_EQ(DocumentSortConverter::getStringSet(dashboard, client), Texts{"lastChangeDateTime.desc"});
  client.version = ApiVersion::v0;
  EXPECT_EQ(DocumentSortConverter::getStringSet(dashboard, client), Texts{"lastChangeDate.desc"});
  client.version = ApiVersion::v1;
  EXPECT_EQ(DocumentSortConverter::getStringSet(dashboard, client), Texts{"lastChangeDateTime.desc"});
  // Three conversions caused three reads, so the converter asks for the version at every call
  // instead of caching it.
  EXPECT_EQ(client.reads, 3);
}

}  // namespace
