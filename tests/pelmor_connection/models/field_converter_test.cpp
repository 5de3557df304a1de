// Field enumerations and their converters, the model names, and the v1 and v0 schemas the path maps mirror.

#include "pelmor_connection/models/field_converter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "foundation/schema_walker.h"
#include "pelmor_connection/models/address/enums/address_field_enum.h"
#include "pelmor_connection/models/attachment/enums/attachment_field_enum.h"
#include "pelmor_connection/models/companies/enums/company_field_enum.h"
#include "pelmor_connection/models/employee/enums/employee_field_enum.h"
#include "pelmor_connection/models/item/enums/item_field_enum.h"
#include "pelmor_connection/models/model_enum.h"
#include "pelmor_connection/models/project/enums/project_field_enum.h"
#include "pelmor_connection/models/serviced_object/enums/serviced_object_field_enum.h"
#include "wd_api_v0/open_api_definitions.h"
#include "wd_api_v1/open_api_definitions.h"

using foundation::Json;
using namespace pelmor_connection;

namespace {

// Each concept asks only whether the static call compiles for a converter type. That lets the
// static_asserts pin down which lookups each converter has.
template <class C>
concept HasFieldLookups = requires {
  C::getFieldV1("");
};
template <class C>
concept HasV1Names = requires {
  C::getStringListV1({});
};
template <class C>
concept HasV0Names = requires {
  C::getStringListV0({});
};
// These checks run at compile time. Items map paths to fields but have no name lists, companies
// have v1 names only, and employees have both. The generic FieldConverter<Model> has no path
// lookup, so adding or removing one of these functions breaks the build here.
static_assert(HasFieldLookups<ItemFieldConverter> && !HasV1Names<ItemFieldConverter> &&
              !HasV0Names<ItemFieldConverter>);
static_assert(HasV1Names<CompanyFieldConverter> && !HasV0Names<CompanyFieldConverter>);
static_assert(HasV1Names<EmployeeFieldConverter> && HasV0Names<EmployeeFieldConverter>);
static_assert(!HasFieldLookups<FieldConverter<Model>>);

// Gives "EnumName.wireValue", for example ItemField::price becomes "ItemField.price". It labels
// failures and checks how enum names print.
template <class E>
std::string printed(E value) {
  return std::string(foundation::model::enumName<E>()) + "." +
         std::string(foundation::model::wireValue(value));
}

// Each version has its own path names. "sellPrice" is v1's name for price and "price" is v0's, so
// a path from the other version finds nothing and never falls back.
TEST(FieldConverter, PathsLookUpExactlyPerVersion) {
  EXPECT_EQ(ItemFieldConverter::getFieldV1("sellPrice"), ItemField::price);
  EXPECT_EQ(ItemFieldConverter::getFieldV1("price"), std::nullopt);
  EXPECT_EQ(ItemFieldConverter::getFieldV0("price"), ItemField::price);
  EXPECT_EQ(ItemFieldConverter::getFieldV0("sellPrice"), std::nullopt);
  EXPECT_EQ(ItemFieldConverter::getFieldV1("itemType"), ItemField::itemType);
  EXPECT_EQ(ItemFieldConverter::getFieldV0("itemType"), std::nullopt);
  EXPECT_EQ(ItemFieldConverter::getFieldV0("recordType"), ItemField::itemType);
  EXPECT_EQ(ItemFieldConverter::getFieldV1("recordType"), std::nullopt);

  // In v1 contentType feeds documentType, while lastChangeDateTime exists only in v0's attachment
  // paths.
  EXPECT_EQ(AttachmentFieldConverter::getFieldV1("contentType"), AttachmentField::documentType);
  EXPECT_EQ(AttachmentFieldConverter::getFieldV1("lastChangeDateTime"), std::nullopt);
  EXPECT_EQ(AttachmentFieldConverter::getFieldV0("contentType"), std::nullopt);
  EXPECT_EQ(AttachmentFieldConverter::getFieldV0("lastChangeDateTime"), AttachmentField::lastChangeDateTime);

  EXPECT_EQ(CompanyFieldConverter::getFieldV0("companyName"), std::nullopt);
  EXPECT_EQ(CompanyFieldConverter::getFieldV1("firmName"), std::nullopt);
  EXPECT_EQ(CompanyFieldConverter::getFieldV0("firmName"), CompanyField::companyName);
  // The availability flag has no v0 path, so a v0 lookup of it is empty.
  EXPECT_EQ(EmployeeFieldConverter::getFieldV0("isAvailableForTimeTrackingLogging"), std::nullopt);

  // Lookup is exact. A different case, a leading or trailing space, empty text and a trailing dot
  // all give nullopt in both versions.
  for (const char* path : {"Key", "key ", " key", "", "unit.", "KEY"}) {
    EXPECT_EQ(ItemFieldConverter::getFieldV1(path), std::nullopt) << path;
    EXPECT_EQ(ItemFieldConverter::getFieldV0(path), std::nullopt) << path;
  }
}

TEST(FieldConverter, NameListsKeepOrderAndRepeatsAndLeaveOutMissingNames) {
  using C = CompanyField;
  using E = EmployeeField;
  // Names come out in the order the fields were given, not in declaration order.
  EXPECT_EQ(CompanyFieldConverter::getStringListV1({C::companyLogo, C::companyName}),
            (std::vector<std::string>{"companyLogo", "companyName"}));
  // Repeats are kept: companyName goes in twice and comes out twice.
  EXPECT_EQ(
      CompanyFieldConverter::getStringListV1({C::companyName, C::companyDataReadyToUse, C::companyName}),
      (std::vector<std::string>{"companyName", "companyDataReadyToUse", "companyName"}));
  EXPECT_TRUE(CompanyFieldConverter::getStringListV1({}).empty());

  // Fields with no v0 name are skipped without error. The availability flag exists only in v1, so
  // two fields in give one name out.
  EXPECT_EQ(EmployeeFieldConverter::getStringListV0({E::avatar, E::isAvailableForTimeTrackingLogging}),
            (std::vector<std::string>{"avatar"}));
  EXPECT_EQ(
      EmployeeFieldConverter::getStringListV1(std::vector{E::isAvailableForTimeTrackingLogging, E::key}),
      (std::vector<std::string>{"isAvailableForTimeTrackingLogging", "key"}));
  // A null list stays null while an empty list gives an empty list, so the two cases stay
  // distinct.
  EXPECT_EQ(EmployeeFieldConverter::getStringListV1(std::nullopt), std::nullopt);
  EXPECT_EQ(EmployeeFieldConverter::getStringListV1(std::vector<EmployeeField>{}),
            std::vector<std::string>{});
}

TEST(FieldConverter, MapsHoldTheirEntriesOnceAndBuildOnce) {
  struct Case {
    const char* converter;
    std::size_t v1, v0, expectedV1, expectedV0;
  };
  // The expected sizes are the number of path entries each map holds per version. They have to
  // change together with the schemas, which the coverage test at the end checks against the schema
  // leaves.
  const Case cases[] = {
      {"attachment", AttachmentFieldConverter::_apiV1enumsMap().size(),
       AttachmentFieldConverter::_apiV0enumsMap().size(), 6, 7},
      {"company", CompanyFieldConverter::_apiV1enumsMap().size(),
       CompanyFieldConverter::_apiV0enumsMap().size(), 3, 3},
      {"employee", EmployeeFieldConverter::_apiV1enumsMap().size(),
       EmployeeFieldConverter::_apiV0enumsMap().size(), 5, 4},
      {"item", ItemFieldConverter::_apiV1enumsMap().size(), ItemFieldConverter::_apiV0enumsMap().size(), 8,
       8},
      {"address", AddressFieldConverter::_apiV1enumsMap().size(),
       AddressFieldConverter::_apiV0enumsMap().size(), 45, 46},
      {"project", ProjectFieldConverter::_apiV1enumsMap().size(),
       ProjectFieldConverter::_apiV0enumsMap().size(), 60, 39},
      {"servicedObject", ServicedObjectFieldConverter::_apiV1enumsMap().size(),
       ServicedObjectFieldConverter::_apiV0enumsMap().size(), 114, 117},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.v1, c.expectedV1) << c.converter;
    EXPECT_EQ(c.v0, c.expectedV0) << c.converter;
  }
  // The field-to-name maps hold as many entries as the path maps of the same converters: 3, 5 and
  // 4.
  EXPECT_EQ(CompanyFieldConverter::_apiV1StringsMap().size(), 3u);
  EXPECT_EQ(EmployeeFieldConverter::_apiV1StringsMap().size(), 5u);
  EXPECT_EQ(EmployeeFieldConverter::_apiV0StringsMap().size(), 4u);
  // Two calls return the same address, so the map is built once and kept rather than rebuilt on
  // each call.
  EXPECT_EQ(&ItemFieldConverter::_apiV1enumsMap(), &ItemFieldConverter::_apiV1enumsMap());
}

