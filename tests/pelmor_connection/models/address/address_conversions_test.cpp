// App address records, and v1 and v0 address answers converted into them.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "pelmor_connection/models/address/model/address_counted_list_model_v0_extensions.h"
#include "pelmor_connection/models/address/model/address_counted_list_model_v1_extensions.h"
#include "pelmor_connection/models/address/model/address_model_v0_extensions.h"
#include "pelmor_connection/models/address/model/address_model_v1_extensions.h"
#include "pelmor_connection/models/commons/additional_address/additional_address_model_indexed_v1_extensions.h"

using foundation::DateTime;
using foundation::Json;
using namespace pelmor_connection;

namespace {

// Parses the JSON text and hands it to the model's fromJson; an empty result throws, so a payload
// that fails to decode fails the test with an exception instead of being dereferenced.
template <class M>
M decoded(const char* json) {
  auto model = M::fromJson(Json::parse(json));
  if (!model) throw std::runtime_error("no model");
  return *model;
}

// A v1 address answer that fills every member: two post-address entries (one full, one with only
// line1), one delivery entry, and the IBAN under its upper-case wire key. It is shared by the
// conversion test and the JSON test.
const char* kV1Address = R"({
    "key": "K100", "addressType": "supplier",
    "postAddresses": [
      {"index": "first", "postAddress": {"contactName": "c1", "title": "Frau", "line1": "Anna", "line2": "Muster",
        "line3": "Einkauf", "street": "Weg 1", "zipCodeAndCity": "50667 Köln", "countryName": "Deutschland",
        "countryCode": "DE", "phone": "p", "fax": "f", "mobilePhone": "m", "privatePhone": "pp", "email": "e",
        "privateEmail": "pe", "webpage": "w", "birthdayDate": "1970-02-01"}},
      {"index": "second", "postAddress": {"line1": "Bert"}}],
    "deliveryAddresses": [{"index": "0", "deliveryAddress": {"contactName": "d", "line3": "Lager", "webpage": "dw"}}],
    "taxId": "DE123", "note": "n", "IBAN": "DE00", "clientNumber": "C7", "infoForDocument": "i",
    "paymentDays": 30, "discount": 5, "quickPaymentDiscount": 2.5, "quickPaymentDays": 14,
    "lastChangeDateTime": "2022-06-22T12:38:18Z"})";

// Converting the full v1 answer must give the record built below, field for field, with each wire
// member under its app name (for example "IBAN" becomes iban).
TEST(AddressV1ConversionTest, CopiesEveryFieldUnderItsAppName) {
  // The wire discount 5 arrives as the real 5.0, and "2022-06-22T12:38:18Z" arrives as
  // DateTime::utc(2022, 6, 22, 12, 38, 18).
  const AddressModel expected({
      .key = "K100",
      .addressType = AddressType::supplier,
      .postAddresses =
          std::vector{AddressModelPostAddressIndexed({.index = "first",
                                                      .postAddress = AddressModelPostAddress({
                                                          .contactName = "c1",
                                                          .title = "Frau",
                                                          .line1 = "Anna",
                                                          .line2 = "Muster",
                                                          .line3 = "Einkauf",
                                                          .street = "Weg 1",
                                                          .zipCodeAndCity = "50667 Köln",
                                                          .countryName = "Deutschland",
                                                          .countryCode = "DE",
                                                          .phone = "p",
                                                          .fax = "f",
                                                          .mobilePhone = "m",
                                                          .privatePhone = "pp",
                                                          .email = "e",
                                                          .privateEmail = "pe",
                                                          .webpage = "w",
                                                          .birthdayDate = "1970-02-01",
                                                      })}),
                      AddressModelPostAddressIndexed(
                          {.index = "second", .postAddress = AddressModelPostAddress({.line1 = "Bert"})})},
      .deliveryAddresses = std::vector{AddressModelDeliveryAddressIndexed(
          {.index = "0",
           .deliveryAddress =
               AddressModelDeliveryAddress({.contactName = "d", .line3 = "Lager", .webpage = "dw"})})},
      .taxId = "DE123",
      .note = "n",
      .iban = "DE00",
      .clientNumber = "C7",
      .infoForDocument = "i",
      .paymentDays = 30,
      .discount = 5.0,
      .quickPaymentDiscount = 2.5,
      .quickPaymentDays = 14,
      .lastChangeDateTime = DateTime::utc(2022, 6, 22, 12, 38, 18),
  });
  const AddressModel address = ExtendedApiV1Model::toAppModel(decoded<wd_api_v1::AddressModel>(kV1Address));
  EXPECT_EQ(address, expected);
  // Equal records must also give equal hash codes, so both are checked.
  EXPECT_EQ(address.hashCode(), expected.hashCode());
}

