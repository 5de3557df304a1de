// Address list, address, post, delivery and additional address and address settings models.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/additional_addresses_model.h"
#include "wd_api_v1/model/address_list_model.h"
#include "wd_api_v1/model/addresses_settings_model.h"

using foundation::Json;
using foundation::MissingValueError;
using foundation::toJsonText;
using namespace wd_api_v1;

namespace {

// Checks the v1 address models: the list answer, the address with its post and delivery entries,
// additional addresses and the address settings. The address helper parses the text and unwraps
// fromJson's result with value(). Reading is strict about kinds but does not complain: a value of
// the wrong JSON type, an enum text that does not match exactly, or a wrongly cased key reads as
// absent. The list answer, in contrast, throws MissingValueError without integer counts. toJson
// writes only the fields that are set plus both address lists, so a fully populated sample comes
// back as identical text.
AddressModel address(const std::string& text) { return AddressModel::fromJson(Json::parse(text)).value(); }

// Every field set, keys in field order, values as toJson writes them.
constexpr const char* kFullAddress =
    R"({"key":"AD0001","addressType":"customer",)"
    R"("postAddresses":[{"index":"0","postAddress":{"contactName":"Berg","title":"Frau","line1":"Erika","line2":"Berg",)"
    R"("line3":"Einkauf","street":"Hauptstraße 1","zipCodeAndCity":"12345 Musterstadt","countryName":"Deutschland",)"
    R"("countryCode":"DE","phone":"030 1","fax":"030 2","mobilePhone":"0170 3","privatePhone":"030 4",)"
    R"("email":"e@x.example","privateEmail":"p@x.example","webpage":"x.example","birthdayDate":"1980-02-29"}}],)"
    R"("deliveryAddresses":[{"index":"0","deliveryAddress":{"contactName":"Lager","title":"Firma","line1":"Muster GmbH",)"
    R"("line2":"Lager Nord","line3":"Tor 3","street":"Industriestraße 5","zipCodeAndCity":"54321 Lagerstadt",)"
    R"("countryName":"Deutschland","countryCode":"DE","phone":"040 1","fax":"040 2","mobilePhone":"0171 3",)"
    R"("privatePhone":"040 4","email":"l@x.example","privateEmail":"q@x.example","webpage":"lager.example"}}],)"
    R"("taxId":"DE123456789","note":"Notiz","IBAN":"DE02120300000000202051","clientNumber":"K-17",)"
    R"("infoForDocument":"Skonto beachten","paymentDays":30,"discount":5.0,"quickPaymentDiscount":2.5,)"
    R"("quickPaymentDays":10,"lastChangeDateTime":"2024-03-05T09:00:00.000Z"})";

TEST(AddressModels, FullAddressReadsEveryFieldAndWritesTheSameText) {
  const AddressModel full = address(kFullAddress);
  EXPECT_EQ(full.addressType, AddressModelAddressTypeEnum::customer);
  EXPECT_EQ(full.IBAN, "DE02120300000000202051");
  EXPECT_EQ(full.paymentDays, 30);
  // discount is a floating-point field, so 5.0 compares equal to the value read.
  EXPECT_EQ(full.discount, 5.0);
  ASSERT_EQ(full.postAddresses.size(), 1u);
  EXPECT_EQ(full.postAddresses[0].postAddress->birthdayDate, "1980-02-29");
  ASSERT_EQ(full.deliveryAddresses.size(), 1u);
  EXPECT_EQ(full.deliveryAddresses[0].deliveryAddress->webpage, "lager.example");
  // The written text must equal the sample character for character, so key order and number forms
  // such as 5.0 are both fixed.
  EXPECT_EQ(toJsonText(full.toJson()), kFullAddress);
  // toString nests each inner model as its class name followed by bracketed members.
  EXPECT_TRUE(
      full.toString().starts_with("AddressModel[key=AD0001, addressType=customer, postAddresses=["
                                  "PostAddressesModel[index=0, postAddress=PostAddressesModelPostAddress["
                                  "contactName=Berg, title=Frau,"))
      << full.toString();
  // IBAN is printed under its upper-case name.
  EXPECT_NE(full.toString().find(", IBAN=DE02120300000000202051, "), std::string::npos);
}

TEST(AddressModels, ValuesOfTheWrongKindReadAsAbsent) {
  // Each case pairs an input text with a predicate on the model read from it.
  struct Case {
    std::string json;
    std::function<bool(const AddressModel&)> check;
  };
  // Only the exact text "supplier" reads as the enum; "Customer", a number, the lowercase key
  // "iban", text "5" for discount, the float 30.0 for paymentDays and an unparsable date all read
  // as absent, while the integer 5 is accepted as 5.0.
  const Case cases[] = {
      {R"({"addressType":"supplier"})",
       [](const AddressModel& a) { return a.addressType == AddressModelAddressTypeEnum::supplier; }},
      {R"({"addressType":"Customer"})", [](const AddressModel& a) { return !a.addressType; }},
      {R"({"addressType":1})", [](const AddressModel& a) { return !a.addressType; }},
      {R"({"iban":"DE02"})", [](const AddressModel& a) { return !a.IBAN; }},
      {R"({"IBAN":"DE02"})", [](const AddressModel& a) { return a.IBAN == "DE02"; }},
      {R"({"discount":5})", [](const AddressModel& a) { return a.discount == 5.0; }},
      {R"({"discount":"5"})", [](const AddressModel& a) { return !a.discount; }},
      {R"({"paymentDays":30.0})", [](const AddressModel& a) { return !a.paymentDays; }},
      {R"({"lastChangeDateTime":"gestern"})", [](const AddressModel& a) { return !a.lastChangeDateTime; }},
      {R"({"postAddresses":{"index":"0"}})", [](const AddressModel& a) { return a.postAddresses.empty(); }},
      {R"({"deliveryAddresses":[5,{"index":"1"}]})",
       [](const AddressModel& a) {
         // Only the object entry survives, and it keeps its text index "1".
         return a.deliveryAddresses.size() == 1 && a.deliveryAddresses[0].index == "1";
       }},
  };
  // A failing case is reported together with its input.
  for (const auto& c : cases) EXPECT_TRUE(c.check(address(c.json))) << c.json;

  // Even with only the type set, both address lists are written as empty arrays after it.
  EXPECT_EQ(toJsonText(address(R"({"addressType":"supplier"})").toJson()),
            R"({"addressType":"supplier","postAddresses":[],"deliveryAddresses":[]})");
  EXPECT_EQ(toJsonText(address(R"({"key":"k"})").toJson()),
            R"({"key":"k","postAddresses":[],"deliveryAddresses":[]})");
}

TEST(AddressModels, PostAddressesKeepTheBirthdayAsTextAndTheIndexOnlyAsText) {
  const auto post = PostAddressesModel::fromJson(
      Json::parse(R"({"index":"0","postAddress":{"birthdayDate":"2024-02-30"}})"));
  EXPECT_EQ(post->postAddress->birthdayDate, "2024-02-30");  // not a date: kept as it came
  EXPECT_EQ(toJsonText(post->toJson()), R"({"index":"0","postAddress":{"birthdayDate":"2024-02-30"}})");
  // A number where text is expected reads as absent.
  EXPECT_FALSE(
      PostAddressesModelPostAddress::fromJson(Json::parse(R"({"birthdayDate":19800229})"))->birthdayDate);

  const auto indexOnly = PostAddressesModel::fromJson(Json::parse(R"({"index":"3"})"));
  EXPECT_FALSE(indexOnly->postAddress);
  // With no postAddress, the nested object is left out instead of being written as an empty object
  // or null.
  EXPECT_EQ(toJsonText(indexOnly->toJson()), R"({"index":"3"})");
  // The index is kept only as text, so the number 0 reads as absent.
  EXPECT_FALSE(PostAddressesModel::fromJson(Json::parse(R"({"index":0})"))->index);
  // An array where the nested object belongs reads as absent.
  EXPECT_FALSE(PostAddressesModel::fromJson(Json::parse(R"({"index":"0","postAddress":[]})"))->postAddress);
}

TEST(AddressModels, ListAnswerNeedsIntegerCounts) {
  // Counts of zero are enough; a missing addresses list reads as empty and is still written.
  const auto empty = AddressListModel::fromJson(Json::parse(R"({"count":0,"totalCount":0})"));
  EXPECT_TRUE(empty->addresses.empty());
  EXPECT_EQ(toJsonText(empty->toJson()), R"({"addresses":[],"count":0,"totalCount":0})");

  const auto page = AddressListModel::fromJson(
      Json::parse(R"({"addresses":[{"key":"a"},"b",{}],"count":2,"totalCount":9})"));
  ASSERT_EQ(page->addresses.size(), 2u);
  EXPECT_EQ(page->addresses[0].key, "a");
  // totalCount is read as given, 9, independent of the two addresses in the page.
  EXPECT_EQ(page->totalCount, 9);

  // A missing total, null, the float 0.0 and the text "0" each throw, unlike the quiet absence
  // used by the other fields.
  for (const char* bad : {R"({"count":0})", R"({"count":0,"totalCount":null})",
                          R"({"count":0.0,"totalCount":0})", R"({"count":"0","totalCount":0})"}) {
    EXPECT_THROW(AddressListModel::fromJson(Json::parse(bad)), MissingValueError) << bad;
  }
}

TEST(AddressModels, AdditionalAddressesAndSettings) {
  // listFromJson skips the null entry and keeps the entry that has only an index, giving two.
  const auto additional = AdditionalAddressesModel::listFromJson(Json::parse(
      R"([{"index":"0","additionalAddress":{"addressKey":"AD2","description":"Hausverwaltung","mobilePhone":"0170"}},)"
      R"(null,{"index":"1"}])"));
  ASSERT_EQ(additional.size(), 2u);
  EXPECT_EQ(additional[0].additionalAddress->description, "Hausverwaltung");
  // A contact name that was not sent stays absent.
  EXPECT_FALSE(additional[0].additionalAddress->contactName);
  EXPECT_EQ(
      toJsonText(additional[0].toJson()),
      R"({"index":"0","additionalAddress":{"addressKey":"AD2","description":"Hausverwaltung","mobilePhone":"0170"}})");

  // An empty settings object keeps the nested model present with its flag absent and writes back
  // as {"additionalAddresses":{}}.
  const auto unset = AddressesSettingsModel::fromJson(Json::parse(R"({"additionalAddresses":{}})"));
  EXPECT_FALSE(unset->additionalAddresses->useAdditionalAddresses);
  EXPECT_EQ(toJsonText(unset->toJson()), R"({"additionalAddresses":{}})");
  // An explicit false is kept and written, distinct from an absent flag.
  const auto off = AddressesSettingsModel::fromJson(
      Json::parse(R"({"additionalAddresses":{"useAdditionalAddresses":false}})"));
  EXPECT_EQ(off->additionalAddresses->useAdditionalAddresses, false);
  EXPECT_EQ(toJsonText(off->toJson()), R"({"additionalAddresses":{"useAdditionalAddresses":false}})");
  // A boolean where the nested object belongs leaves that object absent.
  EXPECT_FALSE(
      AddressesSettingsModel::fromJson(Json::parse(R"({"additionalAddresses":true})"))->additionalAddresses);
}

TEST(AddressModels, EqualityFollowsContentIncludingLists) {
  const AddressModel a = address(kFullAddress);
  const AddressModel b = address(kFullAddress);
  EXPECT_EQ(a, b);
  // Equal models give equal hash codes.
  EXPECT_EQ(a.hashCode(), b.hashCode());
  AddressModel other = b;
  // Changing a field two levels down inside a list makes the copy unequal, so equality compares
  // list contents.
  other.postAddresses[0].postAddress->birthdayDate = "1980-03-01";
  EXPECT_NE(a, other);
  EXPECT_EQ(a.postAddresses[0], b.postAddresses[0]);
  EXPECT_EQ(a.postAddresses[0].hashCode(), b.postAddresses[0].hashCode());
  // A settings object with every member absent hashes to 0.
  EXPECT_EQ(AddressesSettingsModelAdditionalAddresses{}.hashCode(), 0);
}

TEST(AddressModels, TypeNameSwitchKnowsEveryClass) {
  for (const char* name :
       {"AddressListModel", "AddressModel", "PostAddressesModel", "PostAddressesModelPostAddress",
        "DeliveryAddressesModel", "DeliveryAddressesModelDeliveryAddress", "AdditionalAddressesModel",
        "AdditionalAddressesModelAdditionalAddress", "AddressesSettingsModel",
        "AddressesSettingsModelAdditionalAddresses"}) {
    // Every v1 address class, nested ones included, is registered under its class name.
    EXPECT_TRUE(typeRegistry().find(name)) << name;
  }
  // The enum type has no registry entry.
  EXPECT_FALSE(typeRegistry().find("AddressModelAddressTypeEnum"));
  // deserialize by name returns a std::any holding the list model, read by the same rules as
  // fromJson.
  const auto page = std::any_cast<AddressListModel>(
      deserialize(R"({"addresses":[{"key":"a"}],"count":1,"totalCount":1})", "AddressListModel"));
  EXPECT_EQ(page.addresses.at(0).key, "a");
  // The missing total escapes deserialize as MissingValueError itself, without being wrapped.
  EXPECT_THROW(deserialize(R"({"count":1})", "AddressListModel"), MissingValueError);
}

}  // namespace
