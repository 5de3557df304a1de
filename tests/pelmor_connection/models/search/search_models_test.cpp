// App search records: from v1 recommended-search answers and from app records, and the database texts.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "foundation/errors.h"
#include "pelmor_connection/models/search/enums/search_databases_enum.h"
#include "pelmor_connection/models/search/enums/search_recommended_databases_enum.h"
#include "pelmor_connection/models/search/model/search_model_models_extensions.h"
#include "pelmor_connection/models/search/model/search_recommended_counted_list_model_v1_extensions.h"

using foundation::DateTime;
using foundation::Json;
using namespace pelmor_connection;

namespace {

using Texts = std::vector<std::string>;

// Parses the text and decodes it with M::fromJson. An empty decode result becomes a runtime_error,
// so a broken fixture fails the test and is never dereferenced. Json::parse itself throws on
// malformed text.
template <class M>
M decodedSearch(const char* json) {
  auto model = M::fromJson(Json::parse(json));
  if (!model) throw std::runtime_error("no model");
  return *model;
}

// Every conversion test below takes this path: parse the JSON, decode it as the v1
// RecommendedSearchModel, then convert it with toAppModel into the app's counted list.
SearchRecommendedCountedListModel recommended(const char* json) {
  return ExtendedSearchRecommendedResultCountedListModelV1::toAppModel(
      decodedSearch<wd_api_v1::RecommendedSearchModel>(json));
}

// An empty result array still keeps the server's count. toJson writes the list as [] and not as
// null.
TEST(SearchRecommendedV1ConversionTest, EmptyResultsKeepTheServersCount) {
  const auto list = recommended(R"({"recommendationResults": [], "count": 0})");
  EXPECT_TRUE(list.recommendationResults().empty());
  EXPECT_EQ(foundation::toJsonText(list.toJson()), R"({"recommendationResults":[],"count":0})");
}

// toAppModel keeps one app entry per wire entry, in wire order. An empty wire object becomes an
// entry whose value is absent. Several members are renamed on the way. A document's subject
// becomes regard and its postAddress.line1 becomes postAddressLine1. A project's projectType text
// becomes status, and its postAddress.addressKey becomes addressName.
TEST(SearchRecommendedV1ConversionTest, EachEntryKeepsItsPositionAndItsParts) {
  const auto list = recommended(R"({"recommendationResults": [
      {"value": {"document": {"key": "D-1", "date": "2023-02-01T10:00:00Z", "documentType": "outgoingInvoice",
                              "externalDocumentNumber": "X", "totalValue": 12.5, "currency": "EUR",
                              "status": "offen", "project": "P-1", "subject": "Betreff", "heading": "H",
                              "postAddress": {"line1": "Anna"}}}},
      {},
      {"value": {"project": {"key": "P-1", "projectType": "pending", "startDate": "2023-01-15T00:00:00Z",
                             "subject": "Halle", "postAddress": {"addressKey": "K100"}}}},
      {"value": {"project": {"key": "P-2"}, "document": {"key": "D-2"}}}],
      "count": 4})");
  // The count comes from the wire value and is not computed from the entries.
  EXPECT_EQ(list.count(), 4);
  const auto& results = list.recommendationResults();
  ASSERT_EQ(results.size(), 4u);

  // These are ASSERTs so that the test stops before dereferencing a missing value or document.
  ASSERT_TRUE(results[0].value() && results[0].value()->document());
  // The date text becomes a UTC DateTime and documentType becomes the enum. The document status
  // stays the plain wire text.
  EXPECT_EQ(*results[0].value()->document(),
            SearchModelDocument({.key = "D-1",
                                 .date = DateTime::utc(2023, 2, 1, 10, 0, 0),
                                 .documentType = DocumentType::outgoingInvoice,
                                 .externalDocumentNumber = "X",
                                 .totalValue = 12.5,
                                 .currency = "EUR",
                                 .status = "offen",
                                 .project = "P-1",
                                 .regard = "Betreff",
                                 .heading = "H",
                                 .postAddressLine1 = "Anna"}));
  // An entry that holds only a document leaves project absent.
  EXPECT_FALSE(results[0].value()->project().has_value());

  // The empty wire object gives an absent value, which toJson still writes as a null member.
  EXPECT_FALSE(results[1].value().has_value());
  EXPECT_EQ(foundation::toJsonText(results[1].toJson()), R"({"value":null})");

  // The projectType text is read with ProjectStatus names, so "pending" becomes
  // ProjectStatus::pending.
  EXPECT_EQ(*results[2].value()->project(),
            SearchModelProject({.key = "P-1",
                                .status = ProjectStatus::pending,
                                .startDate = DateTime::utc(2023, 1, 15, 0, 0, 0),
                                .regard = "Halle",
                                .addressName = "K100"}));

  // An entry can hold a project and a document together. Any member missing on the wire stays
  // absent and is not given a default.
  const auto& both = *results[3].value();
  EXPECT_FALSE(both.project()->status().has_value());
  EXPECT_FALSE(both.project()->addressName().has_value());
  EXPECT_FALSE(both.document()->postAddressLine1().has_value());
  EXPECT_FALSE(both.document()->documentType().has_value());
}