TEST(FieldConverter, ValuesPrintWithTheirEnumerationsName) {
  EXPECT_EQ(printed(ItemField::price), "ItemField.price");
  EXPECT_EQ(printed(AttachmentField::lastChangeDateTime), "AttachmentField.lastChangeDateTime");
  EXPECT_EQ(printed(EmployeeField::isAvailableForTimeTrackingLogging),
            "EmployeeField.isAvailableForTimeTrackingLogging");
  // The Model enumeration prints the same way as the field enumerations.
  EXPECT_EQ(printed(Model::servicedObject), "Model.servicedObject");
  // enumFromText reads a wire value back into its enumerator, the reverse of wireValue.
  EXPECT_EQ(foundation::model::enumFromText<CompanyField>("companyLogo"), CompanyField::companyLogo);
}

// Each model has one schema name per version. Company, employee, item and attachment are renamed
// in v0, for example item becomes "articleModel", while the others keep their v1 name.
TEST(ModelConverter, SchemaNamesPerVersion) {
  const std::pair<Model, std::pair<const char*, const char*>> names[] = {
      {Model::company, {"companyModel", "firmModel"}},
      {Model::employee, {"employeeModel", "employeeModel_v2"}},
      {Model::address, {"addressModel", "addressModel"}},
      {Model::item, {"itemModel", "articleModel"}},
      {Model::document, {"documentModel", "documentModel"}},
      {Model::project, {"projectModel", "projectModel"}},
      {Model::servicedObject, {"servicedObjectModel", "servicedObjectModel"}},
      {Model::attachment, {"attachmentModel", "externalDocumentsModel"}},
  };
  // Both maps hold exactly the eight models of the table, so no model lacks a schema name in
  // either version.
  EXPECT_EQ(ModelConverter::apiV1StringsMap().size(), 8u);
  EXPECT_EQ(ModelConverter::apiV0StringsMap().size(), 8u);
  for (const auto& [model, schemas] : names) {
    EXPECT_EQ(ModelConverter::apiV1StringsMap().at(model), schemas.first) << printed(model);
    EXPECT_EQ(ModelConverter::apiV0StringsMap().at(model), schemas.second) << printed(model);
  }
  // fieldEnumTable, given any value of a field enumeration, reports the model that enumeration
  // belongs to.
  EXPECT_EQ(fieldEnumTable(ItemField{}).model, Model::item);
  EXPECT_EQ(fieldEnumTable(AttachmentField{}).model, Model::attachment);
  EXPECT_EQ(fieldEnumTable(CompanyField{}).model, Model::company);
  EXPECT_EQ(fieldEnumTable(EmployeeField{}).model, Model::employee);
  EXPECT_EQ(fieldEnumTable(AddressField{}).model, Model::address);
  EXPECT_EQ(fieldEnumTable(ProjectField{}).model, Model::project);
  EXPECT_EQ(fieldEnumTable(ServicedObjectField{}).model, Model::servicedObject);
}