TEST(AddressV1ConversionTest, MissingTypeAndEntriesWithoutAddress) {
  // A default-built v1 model has no type and no entries, and converts to an unset type and two
  // empty lists rather than to null lists.
  const AddressModel bare = ExtendedApiV1Model::toAppModel(wd_api_v1::AddressModel{});
  EXPECT_EQ(bare.addressType(), std::nullopt);
  EXPECT_TRUE(bare.postAddresses().empty());
  EXPECT_TRUE(bare.deliveryAddresses().empty());
  // "partner" is not a v1 address type, yet decoding still succeeds (decoded would throw
  // otherwise) and only leaves the type unset.
  EXPECT_EQ(decoded<wd_api_v1::AddressModel>(R"({"addressType":"partner"})").addressType, std::nullopt);

  // An entry with an index but no address converts to an empty post address, not to a missing one,
  // and the index is copied.
  const auto person = ParsePostAddressesToAppModel::toAppModel(wd_api_v1::PostAddressesModel{.index = "3"});
  EXPECT_EQ(person.index(), "3");
  EXPECT_EQ(person.postAddress(), AddressModelPostAddress({}));
  const auto place = ParseAddressesModelToAppModel::toAppModel(wd_api_v1::DeliveryAddressesModel{});
  EXPECT_EQ(place.index(), std::nullopt);
  EXPECT_EQ(place.deliveryAddress(), AddressModelDeliveryAddress({}));

  // Walks every v1 type value: each converted app type must write back the same wire text, so the
  // two enums must match name for name.
  for (const auto type : foundation::model::enumValues<wd_api_v1::AddressModelAddressTypeEnum>()) {
    const auto converted = ExtendedApiV1Model::toAppModel(wd_api_v1::AddressModel{.addressType = type});
    ASSERT_TRUE(converted.addressType());
    EXPECT_EQ(AddressTypeConverter::getString(*converted.addressType()), foundation::model::wireValue(type));
  }
}