// An address hit keeps all of its post addresses in order. For serviced objects,
// servicedObjectType becomes recordType, and deliveryAddress becomes serviceAddress with its
// addressKey moved into name. Each appointment becomes an event that keeps its index.
TEST(SearchRecommendedV1ConversionTest, AddressAndServicedObjectHits) {
  const auto list = recommended(R"({"recommendationResults": [
      {"value": {"address": {"key": "K1", "addressType": "supplier", "postAddresses": [
          {"line1": "Firma", "street": "Weg 1", "zipCodeAndCity": "50667 Köln"}, {"line1": "Zweite"}]}}},
      {"value": {"address": {"key": "K2"}}},
      {"value": {"servicedObject": {"key": "S1", "servicedObjectType": "contractTemplate", "keyword": "kw",
          "deliveryAddress": {"addressKey": "K9", "line1": "Halle", "zipCodeAndCity": "z"},
          "appointments": [{"index": "1", "appointment": {"name": "Wartung",
                                                          "nextServiceDate": "2023-05-01T00:00:00Z"}},
                           {"index": "2"}]}}}],
      "count": 3})");
  const auto& results = list.recommendationResults();
  ASSERT_EQ(results.size(), 3u);

  const auto& address = *results[0].value()->address();
  EXPECT_EQ(address.addressType(), AddressType::supplier);
  ASSERT_TRUE(address.postAddresses().has_value());
  EXPECT_EQ(*address.postAddresses(),
            (std::vector<SearchModelAddressPostAddress>{
                SearchModelAddressPostAddress(
                    {.line1 = "Firma", .street = "Weg 1", .zipCodeAndCity = "50667 Köln"}),
                SearchModelAddressPostAddress({.line1 = "Zweite"})}));
  // An address without postAddresses gets a present but empty list, not an absent one.
  const auto& bareAddress = *results[1].value()->address();
  ASSERT_TRUE(bareAddress.postAddresses().has_value());
  EXPECT_TRUE(bareAddress.postAddresses()->empty());
  EXPECT_FALSE(bareAddress.addressType().has_value());

  const auto& object = *results[2].value()->servicedObject();
  EXPECT_EQ(object.recordType(), ServicedObjectsType::contractTemplate);
  EXPECT_EQ(object.serviceAddress(),
            SearchModelServicedObjectServiceAddress({.name = "K9", .line1 = "Halle", .zipCodeAndCity = "z"}));
  // Both appointments are kept, including the one without an appointment body.
  ASSERT_EQ(object.events().size(), 2u);
  EXPECT_EQ(object.events()[0].event(),
            SearchModelServicedObjectEvent(
                {.name = "Wartung", .nextServiceDate = DateTime::utc(2023, 5, 1, 0, 0, 0)}));
  // The index text is kept as given. A missing appointment body becomes an event with every member
  // absent, not an absent event, as the JSON below shows.
  EXPECT_EQ(object.events()[1].index(), "2");
  EXPECT_FALSE(object.events()[1].event().name().has_value());
  EXPECT_FALSE(object.events()[1].event().nextServiceDate().has_value());
  EXPECT_EQ(foundation::toJsonText(object.events()[1].toJson()),
            R"({"index":"2","event":{"name":null,"nextServiceDate":null}})");
}