// Walks the resource's schema in both descriptions: every leaf path has a value, and the values found are
// as many as the map has entries.
template <class Converter, class E>
void expectSchemasCovered(Model model) {
  // Every failure below is tagged with the model name, so a miss in one of the seven calls can be
  // told apart.
  SCOPED_TRACE(printed(model));
  // Holds the inputs for one version so that v1 and v0 go through the same loop. lookUp points at
  // the converter's static getFieldV1 or getFieldV0.
  struct Version {
    const char* name;
    const Json& definitions;
    std::string_view refPrefix;
    std::string_view schema;
    std::optional<E> (*lookUp)(std::string_view);
    std::size_t entries;
  };
  const Version versions[] = {
      {"v1", wd_api_v1::openApiDefinitionsJson(), wd_api_v1::openApiRefPrefix,
       ModelConverter::apiV1StringsMap().at(model), &Converter::getFieldV1,
       Converter::_apiV1enumsMap().size()},
      {"v0", wd_api_v0::openApiDefinitionsJson(), wd_api_v0::openApiRefPrefix,
       ModelConverter::apiV0StringsMap().at(model), &Converter::getFieldV0,
       Converter::_apiV0enumsMap().size()},
  };
  for (const auto& version : versions) {
    std::set<E> found;
    // walkSchema lists the leaf paths of the named schema, resolving references through the
    // version's prefix.
    const auto leaves = foundation::walkSchema(version.definitions, version.schema, version.refPrefix);
    for (const auto& leaf : leaves) {
      auto field = version.lookUp(leaf.path);
      // Every leaf needs a field; a missing one is reported with its path and the loop goes on.
      EXPECT_TRUE(field) << version.name << ": no value for " << leaf.path;
      if (field) found.insert(*field);
    }
    // Each leaf has already resolved. Equal counts then mean no two leaves share a field and the
    // map has no entry that no leaf reaches. For employee v1 that is 5 leaves, 5 distinct fields
    // and 5 entries.
    EXPECT_EQ(found.size(), version.entries) << version.name;
    EXPECT_EQ(leaves.size(), version.entries) << version.name;
  }
}

// Covers all seven converters whose map sizes are fixed above.
TEST(FieldConverter, PathMapsCoverExactlyTheLeavesOfTheirSchemas) {
  expectSchemasCovered<CompanyFieldConverter, CompanyField>(Model::company);
  expectSchemasCovered<EmployeeFieldConverter, EmployeeField>(Model::employee);
  expectSchemasCovered<ItemFieldConverter, ItemField>(Model::item);
  expectSchemasCovered<AttachmentFieldConverter, AttachmentField>(Model::attachment);
  expectSchemasCovered<AddressFieldConverter, AddressField>(Model::address);
  expectSchemasCovered<ProjectFieldConverter, ProjectField>(Model::project);
  expectSchemasCovered<ServicedObjectFieldConverter, ServicedObjectField>(Model::servicedObject);
}

}  // namespace
