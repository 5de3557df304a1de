// The v0 firm, employee, token, credential, error and server models.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/api_testing.h"
#include "wd_api_v0/api_client.h"
#include "wd_api_v0/deserialize.h"
#include "wd_api_v0/model/credentials_model.h"
#include "wd_api_v0/model/employees_model_v2.h"
#include "wd_api_v0/model/firm_model.h"
#include "wd_api_v0/model/keys_model.h"
#include "wd_api_v0/model/pelmor_version_model.h"
#include "wd_api_v0/model/refresh_token_model.h"
#include "wd_api_v0/model/server_info_model.h"
#include "wd_api_v0/model/tokens_model.h"

using foundation::Json;
using foundation::ParsedNumber;
using test_support::readModel;
using test_support::writtenJson;
using namespace wd_api_v0;

namespace {

// Builds a TokensModel text holding the four members the model requires (accessToken, tokenType,
// expiresIn 3600 and refreshToken) and splices extra in before the closing brace. extra must
// therefore begin with a comma, as in tokens(R"(,"status":"x")"), and tokens("") gives the
// smallest object that reads without error.
std::string tokens(const std::string& extra) {
  return R"({"accessToken":"A","tokenType":"bearer","expiresIn":3600,"refreshToken":"R")" + extra + "}";
}

// Entries of list that are not objects, like "x", are dropped and the rest keep their order, so
// four entries become three. The empty object stays as an element with no value and is written
// back as {}. A missing list reads as empty and is still written as "list":[].
TEST(V0FirmModels, KeysKeepTheServersOrderAndDropNonObjects) {
  const auto keys = readModel<KeysModel>(R"({"list":[{"value":"A"},"x",{"value":"B"},{}]})");
  ASSERT_EQ(keys.list.size(), 3u);
  EXPECT_EQ(keys.list[0].value, "A");
  EXPECT_EQ(keys.list[1].value, "B");
  EXPECT_FALSE(keys.list[2].value);
  EXPECT_EQ(writtenJson(keys), R"({"list":[{"value":"A"},{"value":"B"},{}]})");
  EXPECT_EQ(writtenJson(readModel<KeysModel>("{}")), R"({"list":[]})");
}

// An absent firmDataReadyToUse stays unset, is left out of the written JSON and shows as null in
// toString. An explicit false is kept as a set false, which differs from unset.
TEST(V0FirmModels, FirmFlagHasNoDefaultHere) {
  const auto firm = readModel<FirmModel>(R"({"firmName":"Alpha","firmLogo":"iVBO"})");
  EXPECT_FALSE(firm.firmDataReadyToUse);
  EXPECT_EQ(writtenJson(firm), R"({"firmName":"Alpha","firmLogo":"iVBO"})");
  EXPECT_EQ(firm.toString(), "FirmModel[firmName=Alpha, firmDataReadyToUse=null, firmLogo=iVBO]");
  EXPECT_EQ(readModel<FirmModel>(R"({"firmDataReadyToUse":false})").firmDataReadyToUse, false);
  // A mistyped member reads as absent.
  EXPECT_FALSE(readModel<FirmModel>(R"({"firmDataReadyToUse":"true"})").firmDataReadyToUse);
}

// expiresIn is held as a ParsedNumber and written in the form it was read: 3599.5 survives a round
// trip, 3600 reads as an integer and is written without a fraction, and 60.0 is written back as
// 60.0. Unlike a lenient document number, a string, boolean, object or array here throws
// TypeError. Absence or null throws MissingValueError, and so does a missing required string such
// as accessToken.
TEST(V0TokenModels, ExpiresInIsAnyJsonNumberHeldUnchanged) {
  const auto fractional =
      readModel<TokensModel>(R"({"accessToken":"A","tokenType":"t","expiresIn":3599.5,"refreshToken":"R"})");
  EXPECT_EQ(fractional.expiresIn, ParsedNumber(3599.5));
  EXPECT_EQ(Json::parse(writtenJson(fractional))["expiresIn"], Json(3599.5));
  const auto whole = readModel<TokensModel>(tokens(""));
  EXPECT_EQ(whole.expiresIn.asInteger(), 3600);
  EXPECT_EQ(writtenJson(whole),
            R"({"accessToken":"A","tokenType":"bearer","expiresIn":3600,"refreshToken":"R"})");
  EXPECT_EQ(writtenJson(readModel<TokensModel>(
                R"({"accessToken":"A","tokenType":"t","expiresIn":60.0,"refreshToken":"R"})")),
            R"({"accessToken":"A","tokenType":"t","expiresIn":60.0,"refreshToken":"R"})");

  for (const char* value : {R"("3600")", "true", "{}", "[]"}) {
    const std::string text =
        std::string(R"({"accessToken":"A","tokenType":"t","expiresIn":)") + value + R"(,"refreshToken":"R"})";
    EXPECT_THROW(TokensModel::fromJson(Json::parse(text)), foundation::TypeError) << value;
  }
  for (const char* text : {R"({"accessToken":"A","tokenType":"t","refreshToken":"R"})",
                           R"({"accessToken":"A","tokenType":"t","expiresIn":null,"refreshToken":"R"})",
                           R"({"tokenType":"t","expiresIn":1,"refreshToken":"R"})"}) {
    EXPECT_THROW(TokensModel::fromJson(Json::parse(text)), foundation::MissingValueError) << text;
  }
}

// deserialize picks the model by its name and returns std::any. The TypeError thrown by
// TokensModel::fromJson reaches the caller as that same type, and a valid text yields a
// TokensModel that any_cast recovers.
TEST(V0TokenModels, TheSwitchPassesTheTypeFailureOn) {
  ApiClient client;
  const std::string text = R"({"accessToken":"A","tokenType":"t","expiresIn":"3600","refreshToken":"R"})";
  EXPECT_THROW(client.deserialize(text, "TokensModel"), foundation::TypeError);
  EXPECT_EQ(std::any_cast<TokensModel>(client.deserialize(tokens(""), "TokensModel")).expiresIn,
            ParsedNumber(3600));
}

// status matches only the exact lower-case "device_registered". Upper case, unknown text, a number
// or null all leave it unset without throwing. RefreshTokenModel drops an unknown status in the
// same way.
TEST(V0TokenModels, StatusScopesAndTheNestedSettingsFlag) {
  EXPECT_EQ(readModel<TokensModel>(tokens(R"(,"status":"device_registered")")).status,
            TokensModelStatusEnum::device_registered);
  for (const char* status : {R"("DEVICE_REGISTERED")", R"("other")", "1", "null"}) {
    EXPECT_FALSE(readModel<TokensModel>(tokens(std::string(R"(,"status":)") + status)).status) << status;
  }
  EXPECT_FALSE(readModel<RefreshTokenModel>(R"({"tokenType":"t","refreshToken":"R","status":"x"})").status);

  // Each entry of scopes.list also needs its authorized flag. An entry that has only value throws
  // MissingValueError, even though scopes itself is optional.
  const auto scoped = readModel<TokensModel>(
      tokens(R"(,"scopes":{"list":[{"value":"api:documents:read","authorized":true}]})"));
  EXPECT_EQ(scoped.scopes->list.at(0).value, "api:documents:read");
  EXPECT_THROW(TokensModel::fromJson(Json::parse(tokens(R"(,"scopes":{"list":[{"value":"v"}]})"))),
               foundation::MissingValueError);

  // settings nests four levels deep, and activated is required inside additional, so an empty
  // additional throws. An address with no additional only leaves that member unset. The written
  // settings reproduce the nested object exactly.
  const std::string settings = R"(,"settings":{"firm":{"address":{"additional":{"activated":true}}}})";
  const auto configured = readModel<TokensModel>(tokens(settings));
  EXPECT_EQ(configured.settings->firm->address->additional->activated, true);
  EXPECT_EQ(Json::parse(writtenJson(configured))["settings"],
            Json::parse(R"({"firm":{"address":{"additional":{"activated":true}}}})"));
  EXPECT_THROW(
      TokensModel::fromJson(Json::parse(tokens(R"(,"settings":{"firm":{"address":{"additional":{}}}})"))),
      foundation::MissingValueError);
  EXPECT_FALSE(readModel<TokensModel>(tokens(R"(,"settings":{"firm":{"address":{}}})"))
                   .settings->firm->address->additional);
}

// toString shows accessToken and refreshToken as *** and absent optionals as null.
// CredentialsModel hides pass only in its text form: writtenJson still carries the value.
TEST(V0TokenModels, TextFormsHideSecrets) {
  const auto set = readModel<TokensModel>(tokens(R"(,"status":"device_registered")"));
  EXPECT_EQ(set.toString(),
            "TokensModel[accessToken=***, tokenType=bearer, expiresIn=3600, refreshToken=***, "
            "status=device_registered, scopes=null, settings=null]");
  const CredentialsModel credentials{.license = "L-1", .user = "anna", .pass = "geheim"};
  EXPECT_EQ(credentials.toString(), "CredentialsModel[license=L-1, user=anna, pass=***]");
  EXPECT_EQ(writtenJson(credentials), R"({"license":"L-1","user":"anna","pass":"geheim"})");
}

// supportedApis defaults to empty and is always written. Reading a text that lacks pelmorVersion
// and gives apiUrl as null throws MissingValueError.
TEST(V0ServerModels, RequiredMembersAndAlwaysWrittenLists) {
  const auto info = readModel<ServerInfoModel>(R"({"pelmorVersion":"2024.1"})");
  EXPECT_TRUE(info.supportedApis.empty());
  EXPECT_EQ(writtenJson(info), R"({"pelmorVersion":"2024.1","supportedApis":[]})");
  EXPECT_THROW(ServerInfoModel::fromJson(Json::parse(R"({"supportedApis":[{"apiUrl":null}]})")),
               foundation::MissingValueError);

  // buildVersion must be an integer. An absent value and the string "3" both throw
  // MissingValueError, not the TypeError that expiresIn gives.
  const auto version = readModel<PelmorVersionModel>(
      R"({"version":"2024.1.7","majorVersion":2024,"minorVersion":1,"buildVersion":7})");
  EXPECT_EQ(version.buildVersion, 7);
  for (const char* text : {R"({"version":"v","majorVersion":1,"minorVersion":2})",
                           R"({"version":"v","majorVersion":1,"minorVersion":2,"buildVersion":"3"})"}) {
    EXPECT_THROW(PelmorVersionModel::fromJson(Json::parse(text)), foundation::MissingValueError) << text;
  }

  // The non-object 7 is dropped from employees, leaving one entry. A text with count but no
  // totalCount throws, so totalCount is required.
  const auto employees =
      readModel<EmployeesModelV2>(R"({"employees":[{"key":"E1"},7],"count":1,"totalCount":4})");
  EXPECT_EQ(employees.employees.size(), 1u);
  EXPECT_THROW(EmployeesModelV2::fromJson(Json::parse(R"({"employees":[],"count":1})")),
               foundation::MissingValueError);
}

// Every model name, including nested part models such as TokensModelSettingsFirmAddressAdditional,
// must be found in TypeSwitch::registry(). The KeysModel call then shows a registered name
// deserializing through ApiClient.
TEST(V0FirmModels, EveryModelNameIsRegistered) {
  for (const char* name : {"FirmModel",
                           "FirmListModel",
                           "PatchFirmModel",
                           "KeysModel",
                           "KeysModelList",
                           "EmployeeModelV2",
                           "EmployeesModelV2",
                           "EmployeeModel",
                           "EmployeePatchModel",
                           "TokensModel",
                           "TokensModelScopes",
                           "TokensModelScopesList",
                           "TokensModelSettings",
                           "TokensModelSettingsFirm",
                           "TokensModelSettingsFirmAddress",
                           "TokensModelSettingsFirmAddressAdditional",
                           "RefreshTokenModel",
                           "CredentialsModel",
                           "ChangePasswordModel",
                           "ErrorModel",
                           "PelmorVersionModel",
                           "ServerInfoModel",
                           "ServerInfoModelSupportedApis"}) {
    EXPECT_TRUE(TypeSwitch::registry().find(name)) << name;
  }
  ApiClient client;
  const auto firms = std::any_cast<KeysModel>(client.deserialize(R"({"list":[{"value":"A"}]})", "KeysModel"));
  EXPECT_EQ(firms.list.at(0).value, "A");
}

}  // namespace