// toJson writes every member in declaration order, with null for absent ones. toString writes
// "Type(member: value, ...)" and prints absent members as null.
TEST(SearchRecordTextTest, JsonAndTextFormListTheFieldsInOrder) {
  const SearchModelProject project({.key = "P-1", .status = ProjectStatus::closed});
  EXPECT_EQ(foundation::toJsonText(project.toJson()),
            R"({"key":"P-1","status":"closed","startDate":null,"regard":null,"addressName":null})");
  EXPECT_TRUE(project.toString().starts_with("SearchModelProject(key: P-1, status: "));
  EXPECT_TRUE(project.toString().ends_with(", addressName: null)"));
  // The value's JSON always writes all four slots, with null for the unused ones.
  const SearchModelValue value({.project = project});
  EXPECT_EQ(foundation::toJsonText(value.toJson()),
            R"({"address":null,"document":null,"project":{"key":"P-1","status":"closed","startDate":null,)"
            R"("regard":null,"addressName":null},"servicedObject":null})");
  // A default-built address writes postAddresses as null. A converted address holds an empty list
  // instead, so a built model and a converted model can differ here.
  EXPECT_EQ(SearchModelAddress({}).toJson()["postAddresses"], Json(nullptr));
}

// toSearchModel turns app records into search hits. A project keeps its key, status, startDate and
// regard, and takes addressName from its post address. A document's documentNumber becomes the
// key, and its post address line1 becomes postAddressLine1. An address's lastChangeDateTime
// becomes the hit's date.
TEST(SearchFromAppRecordsTest, ProjectDocumentAndAddress) {
  const ProjectModel project(
      {.key = "P-1",
       .status = ProjectStatus::active,
       .startDate = DateTime::local(2023, 1, 15),
       .regard = "Halle",
       .postAddress = ProjectModelPostAddress({.addressName = "K100", .addressLine1 = "Anna"}),
       .additionalAddresses = std::vector<AdditionalAddressModelIndexed>{}});
  // Members the hit has no slot for, such as addressLine1 and the additional addresses, are
  // dropped.
  EXPECT_EQ(ExtendedProjectModel::toSearchModel(project),
            SearchModelProject({.key = "P-1",
                                .status = ProjectStatus::active,
                                .startDate = DateTime::local(2023, 1, 15),
                                .regard = "Halle",
                                .addressName = "K100"}));

  const DocumentModel document({.documentNumber = "D-9",
                                .documentType = DocumentType::serviceDocument,
                                .postAddress = DocumentModelPostAddress({.line1 = "Firma"}),
                                .regard = "r",
                                .heading = "h"});
  const auto hit = ExtendedDocumentModel::toSearchModel(document);
  EXPECT_EQ(hit.key(), "D-9");
  EXPECT_EQ(hit.documentType(), DocumentType::serviceDocument);
  EXPECT_EQ(hit.postAddressLine1(), "Firma");
  EXPECT_EQ(hit.regard(), "r");
  // A document without a post address gives an absent postAddressLine1 rather than an error.
  const DocumentModel noAddress({.documentNumber = "D-10", .documentType = DocumentType::other});
  EXPECT_FALSE(ExtendedDocumentModel::toSearchModel(noAddress).postAddressLine1().has_value());

  const AddressModel empty({.key = "K1",
                            .addressType = AddressType::customer,
                            .postAddresses = std::vector<AddressModelPostAddressIndexed>{},
                            .deliveryAddresses = std::vector<AddressModelDeliveryAddressIndexed>{},
                            .lastChangeDateTime = DateTime::utc(2022, 6, 22, 12, 38, 18)});
  const auto addressHit = ExtendedAddressModel::toSearchModel(empty);
  EXPECT_EQ(addressHit.date(), DateTime::utc(2022, 6, 22, 12, 38, 18));
  // An empty post-address list stays present and empty in the hit.
  ASSERT_TRUE(addressHit.postAddresses().has_value());
  EXPECT_TRUE(addressHit.postAddresses()->empty());

  const AddressModel two(
      {.postAddresses =
           std::vector{
               AddressModelPostAddressIndexed({.index = "1",
                                               .postAddress = AddressModelPostAddress(
                                                   {.line1 = "A", .street = "S", .zipCodeAndCity = "Z"})}),
               AddressModelPostAddressIndexed(
                   {.index = "2", .postAddress = AddressModelPostAddress({.line1 = "B"})})},
       .deliveryAddresses = std::vector<AddressModelDeliveryAddressIndexed>{}});
  // getPostAddresses unwraps the indexed entries and keeps their order. The indexes themselves are
  // dropped.
  EXPECT_EQ(ExtendedAddressModel::getPostAddresses(two),
            (std::vector<SearchModelAddressPostAddress>{
                SearchModelAddressPostAddress({.line1 = "A", .street = "S", .zipCodeAndCity = "Z"}),
                SearchModelAddressPostAddress({.line1 = "B"})}));
}