// The v0 answer uses other member names: recordType "K" gives customer, taxID, infoForBooking and
// lastChangeDate map to taxId, infoForDocument and lastChangeDateTime, and "deliveryAddressess"
// with addressLine1..3 maps to the delivery list and line1..3. The quick payment discount comes as
// the text "2.5".
TEST(AddressV0ConversionTest, MapsRenamedMembersAndDescriptionLines) {
  const AddressModel address = ExtendedApiV0Model::toAppModel(decoded<wd_api_v0::AddressModel>(R"({
      "key": "K100", "date": "2020-01-01", "clientNumber": "C7", "recordType": "K", "IBAN": "DE00", "note": "n",
      "infoForBooking": "i", "quickPaymentDays": 14, "quickPaymentDiscount": "2.5", "discount": 5,
      "paymentDays": 30, "taxID": "DE123", "lastChangeDate": "2022-06-22T00:00:00Z",
      "deliveryAddressess": [{"title": "t", "addressLine1": "d1", "addressLine2": "d2", "addressLine3": "d3",
        "street": "s", "zipCodeAndCity": "z", "countryCode": "DE", "countryName": "D", "phone": "p", "fax": "f",
        "mobilePhone": "m", "privatePhone": "pp", "email": "e", "privateEmail": "pe", "webpage": "w",
        "contactName": "c"}],
      "postAddresses": [{"addressLine1": "Anna", "line2": "ignored", "birthdayDate": "1.2.1970"},
                        {"addressLine1": "Bert", "addressLine3": "Einkauf"}]})"));
  EXPECT_EQ(address.key(), "K100");
  EXPECT_EQ(address.addressType(), AddressType::customer);
  EXPECT_EQ(address.taxId(), "DE123");
  EXPECT_EQ(address.iban(), "DE00");
  EXPECT_EQ(address.clientNumber(), "C7");
  EXPECT_EQ(address.infoForDocument(), "i");
  EXPECT_EQ(address.paymentDays(), 30);
  EXPECT_EQ(address.quickPaymentDays(), 14);
  EXPECT_EQ(address.discount(), 5.0);
  EXPECT_EQ(address.quickPaymentDiscount(), 2.5);
  // The v0 change date carries no time of day, so it converts to midnight UTC.
  EXPECT_EQ(address.lastChangeDateTime(), DateTime::utc(2022, 6, 22));
  // v0 entries carry no index, so it stays unset. "line2" is not a v0 member, so Anna's line2
  // stays empty. The birthday keeps its text "1.2.1970" unchanged.
  EXPECT_EQ(address.postAddresses(),
            (std::vector{AddressModelPostAddressIndexed({.postAddress = AddressModelPostAddress(
                                                             {.line1 = "Anna", .birthdayDate = "1.2.1970"})}),
                         AddressModelPostAddressIndexed({.postAddress = AddressModelPostAddress(
                                                             {.line1 = "Bert", .line3 = "Einkauf"})})}));
  // Every member of the v0 delivery entry lands in the same-named app member, with addressLine1..3
  // going to line1..3.
  EXPECT_EQ(address.deliveryAddresses(), std::vector{AddressModelDeliveryAddressIndexed({
                                             .deliveryAddress = AddressModelDeliveryAddress({
                                                 .contactName = "c",
                                                 .title = "t",
                                                 .line1 = "d1",
                                                 .line2 = "d2",
                                                 .line3 = "d3",
                                                 .street = "s",
                                                 .zipCodeAndCity = "z",
                                                 .countryName = "D",
                                                 .countryCode = "DE",
                                                 .phone = "p",
                                                 .fax = "f",
                                                 .mobilePhone = "m",
                                                 .privatePhone = "pp",
                                                 .email = "e",
                                                 .privateEmail = "pe",
                                                 .webpage = "w",
                                             }),
                                         })});
  // A whole discount is written as a real.
  EXPECT_EQ(foundation::toJsonText(address.toJson()["discount"]), "5.0");
}

TEST(AddressV0ConversionTest, RecordTypeCodesAndNames) {
  // Accepted codes and names, then inputs that must give no type: lower-case "k", an unknown "X",
  // a number instead of text, and a missing key. None of these makes decoding fail.
  const std::pair<const char*, std::optional<AddressType>> cases[] = {
      {R"({"recordType":"K"})", AddressType::customer},
      {R"({"recordType":"customer"})", AddressType::customer},
      {R"({"recordType":"L"})", AddressType::supplier},
      {R"({"recordType":"T"})", AddressType::employee},
      {R"({"recordType":"S"})", AddressType::other},
      {R"({"recordType":"k"})", std::nullopt},
      {R"({"recordType":"X"})", std::nullopt},
      {R"({"recordType":5})", std::nullopt},
      {R"({})", std::nullopt}};
  for (const auto& [json, type] : cases) {
    EXPECT_EQ(ExtendedApiV0Model::toAppModel(decoded<wd_api_v0::AddressModel>(json)).addressType(), type)
        << json;
  }
  // With nothing set, both discounts stay unset rather than defaulting to zero, and the delivery
  // list is empty.
  const AddressModel bare = ExtendedApiV0Model::toAppModel(wd_api_v0::AddressModel{});
  EXPECT_EQ(bare.discount(), std::nullopt);
  EXPECT_EQ(bare.quickPaymentDiscount(), std::nullopt);
  EXPECT_TRUE(bare.deliveryAddresses().empty());
}

