// Token, credential, error, server, system and licence models.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "wd_api_v1/model/configurations_model.h"
#include "wd_api_v1/model/credentials_model.h"
#include "wd_api_v1/model/error_model.h"
#include "wd_api_v1/model/license_details_model.h"
#include "wd_api_v1/model/pelmor_state_model.h"
#include "wd_api_v1/model/pelmor_version_model.h"
#include "wd_api_v1/model/post_token_model.h"
#include "wd_api_v1/model/server_info_model.h"
#include "wd_api_v1/model/tokens_model.h"

using foundation::Json;
using foundation::MissingValueError;
using namespace wd_api_v1;

namespace {

// The required token fields as an unclosed object, so token() can append further members before
// the closing brace.
constexpr const char* kToken = R"({"accessToken":"a","tokenType":"Bearer","expiresIn":3600,"refreshToken":"r")";

// Dereferences the result on the assumption that fromJson returns a value for every input passed
// here.
TokensModel token(const std::string& rest) { return *TokensModel::fromJson(Json::parse(kToken + rest + "}")); }

TEST(TokensModelTest, StatusScopesAndStrictLifetime) {
  // Both a missing status and device_unregistered leave status empty rather than throwing.
  EXPECT_FALSE(token("").status);
  EXPECT_EQ(token(R"(,"status":"device_registered")").status, TokensModelStatusEnum::deviceRegistered);
  EXPECT_FALSE(token(R"(,"status":"device_unregistered")").status);
  // An empty scopes object gives an empty list, but a scope entry without authorized throws.
  EXPECT_EQ(token(R"(,"scopes":{})").scopes->list.size(), 0u);
  const auto scoped = token(R"(,"scopes":{"list":[{"value":"api:addresses:read","authorized":true}]})");
  EXPECT_EQ(scoped.scopes->list.at(0).value, "api:addresses:read");
  EXPECT_TRUE(scoped.scopes->list.at(0).authorized);
  EXPECT_THROW(token(R"(,"scopes":{"list":[{"value":"api:addresses:read"}]})"), MissingValueError);

  // expiresIn must be a JSON integer, so 3600.0 and 3.6e3 fail just as a missing tokenType does.
  for (const char* bad : {R"({"accessToken":"a","tokenType":"Bearer","expiresIn":3600.0,"refreshToken":"r"})",
                          R"({"accessToken":"a","tokenType":"Bearer","expiresIn":3.6e3,"refreshToken":"r"})",
                          R"({"accessToken":"a","expiresIn":3600,"refreshToken":"r"})"}) {
    EXPECT_THROW(TokensModel::fromJson(Json::parse(bad)), MissingValueError) << bad;
  }
  // toString masks both tokens as *** and prints absent optionals as null.
  EXPECT_EQ(token("").toString(), "TokensModel[accessToken=***, tokenType=Bearer, expiresIn=3600, refreshToken=***, "
                                  "status=null, scopes=null]");
}

TEST(RequestBodies, WriteEveryRequiredKeyInOrder) {
  // Positional aggregate: the grant type, then six strings in field order, ending with the refresh
  // token.
  const PostTokenModel refresh{PostTokenGrantTypeModel::refreshToken, "", "", "", "", "", "rt"};
  // Empty strings are still written, so every required key appears, in declaration order.
  EXPECT_EQ(foundation::toJsonText(refresh.toJson()),
            R"({"grantType":"refreshToken","clientId":"","clientSecret":"","license":"","user":"","pass":"","refreshToken":"rt"})");
  EXPECT_EQ(refresh.toString(), "PostTokenModel[grantType=refreshToken, clientId=, clientSecret=, license=, user=, pass=, "
                                "refreshToken=***]");
  // The license key is left out, and fromJson rejects that even though its value would only have
  // been empty.
  EXPECT_THROW(PostTokenModel::fromJson(Json::parse(R"({"grantType":"refreshToken","clientId":"","clientSecret":"",)"
                                                    R"("user":"","pass":"","refreshToken":"rt"})")),
               MissingValueError);

  const CredentialsModel credentials{"", "", "geheim"};
  EXPECT_EQ(foundation::toJsonText(credentials.toJson()), R"({"license":"","user":"","pass":"geheim"})");
  // The password must not appear anywhere in toString.
  EXPECT_EQ(credentials.toString().find("geheim"), std::string::npos);

  // An absent errorCode is omitted from the JSON rather than written as null.
  EXPECT_EQ(foundation::toJsonText(ErrorModel{"", std::nullopt}.toJson()), R"({"errorMessage":""})");
  EXPECT_EQ(foundation::toJsonText(ErrorModel{"m", "unknown_error"}.toJson()), R"({"errorMessage":"m","errorCode":"unknown_error"})");
}

TEST(ServerModels, ServerInfoAndState) {
  // The non-object entry 5 is skipped, so one API remains. An object without apiUrl throws
  // instead.
  const auto info = ServerInfoModel::fromJson(Json::parse(R"({"supportedApis":[{"apiUrl":"https://x/v1"},5]})"));
  EXPECT_FALSE(info->pelmorVersion);
  ASSERT_EQ(info->supportedApis.size(), 1u);
  // A missing supportedApis key reads as an empty list.
  EXPECT_TRUE(ServerInfoModel::fromJson(Json::parse("{}"))->supportedApis.empty());
  EXPECT_THROW(ServerInfoModel::fromJson(Json::parse(R"({"supportedApis":[{"url":"x"}]})")), MissingValueError);

  const auto state = PelmorStateModel::fromJson(Json::parse(R"({"activeUsers":3,"backupStatus":"upToDate"})"));
  EXPECT_EQ(state->backupStatus, PelmorStateModelBackupStatusEnum::upToDate);
  EXPECT_FALSE(state->lastBackupDateTime);
  // Enum text is matched exactly, so UpToDate with a capital U is rejected, as is a missing
  // backupStatus.
  EXPECT_THROW(PelmorStateModel::fromJson(Json::parse(R"({"activeUsers":3,"backupStatus":"UpToDate"})")), MissingValueError);
  EXPECT_THROW(PelmorStateModel::fromJson(Json::parse(R"({"activeUsers":3})")), MissingValueError);
}

TEST(ServerModels, LicenceDetailsSkipUnknownModules) {
  // Raumfahrt, an unknown name, and the entry without a name are dropped, leaving two modules.
  // Kalender has no active key, so its active stays empty.
  const auto details = LicenseDetailsModel::fromJson(Json::parse(
      R"({"product":"Pelmor Quosper","licenseHolder":"Muster GmbH","licenseNumber":"L-1","maxUsers":5,)"
      R"("modules":[{"name":"Zeiterfassung","active":true},{"name":"Raumfahrt","active":true},{"active":false},)"
      R"({"name":"Kalender"}]})"));
  ASSERT_TRUE(details);
  EXPECT_EQ(details->product, LicenseDetailsModelProductEnum::pelmorQuosper);
  EXPECT_EQ(details->maxUsers, 5);
  ASSERT_EQ(details->modules.size(), 2u);
  EXPECT_EQ(details->modules[0].name, LicenseDetailsModelModulesNameEnum::zeiterfassung);
  EXPECT_EQ(details->modules[0].active, true);
  EXPECT_FALSE(details->modules[1].active);
  EXPECT_EQ(foundation::model::enumValues<LicenseDetailsModelModulesNameEnum>().size(), 18u);

  EXPECT_TRUE(LicenseDetailsModel::fromJson(Json::parse(R"({"product":"Pelmor Lindar","licenseHolder":"h","licenseNumber":"n"})"))
                  ->modules.empty());
  // An unknown product is an error, unlike unknown module names, which are skipped.
  EXPECT_THROW(LicenseDetailsModel::fromJson(Json::parse(R"({"product":"Pelmor Other","licenseHolder":"h","licenseNumber":"n"})")),
               MissingValueError);
}

TEST(ServerModels, VersionPartsAreNumbersAndSectionsMayBeEmpty) {
  // Version parts are doubles: both 2022 and 80.0 read, and toJson writes each part with .0.
  const auto version = PelmorVersionModel::fromJson(
      Json::parse(R"({"version":"2022.80.1","majorVersion":2022,"minorVersion":80.0,"buildVersion":1})"));
  EXPECT_EQ(version->majorVersion, 2022.0);
  EXPECT_EQ(foundation::toJsonText(version->toJson()),
            R"({"version":"2022.80.1","majorVersion":2022.0,"minorVersion":80.0,"buildVersion":1.0})");
  // A number given as a string is rejected.
  EXPECT_THROW(PelmorVersionModel::fromJson(
                   Json::parse(R"({"version":"v","majorVersion":"2022","minorVersion":1,"buildVersion":1})")),
               MissingValueError);

  // A section with neither fields nor name still parses. fields is written as an empty list, while
  // the absent sectionName is omitted.
  const auto config = ConfigurationsModel::fromJson(Json::parse(R"({"sections":[{}]})"));
  ASSERT_EQ(config->sections.size(), 1u);
  EXPECT_FALSE(config->sections[0].sectionName);
  EXPECT_EQ(foundation::toJsonText(config->sections[0].toJson()), R"({"fields":[]})");
}

}  // namespace