// getString picks the text by API version: lower camel case for v1 and upper case for v0.
// servicedObject is "SERVICE" in v0, not a case-changed form of its name. The provider overload
// reads apiVersion() on each call, so changing the provider's version changes the next result.
TEST(SearchDatabasesTest, TextsFollowTheClientsVersion) {
  using D = SearchDatabases;
  struct Case {
    D value;
    const char* v1;
    const char* v0;
  };
  for (const Case& c :
       {Case{D::address, "address", "ADDRESS"}, Case{D::document, "document", "DOCUMENT"},
        Case{D::project, "project", "PROJECT"}, Case{D::servicedObject, "servicedObject", "SERVICE"},
        Case{D::article, "article", "ARTICLE"}, Case{D::employee, "employee", "EMPLOYEE"}}) {
    EXPECT_EQ(SearchDatabasesConverter::getString(c.value, ApiVersion::v1), c.v1);
    EXPECT_EQ(SearchDatabasesConverter::getString(c.value, ApiVersion::v0), c.v0);
  }

  // A local provider whose version the test can switch between calls.
  class Client : public IApiVersionProvider {
   public:
    ApiVersion apiVersion() const override { return version; }
    ApiVersion version = ApiVersion::v0;
  } client;
  EXPECT_EQ(SearchDatabasesConverter::getString(D::servicedObject, client), "SERVICE");
  client.version = ApiVersion::v1;
  EXPECT_EQ(SearchDatabasesConverter::getString(D::servicedObject, client), "servicedObject");
  EXPECT_EQ(foundation::model::enumText(D::servicedObject), "SearchDatabases.servicedObject");
  // A value outside the enum, made by a cast, throws ArgumentError and does not return a text.
  EXPECT_THROW(SearchDatabasesConverter::getString(static_cast<D>(99), ApiVersion::v0),
               foundation::ArgumentError);
}

// getStringsSet writes the same text in every version. It keeps the first-seen order and drops
// repeats, so {servicedObject, address, servicedObject} gives two texts.
TEST(SearchRecommendedDatabasesTest, TextsDoNotDependOnTheVersion) {
  using D = SearchRecommendedDatabases;
  EXPECT_TRUE(SearchRecommendedDatabasesConverter::getStringsSet({}).empty());
  EXPECT_EQ(SearchRecommendedDatabasesConverter::getStringsSet({D::document}), Texts{"document"});
  EXPECT_EQ(
      SearchRecommendedDatabasesConverter::getStringsSet({D::servicedObject, D::address, D::servicedObject}),
      (Texts{"servicedObject", "address"}));
  EXPECT_EQ(foundation::model::enumText(D::project), "SearchRecommendedDatabases.project");
}

}  // namespace
