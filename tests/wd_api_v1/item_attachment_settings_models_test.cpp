// Item, attachment, documents settings and service settings models.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/time_zone.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/attachment_list_model.h"
#include "wd_api_v1/model/documents_settings_model.h"
#include "wd_api_v1/model/item_list_model.h"
#include "wd_api_v1/model/service_settings_model.h"

using foundation::DateTime;
using foundation::Json;
using foundation::MissingValueError;
using foundation::toJsonText;
using namespace wd_api_v1;

namespace {

// Parses the text and unwraps the result of fromJson with value(), so it suits only texts that are
// JSON objects; tests that expect a throw or an empty result call fromJson directly instead.
template <class M>
M read(const std::string& text) {
  return M::fromJson(Json::parse(text)).value();
}

// Reading accepts fields in any order, while writing emits them in declaration order (items,
// count, totalCount), as the expected text shows.
TEST(ItemModels, ItemsReadAndWriteInFieldOrder) {
  const auto page =
      read<ItemListModel>(R"({"totalCount":40,"count":1,"items":[{"key":"A1","itemType":"set"}]})");
  ASSERT_EQ(page.items.size(), 1u);
  EXPECT_EQ(page.items[0].itemType, ItemModelItemTypeEnum::set);
  EXPECT_EQ(toJsonText(page.toJson()),
            R"({"items":[{"key":"A1","itemType":"set"}],"count":1,"totalCount":40})");

  constexpr const char* full =
      R"({"key":"A1","itemType":"description","unit":"m3","sellPrice":68.5,"description":"Kies","currency":"EUR",)"
      R"("referenceNumber":"R-1","favourite":false})";
  // This text is already in declaration order, so writing it back reproduces it exactly, and 68.5
  // stays a double.
  EXPECT_EQ(toJsonText(read<ItemModel>(full).toJson()), full);
  // toString prints the same fields in the same order as name=value pairs inside ItemModel[...].
  EXPECT_EQ(
      read<ItemModel>(full).toString(),
      "ItemModel[key=A1, itemType=description, unit=m3, sellPrice=68.5, description=Kies, currency=EUR, "
      "referenceNumber=R-1, favourite=false]");
  // An empty object writes back as {} and hashes to 0, so absent optionals add nothing to the JSON
  // or the hash.
  EXPECT_EQ(toJsonText(read<ItemModel>("{}").toJson()), "{}");
  EXPECT_EQ(read<ItemModel>("{}").hashCode(), 0);
}

// An optional field whose JSON type doesn't match is read as absent rather than failing the whole
// read.
TEST(ItemModels, ValuesOfAnotherTypeReadAsAbsent) {
  struct Case {
    const char* json;
    std::optional<double> sellPrice;
  };
  // A whole number reads as a price, as every number field does.
  for (const auto& c : {Case{R"({"sellPrice":68})", 68.0}, Case{R"({"sellPrice":68.0})", 68.0},
                        Case{R"({"sellPrice":"68"})", std::nullopt}}) {
    // Tracing the cases: 68 and 68.0 both give 68.0, while the string "68" gives nullopt.
    EXPECT_EQ(read<ItemModel>(c.json).sellPrice, c.sellPrice) << c.json;
  }
  // The field holds a double, so a whole number read in is written back with a decimal point: 68
  // in, 68.0 out.
  EXPECT_EQ(toJsonText(read<ItemModel>(R"({"sellPrice":68})").toJson()), R"({"sellPrice":68.0})");
  // The string "true" is not a JSON boolean, so favourite stays absent.
  EXPECT_FALSE(read<ItemModel>(R"({"favourite":"true"})").favourite);
  // Enum wire text must match exactly: wrong case, an unknown name and a number all leave itemType
  // absent.
  for (const char* json : {R"({"itemType":"Set"})", R"({"itemType":"bundle"})", R"({"itemType":1})"}) {
    EXPECT_FALSE(read<ItemModel>(json).itemType) << json;
  }
}

TEST(ItemModels, CountsAreRequiredIntegersAndListsCompareByContent) {
  // A non-array items value reads as an empty list, not an error.
  EXPECT_TRUE(read<ItemListModel>(R"({"items":"none","count":0,"totalCount":0})").items.empty());
  // count and totalCount are required integers, so a missing totalCount, the float 1.0 and null
  // each throw MissingValueError; a wrongly typed required value counts as missing.
  for (const char* bad : {R"({"items":[],"count":1})", R"({"items":[],"count":1.0,"totalCount":1})",
                          R"({"items":[],"count":null,"totalCount":1})"}) {
    EXPECT_THROW(ItemListModel::fromJson(Json::parse(bad)), MissingValueError) << bad;
  }
  const char* text = R"({"items":[{"key":"A1","sellPrice":2}],"count":1,"totalCount":1})";
  // Two separate reads of one text compare equal and hash alike, so equality looks at the content
  // of items, not at identity; changing a single key from A1 to A2 makes the lists differ.
  EXPECT_EQ(read<ItemListModel>(text), read<ItemListModel>(text));
  EXPECT_EQ(read<ItemListModel>(text).hashCode(), read<ItemListModel>(text).hashCode());
  EXPECT_NE(read<ItemListModel>(text),
            read<ItemListModel>(R"({"items":[{"key":"A2","sellPrice":2}],"count":1,"totalCount":1})"));
}

// Date-only fields are read as local midnight of the calendar day and written back as that same
// day in each zone from kTestTimeZones, so a zone offset must never shift the day.
TEST(AttachmentModels, DatesTravelAsCalendarDaysInEveryZone) {
  for (const char* zone : test_support::kTestTimeZones) {
    // tz sets the zone for this pass, so the local DateTime comparisons below run once for each
    // zone.
    test_support::ScopedTimeZone tz(zone);
    const auto attachment = read<AttachmentModel>(
        R"({"expirationDate":"2031-12-31","registrationDate":"2021-12-17","key":"K1"})");
    EXPECT_EQ(attachment.registrationDate, DateTime::local(2021, 12, 17));
    EXPECT_EQ(attachment.expirationDate, DateTime::local(2031, 12, 31));
    // Output follows declaration order (key, registrationDate, expirationDate), not the order of
    // the input.
    EXPECT_EQ(toJsonText(attachment.toJson()),
              R"({"key":"K1","registrationDate":"2021-12-17","expirationDate":"2031-12-31"})")
        << zone;
  }
  // A date in another format, or a value that is not a string, reads as absent instead of
  // throwing.
  for (const char* json :
       {R"({"expirationDate":"31.12.2031"})", R"({"expirationDate":true})", R"({"expirationDate":{}})"}) {
    EXPECT_FALSE(read<AttachmentModel>(json).expirationDate) << json;
  }
  // contentType holds a number where a string is expected, so it is dropped and left out when
  // writing.
  EXPECT_EQ(toJsonText(read<AttachmentModel>(R"({"fileName":"a.pdf","contentType":7})").toJson()),
            R"({"fileName":"a.pdf"})");
}

TEST(AttachmentModels, Page) {
  // A missing attachments list reads as empty and is still written as [], while the counts are
  // required integers, so "0" as a string throws.
  const auto empty = read<AttachmentListModel>(R"({"count":0,"totalCount":0})");
  EXPECT_TRUE(empty.attachments.empty());
  EXPECT_EQ(toJsonText(empty.toJson()), R"({"attachments":[],"count":0,"totalCount":0})");
  EXPECT_THROW(AttachmentListModel::fromJson(Json::parse(R"({"attachments":[],"count":0,"totalCount":"0"})")),
               MissingValueError);
  // deserialize picks the class by its name and returns std::any; the non-object element 3 is
  // skipped, leaving two attachments, so K2 ends up at index 1.
  const auto page = std::any_cast<AttachmentListModel>(deserialize(
      R"({"attachments":[{"key":"K1"},3,{"key":"K2"}],"count":2,"totalCount":2})", "AttachmentListModel"));
  ASSERT_EQ(page.attachments.size(), 2u);
  EXPECT_EQ(page.attachments[1].key, "K2");
  // Equality and hash cover nested date fields as well as strings.
  const char* text = R"({"key":"K1","description":"Plan","registrationDate":"2021-12-17"})";
  EXPECT_EQ(read<AttachmentModel>(text), read<AttachmentModel>(text));
  EXPECT_EQ(read<AttachmentModel>(text).hashCode(), read<AttachmentModel>(text).hashCode());
}

TEST(DocumentsSettingsModels, FoldersRegistersAndDocumentTypes) {
  // List fields are written even when empty: a missing folders list gives [], and a folder without
  // registers gets registers: [].
  EXPECT_EQ(toJsonText(read<DocumentsSettingsModel>("{}").toJson()), R"({"folders":[]})");
  EXPECT_EQ(toJsonText(read<DocumentsSettingsModelFolder>(R"({"name":"Rechnungen"})").toJson()),
            R"({"name":"Rechnungen","registers":[]})");

  // The stray 7 between the folders is skipped, leaving two folders; the second folder has active
  // as the string "true", which reads as absent.
  const auto settings = read<DocumentsSettingsModel>(
      R"({"folders":[{"index":"0","folder":{"name":"A","active":true,"registers":[{"index":"0","register":)"
      R"({"name":"R","documentType":"serviceDocument","defaultPrintoutSchemeName":"S"}}]}},7,)"
      R"({"index":"2","folder":{"name":"C","active":"true"}}]})");
  ASSERT_EQ(settings.folders.size(), 2u);
  EXPECT_EQ(settings.folders[1].index, "2");
  EXPECT_FALSE(settings.folders[1].folder->active);
  const auto& folder = *settings.folders[0].folder;
  EXPECT_EQ(folder.active, true);
  // The member is register_ with a trailing underscore, while its JSON key is "register".
  EXPECT_EQ(folder.registers.at(0).register_->documentType,
            DocumentsSettingsModelFolderRegisterDocumentTypeEnum::serviceDocument);
  // The nested register is written back in its own field order, inside the registers wrapper with
  // its index.
  EXPECT_EQ(toJsonText(folder.toJson()),
            R"({"name":"A","active":true,"registers":[{"index":"0","register":{"name":"R",)"
            R"("documentType":"serviceDocument","defaultPrintoutSchemeName":"S"}}]})");

  // documentType must exactly equal one of the enum's wire texts; wrong case, an unlisted value
  // and null all read as absent and are left out on write, so only name remains.
  for (const char* json :
       {R"({"name":"R","documentType":"ServiceDocument"})",
        R"({"name":"R","documentType":"incomingInvoice"})", R"({"name":"R","documentType":null})"}) {
    const auto reg = read<DocumentsSettingsModelFolderRegister>(json);
    EXPECT_FALSE(reg.documentType) << json;
    EXPECT_EQ(toJsonText(reg.toJson()), R"({"name":"R"})") << json;
  }
  // A register given as a string instead of an object reads as absent.
  EXPECT_FALSE(read<DocumentsSettingsModelFolderRegisters>(R"({"index":"0","register":"R"})").register_);

  const char* text =
      R"({"index":"0","folder":{"name":"A","registers":[{"index":"0","register":{"name":"R"}}]}})";
  // Equality goes down through folder, registers and register, so two reads of one nested text
  // compare equal and hash alike.
  EXPECT_EQ(read<DocumentsSettingsModelFolders>(text), read<DocumentsSettingsModelFolders>(text));
  EXPECT_EQ(read<DocumentsSettingsModelFolders>(text).hashCode(),
            read<DocumentsSettingsModelFolders>(text).hashCode());
}

TEST(ServiceSettingsModels, InfoNameSets) {
  // A missing infoNamesSets and an explicit null both read as an empty list, which is written back
  // as [].
  EXPECT_EQ(toJsonText(read<ServiceSettingsModel>("{}").toJson()), R"({"infoNamesSets":[]})");
  EXPECT_TRUE(read<ServiceSettingsModel>(R"({"infoNamesSets":null})").infoNamesSets.empty());

  // The string "x" is skipped, while {"index":"1"} still reads because infoNamesSet is optional,
  // so two entries remain.
  const auto settings = read<ServiceSettingsModel>(
      R"({"infoNamesSets":[{"index":"0","infoNamesSet":{"setName":"Heizung"}},"x",{"index":"1"}]})");
  ASSERT_EQ(settings.infoNamesSets.size(), 2u);
  EXPECT_EQ(settings.infoNamesSets[0].infoNamesSet->setName, "Heizung");
  EXPECT_EQ(settings.infoNamesSets[1].index, "1");

  // field7 holds a number rather than a string, so it is absent; the written JSON puts setName
  // before field3, following declaration order, not input order.
  const auto set =
      read<ServiceSettingsModelInfoNamesSet>(R"({"field3":"Brenner","field7":7,"setName":"Heizung"})");
  EXPECT_FALSE(set.field7);
  EXPECT_EQ(toJsonText(set.toJson()), R"({"setName":"Heizung","field3":"Brenner"})");
  // toString prints every absent field as null, in declaration order.
  EXPECT_TRUE(set.toString().starts_with(
      "ServiceSettingsModelInfoNamesSet[setName=Heizung, field1=null, field2=null, "
      "field3=Brenner, "));

  // The same value under field16 and under field15 gives models that differ, because each field is
  // compared separately.
  const char* text = R"({"setName":"S","field1":"a","field16":"p"})";
  EXPECT_EQ(read<ServiceSettingsModelInfoNamesSet>(text), read<ServiceSettingsModelInfoNamesSet>(text));
  EXPECT_EQ(read<ServiceSettingsModelInfoNamesSet>(text).hashCode(),
            read<ServiceSettingsModelInfoNamesSet>(text).hashCode());
  EXPECT_NE(read<ServiceSettingsModelInfoNamesSet>(text),
            read<ServiceSettingsModelInfoNamesSet>(R"({"setName":"S","field1":"a","field15":"p"})"));
}

TEST(ItemAttachmentSettingsModels, TypeNameSwitchKnowsEveryClass) {
  for (const char* name :
       {"ItemListModel", "ItemModel", "AttachmentListModel", "AttachmentModel", "DocumentsSettingsModel",
        "DocumentsSettingsModelFolder", "DocumentsSettingsModelFolderRegister",
        "DocumentsSettingsModelFolderRegisters", "DocumentsSettingsModelFolders", "ServiceSettingsModel",
        "ServiceSettingsModelInfoNamesSet", "ServiceSettingsModelInfoNamesSets"}) {
    // Every model class in this group is registered by name, but neither enum type is.
    EXPECT_TRUE(typeRegistry().find(name)) << name;
  }
  for (const char* name : {"ItemModelItemTypeEnum", "DocumentsSettingsModelFolderRegisterDocumentTypeEnum"}) {
    EXPECT_FALSE(typeRegistry().find(name)) << name;
  }
  const auto item = std::any_cast<ItemModel>(deserialize(R"({"key":"A1"})", "ItemModel"));
  EXPECT_EQ(item.key, "A1");
  // deserialize returns an empty std::any when the JSON for a model is an array instead of an
  // object.
  EXPECT_FALSE(deserialize("[]", "ServiceSettingsModel").has_value());
}

}  // namespace