TEST(AddressCountedListConversionTest, CopiesCountsAndConvertsInOrder) {
  // count and totalCount are copied as sent, even though totalCount (40) exceeds the two entries
  // on the page.
  const auto v1Page = decoded<wd_api_v1::AddressListModel>(
      R"({"addresses":[{"key":"1","addressType":"other"},{"key":"2"}],"count":2,"totalCount":40})");
  const AddressCountedListModel fromV1 = ExtendedAddressListModelV1::toAppModel(v1Page);
  EXPECT_EQ(fromV1.count(), 2);
  EXPECT_EQ(fromV1.totalCount(), 40);
  ASSERT_EQ(fromV1.addresses().size(), 2u);
  EXPECT_EQ(fromV1.addresses()[0].addressType(), AddressType::other);
  EXPECT_EQ(fromV1.addresses()[1].key(), "2");
  // getAppAddressesList must give the same converted list, in the same order, as the full page
  // conversion.
  EXPECT_EQ(ExtendedAddressListModelV1::getAppAddressesList(v1Page), fromV1.addresses());

  const auto v0Page = decoded<wd_api_v0::AddressListModelV2>(
      R"({"addresses":[{"key":"a","recordType":"T"},{"key":"b"}],"count":2,"totalCount":9})");
  const AddressCountedListModel fromV0 = ExtendedAddressListModelV0::toAppModel(v0Page);
  EXPECT_EQ(fromV0.count(), 2);
  EXPECT_EQ(fromV0.totalCount(), 9);
  ASSERT_EQ(fromV0.addresses().size(), 2u);
  EXPECT_EQ(fromV0.addresses()[0].addressType(), AddressType::employee);
  EXPECT_EQ(fromV0.addresses()[1].key(), "b");
  EXPECT_EQ(ExtendedAddressListModelV0::getAppAddressesList(v0Page), fromV0.addresses());

  // A page without an "addresses" member converts to an empty list, and the list is written back
  // as [] rather than null.
  const AddressCountedListModel empty = ExtendedAddressListModelV0::toAppModel(
      decoded<wd_api_v0::AddressListModelV2>(R"({"count":0,"totalCount":0})"));
  EXPECT_TRUE(empty.addresses().empty());
  EXPECT_EQ(empty.count(), 0);
  EXPECT_EQ(empty.totalCount(), 0);
  EXPECT_EQ(foundation::toJsonText(empty.toJson()), R"({"addresses":[],"count":0,"totalCount":0})");
}

