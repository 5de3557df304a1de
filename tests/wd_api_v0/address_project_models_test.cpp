// The v0 address and project models: pages and list wrappers, lenient numbers, the v0 list keys.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/api_testing.h"
#include "wd_api_v0/api_client.h"
#include "wd_api_v0/deserialize.h"
#include "wd_api_v0/model/additional_addresses_model.h"
#include "wd_api_v0/model/address_list_model.h"
#include "wd_api_v0/model/address_list_model_v2.h"
#include "wd_api_v0/model/post_address_report_model.h"
#include "wd_api_v0/model/project_list_model.h"
#include "wd_api_v0/model/project_list_model_v2.h"

using foundation::DateTime;
using foundation::Json;
using foundation::ParsedNumber;
using test_support::readModel;
using test_support::writtenJson;
using namespace wd_api_v0;

namespace {

// Entries of the addresses array that are no objects are dropped, so [{A1},7,{A2}] keeps two
// models; count and totalCount must both be present as numbers, and a text "0" counts as missing.
TEST(V0AddressModels, PageKeepsObjectsAndNeedsItsCounts) {
  const auto page = readModel<AddressListModelV2>(
      R"({"addresses":[{"key":"A1"},7,{"key":"A2"}],"count":2,"totalCount":40})");
  ASSERT_EQ(page.addresses.size(), 2u);
  EXPECT_EQ(page.addresses[0].key, "A1");
  EXPECT_EQ(page.addresses[1].key, "A2");
  // An object where the list belongs reads as empty, and writing always emits all three keys, the
  // list as [].
  EXPECT_EQ(writtenJson(readModel<AddressListModelV2>(R"({"addresses":{},"count":0,"totalCount":0})")),
            R"({"addresses":[],"count":0,"totalCount":0})");
  // A missing addresses key also reads as empty, and toString prints members in declaration order
  // with an empty list as [].
  EXPECT_EQ(readModel<AddressListModelV2>(R"({"count":0,"totalCount":3})").toString(),
            "AddressListModelV2[addresses=[], count=0, totalCount=3]");
  for (const char* text : {R"({"addresses":[]})", R"({"addresses":[],"count":0})",
                           R"({"addresses":[],"count":"0","totalCount":0})"}) {
    EXPECT_THROW(AddressListModelV2::fromJson(Json::parse(text)), foundation::MissingValueError) << text;
  }
}

// The lenient member accepts a JSON number or numeric text and reads null or an absent key as no
// value.
TEST(V0AddressModels, DiscountsReadFromNumbersOrNumericText) {
  struct Case {
    const char* json;
    std::optional<ParsedNumber> quickPaymentDiscount;
  };
  const Case cases[] = {{R"({"quickPaymentDiscount":2})", ParsedNumber(2)},
                        {R"({"quickPaymentDiscount":"2.5"})", ParsedNumber(2.5)},
                        {R"({"quickPaymentDiscount":2.5})", ParsedNumber(2.5)},
                        {R"({"quickPaymentDiscount":null})", std::nullopt},
                        {R"({})", std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(readModel<AddressModel>(c.json).quickPaymentDiscount, c.quickPaymentDiscount) << c.json;
  }
  // The text "5" becomes an integer ParsedNumber and is written back as the JSON number 5, while
  // the text "30" for paymentDays is not read.
  const auto whole = readModel<AddressModel>(R"({"discount":"5","quickPaymentDays":14,"paymentDays":"30"})");
  EXPECT_TRUE(whole.discount->isInteger());
  EXPECT_EQ(whole.quickPaymentDays, 14);
  EXPECT_EQ(whole.paymentDays, std::nullopt);  // whole-number members stay strict
  EXPECT_EQ(Json::parse(writtenJson(whole))["discount"], Json(5));

  // Text that is no number, or a boolean, makes the model throw FormatException instead of
  // dropping the member.
  for (const char* json : {R"({"discount":"two"})", R"({"quickPaymentDiscount":true})"}) {
    EXPECT_THROW(AddressModel::fromJson(Json::parse(json)), foundation::FormatException) << json;
  }
  // Through the type switch a discount that is no number fails the whole answer.
  ApiClient client;
  // deserialize turns the nested model's failure into an ApiException with code 500 and a fixed
  // message.
  const auto failure = test_support::raised<ApiException>([&] {
    client.deserialize(R"({"addresses":[{"key":"A","discount":"two"}],"count":1,"totalCount":1})",
                       "AddressListModelV2");
  });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), 500);
  EXPECT_EQ(failure->messageText(), "Exception during deserialization.");
}