TEST(AddressModelTest, JsonWritesEveryKeyUnderItsAppName) {
  // With only the lists set, toJson still writes all fourteen keys in a fixed order, with null for
  // each unset value.
  const AddressModel bare({.postAddresses = std::vector<AddressModelPostAddressIndexed>{},
                           .deliveryAddresses = std::vector<AddressModelDeliveryAddressIndexed>{}});
  EXPECT_EQ(
      foundation::toJsonText(bare.toJson()),
      R"({"key":null,"addressType":null,"postAddresses":[],"deliveryAddresses":[],"taxId":null,)"
      R"("note":null,"iban":null,"clientNumber":null,"infoForDocument":null,"paymentDays":null,)"
      R"("discount":null,"quickPaymentDiscount":null,"quickPaymentDays":null,"lastChangeDateTime":null})");

  const AddressModel address = ExtendedApiV1Model::toAppModel(decoded<wd_api_v1::AddressModel>(kV1Address));
  // The record's JSON text is parsed back so that single members can be compared.
  const Json json = Json::parse(foundation::toJsonText(address.toJson()));
  EXPECT_EQ(json["iban"], "DE00");
  EXPECT_FALSE(json.contains("IBAN"));
  EXPECT_EQ(json["addressType"], "supplier");
  // The change time is written with milliseconds, so "12:38:18Z" comes back as "12:38:18.000Z".
  EXPECT_EQ(json["lastChangeDateTime"], "2022-06-22T12:38:18.000Z");
  // A nested post address writes all its members, including the unset ones as null.
  EXPECT_EQ(json["postAddresses"][1],
            Json::parse(R"({"index":"second","postAddress":{"contactName":null,)"
                        R"("title":null,"line1":"Bert","line2":null,"line3":null,)"
                        R"("street":null,"zipCodeAndCity":null,"countryName":null,)"
                        R"("countryCode":null,"phone":null,"fax":null,)"
                        R"("mobilePhone":null,"privatePhone":null,"email":null,)"
                        R"("privateEmail":null,"webpage":null,"birthdayDate":null}})"));

  const std::string text = address.toString();
  // rfind with start position 0 only matches at the start, so this checks that the text begins
  // with the given prefix. Types print as AddressType.supplier, and the time prints with a space
  // in place of the T.
  EXPECT_EQ(text.rfind("AddressModel(key: K100, addressType: AddressType.supplier, postAddresses: "
                       "[AddressModelPostAddressIndexed(index: first, postAddress: AddressModelPostAddress(",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find(", iban: DE00, "), std::string::npos) << text;
  EXPECT_NE(text.find(", discount: 5.0, "), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with(", quickPaymentDays: 14, lastChangeDateTime: 2022-06-22 12:38:18.000Z)"))
      << text;

  // Equal answers give equal records; another order of entries does not.
  EXPECT_EQ(address, ExtendedApiV1Model::toAppModel(decoded<wd_api_v1::AddressModel>(kV1Address)));
  // Swapping the two post entries must make the records unequal, so list comparison depends on
  // entry order.
  auto reversed = decoded<wd_api_v1::AddressModel>(kV1Address);
  std::swap(reversed.postAddresses[0], reversed.postAddresses[1]);
  EXPECT_FALSE(address == ExtendedApiV1Model::toAppModel(reversed));
}

TEST(AdditionalAddressV1ConversionTest, KeyComesFromAddressKey) {
  // In v1 the additional address carries its key as "addressKey", and the app model stores it as
  // key.
  const auto entry = ExtendedApiV1AdditionalAddressesModel::toAppModel(
      decoded<wd_api_v1::AdditionalAddressesModel>(R"({"index":"1","additionalAddress":{
          "addressKey":"K7","description":"Rechnung","contactName":"c","line1":"l1","line2":"l2","line3":"l3",
          "street":"s","zipCodeAndCity":"z","phone":"p","fax":"f","email":"e","mobilePhone":"m"}})"));
  EXPECT_EQ(entry.index(), "1");
  EXPECT_EQ(entry.additionalAddress(), AdditionalAddressModel({.description = "Rechnung",
                                                               .key = "K7",
                                                               .contactName = "c",
                                                               .line1 = "l1",
                                                               .line2 = "l2",
                                                               .line3 = "l3",
                                                               .street = "s",
                                                               .zipCodeAndCity = "z",
                                                               .phone = "p",
                                                               .fax = "f",
                                                               .email = "e",
                                                               .mobilePhone = "m"}));
  // The app JSON uses key in place of addressKey and writes the members in this fixed order.
  EXPECT_EQ(
      foundation::toJsonText(entry.additionalAddress().toJson()),
      R"({"description":"Rechnung","key":"K7","contactName":"c","line1":"l1","line2":"l2","line3":"l3",)"
      R"("street":"s","zipCodeAndCity":"z","phone":"p","fax":"f","email":"e","mobilePhone":"m"})");

  // A default-built entry converts to an unset index and an empty additional address.
  const auto bare = ExtendedApiV1AdditionalAddressesModel::toAppModel(wd_api_v1::AdditionalAddressesModel{});
  EXPECT_EQ(bare.index(), std::nullopt);
  EXPECT_EQ(bare.additionalAddress(), AdditionalAddressModel({}));
}

}  // namespace