// The delivery list is read and written only under "deliveryAddressess"; "deliveryAddresses" is
// ignored, and both lists are written even when empty.
TEST(V0AddressModels, DeliveryListKeyIsSpeltWithDoubleS) {
  const auto bare = readModel<AddressModel>(R"({"key":"A"})");
  EXPECT_TRUE(bare.deliveryAddressess.empty());
  EXPECT_EQ(writtenJson(bare), R"({"key":"A","deliveryAddressess":[],"postAddresses":[]})");

  const auto misspelt = readModel<AddressModel>(
      R"({"deliveryAddresses":[{"street":"Weg 1"}],"postAddresses":[{"street":"Hof"}]})");
  EXPECT_TRUE(misspelt.deliveryAddressess.empty());
  ASSERT_EQ(misspelt.postAddresses.size(), 1u);

  // Entries that are no objects, like "x", are dropped from this list too.
  const auto spelt = readModel<AddressModel>(R"({"deliveryAddressess":[{"street":"Weg 1"},"x"]})");
  ASSERT_EQ(spelt.deliveryAddressess.size(), 1u);
  EXPECT_EQ(spelt.deliveryAddressess[0].street, "Weg 1");
}

// The input lists members in a different order from the output; writing follows declaration order,
// key first and the two lists last.
TEST(V0AddressModels, MembersKeepTheirWireKeysAndOrder) {
  const auto address = readModel<AddressModel>(R"({
      "postAddresses":[{"contactName":"c","birthdayDate":"1.2.1970","email":"e","fax":"f","line1":"L"}],
      "deliveryAddressess":[{"contactName":"c","email":"e","privatePhone":"pp","fax":"f"}],
      "lastChangeDate":"2024-05-02T10:15:00Z","taxID":"DE1","IBAN":"DE00","recordType":"K","date":0,
      "key":"A1"})");
  // lastChangeDate keeps its time on reading but is written as a date only, and date 0 reads as
  // the epoch, written 1970-01-01.
  EXPECT_EQ(address.lastChangeDate, DateTime::utc(2024, 5, 2, 10, 15));
  EXPECT_EQ(address.postAddresses[0].addressLine1, std::nullopt);  // "line1" is no v0 key
  EXPECT_EQ(address.postAddresses[0].birthdayDate, "1.2.1970");
  EXPECT_EQ(writtenJson(address),
            R"({"key":"A1","date":"1970-01-01","recordType":"K","IBAN":"DE00","taxID":"DE1",)"
            R"("lastChangeDate":"2024-05-02",)"
            R"("deliveryAddressess":[{"fax":"f","privatePhone":"pp","email":"e","contactName":"c"}],)"
            R"("postAddresses":[{"fax":"f","email":"e","birthdayDate":"1.2.1970","contactName":"c"}]})");
  // toString starts with key and date and names the account fields IBAN and taxID as they are; a
  // sub-address prints an absent text as null.
  const std::string text = address.toString();
  EXPECT_EQ(text.rfind("AddressModel[key=A1, date=", 0), 0u) << text;
  EXPECT_NE(text.find(", IBAN=DE00, "), std::string::npos) << text;
  EXPECT_NE(text.find(", taxID=DE1, "), std::string::npos) << text;
  EXPECT_EQ(address.postAddresses[0].toString().rfind("PostAddressesModel[title=null, addressLine1=null", 0),
            0u);

  // Lists compare by content: two reads of one text are equal and hash alike.
  const auto again = readModel<AddressModel>(writtenJson(address));
  EXPECT_EQ(again, readModel<AddressModel>(writtenJson(address)));
  EXPECT_EQ(again.hashCode(), readModel<AddressModel>(writtenJson(address)).hashCode());
}

// Each entry wraps an address as value.address; "x" is dropped, while {} and a value that is no
// object keep their slot with an empty value, so four entries give three.
TEST(V0AddressModels, UnpagedListNestsThreeDeep) {
  const auto list =
      readModel<AddressListModel>(R"({"list":[{"value":{"address":{"key":"A1"}}},"x",{},{"value":5}]})");
  ASSERT_EQ(list.list.size(), 3u);
  EXPECT_EQ(list.list[0].value->address->key, "A1");
  EXPECT_FALSE(list.list[1].value);
  EXPECT_FALSE(list.list[2].value);
  // Empty wrappers are written as {}, and a null list is written as [].
  EXPECT_EQ(
      writtenJson(list),
      R"({"list":[{"value":{"address":{"key":"A1","deliveryAddressess":[],"postAddresses":[]}}},{},{}]})");
  EXPECT_EQ(writtenJson(readModel<AddressListModel>(R"({"list":null})")), R"({"list":[]})");
}

// meetingStatus, meetingDate and meetingTime stay text exactly as given, while productKind ends up
// absent and is left out of the written form.
TEST(V0AddressModels, ReportModelsCarryTheirTextsUnparsed) {
  const auto report = readModel<PostAddressReportModel>(
      R"({"meetingStatus":"19","productKind":"1","priority":2,"meetingDate":"24.12.2024","meetingTime":"09:30",)"
      R"("meetingDuration":45,"infotext":"i"})");
  EXPECT_EQ(report.productKind, std::nullopt);
  EXPECT_EQ(writtenJson(report),
            R"({"meetingStatus":"19","priority":2,"meetingDate":"24.12.2024","meetingTime":"09:30",)"
            R"("meetingDuration":45,"infotext":"i"})");
}

// Both types read all twelve keys and write them back in the same order, so the output text
// matches the input.
TEST(V0AddressModels, BothAdditionalAddressModelsWriteAlike) {
  const char* json =
      R"({"description":"Rechnung","name":"K7","contactName":"c","line1":"l1","line2":"l2","line3":"l3",)"
      R"("street":"s","zipCodeAndCity":"z","phone":"p","fax":"f","email":"e","mobilePhone":"m"})";
  EXPECT_EQ(writtenJson(readModel<AdditionalAddressesModel>(json)), json);
  EXPECT_EQ(writtenJson(readModel<ProjectModelAdditionalAddresses>(json)), json);
}

TEST(V0ProjectModels, PagesAndTheirCounts) {
  const char* empty = R"({"projects":[],"count":0,"totalCount":0})";
  // A missing projects array equals an empty one and is written as [].
  EXPECT_EQ(readModel<ProjectListModelV2>(empty),
            readModel<ProjectListModelV2>(R"({"count":0,"totalCount":0})"));
  EXPECT_EQ(writtenJson(readModel<ProjectListModelV2>(R"({"count":0,"totalCount":0})")), empty);

  // Only objects are kept: the string, null and the number are dropped, leaving P1 and P2 in
  // order.
  const auto page = readModel<ProjectListModelV2>(
      R"({"projects":["P0",{"key":"P1"},null,5,{"key":"P2"}],"count":2,"totalCount":2})");
  ASSERT_EQ(page.projects.size(), 2u);
  EXPECT_EQ(page.projects[0].key, "P1");
  EXPECT_EQ(page.projects[1].key, "P2");

  // As with the address page, a missing count or a count given as text throws MissingValueError.
  for (const char* text :
       {R"({"projects":[],"totalCount":0})", R"({"projects":[],"count":"0","totalCount":0})"}) {
    EXPECT_THROW(ProjectListModelV2::fromJson(Json::parse(text)), foundation::MissingValueError) << text;
  }

  // A value object without a project keeps its entry with an empty project.
  const auto wrapped =
      readModel<ProjectListModel>(R"({"list":[{"value":{"project":{"key":"P1"}}},{"value":{}}]})");
  ASSERT_EQ(wrapped.list.size(), 2u);
  EXPECT_EQ(wrapped.list[0].value->project->key, "P1");
  EXPECT_FALSE(wrapped.list[1].value->project);
}

// Numeric text is read into ParsedNumber and written back as a JSON number; startDate is written
// without its time, the null note is left out and additionalAddresses is always written.
TEST(V0ProjectModels, EvaluationNumbersReadFromText) {
  const auto project = readModel<ProjectModel>(
      R"({"key":"P1","totalTimeOffered":"12.5","laborCostOffered":3,"totalCostDelivered":"7",)"
      R"("startDate":"2024-03-01T00:00:00Z","note":null})");
  EXPECT_EQ(project.totalTimeOffered, ParsedNumber(12.5));
  EXPECT_EQ(project.laborCostOffered, ParsedNumber(3));
  EXPECT_EQ(project.totalCostDelivered, ParsedNumber(7));
  EXPECT_TRUE(project.additionalAddresses.empty());
  EXPECT_EQ(writtenJson(project),
            R"({"key":"P1","startDate":"2024-03-01","totalTimeOffered":12.5,"laborCostOffered":3,)"
            R"("totalCostDelivered":7,"additionalAddresses":[]})");
  // Non-numeric text in equipmentCostOffered fails the whole model with FormatException.
  EXPECT_THROW(ProjectModel::fromJson(Json::parse(R"({"equipmentCostOffered":"abc"})")),
               foundation::FormatException);
}

// Every model name must be found in the TypeSwitch registry; the client then decodes one page by
// its name and hands it back inside std::any.
TEST(V0AddressProjectModels, EveryNameIsRegistered) {
  for (const char* name :
       {"AddressListModelV2", "AddressListModel", "AddressListModelList", "AddressListModelValue",
        "AddressModel", "PostAddressesModel", "DeliveryAddressesModel", "AdditionalAddressesModel",
        "AddressForReportModel", "PostAddressReportModel", "ProjectListModel", "ProjectListModelList",
        "ProjectListModelV2", "ProjectListModelValue", "ProjectModel", "ProjectModelAdditionalAddresses"}) {
    EXPECT_TRUE(TypeSwitch::registry().find(name)) << name;
  }
  ApiClient client;
  const auto page = std::any_cast<ProjectListModelV2>(
      client.deserialize(R"({"projects":[{"key":"P1"}],"count":1,"totalCount":1})", "ProjectListModelV2"));
  EXPECT_EQ(page.projects.at(0).key, "P1");
}

}  // namespace
