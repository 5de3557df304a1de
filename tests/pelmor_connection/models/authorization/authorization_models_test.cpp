// Tokens with their scopes, the token request bodies and their v1 conversions.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "pelmor_connection/models/authorization/conversions/post_token_model_v1_extensions.h"
#include "pelmor_connection/models/authorization/conversions/tokens_model_v1_extensions.h"

using foundation::Json;
using namespace pelmor_connection;

namespace {

// This v1 token answer sets both secrets and leaves status and scopes unset, so each test can add
// only what it checks.
wd_api_v1::TokensModel v1Tokens() {
  return wd_api_v1::TokensModel{.accessToken = "access-secret",
                                .tokenType = "Bearer",
                                .expiresIn = 3600,
                                .refreshToken = "refresh-secret"};
}

// The deviceRegistered status becomes isDeviceRegistered true, and a scope without authorized
// converts to authorized false. additionalAddressSetting stays absent, and tokenType has no
// counterpart in the app model.
TEST(TokensV1ConversionTest, CopiesTokensScopesAndDeviceStatus) {
  wd_api_v1::TokensModel source = v1Tokens();
  source.status = wd_api_v1::TokensModelStatusEnum::deviceRegistered;
  source.scopes = wd_api_v1::TokensModelScopes{
      .list = {{.value = "api:addresses:read", .authorized = true}, {.value = "api:documents:write"}}};
  const TokensModel tokens = ExtendedAppModelV1::toAppModel(source);
  EXPECT_EQ(
      tokens,
      TokensModel({.accessToken = "access-secret",
                   .refreshToken = "refresh-secret",
                   .expiresIn = 3600,
                   .scopes = std::vector{ScopeModel({.value = "api:addresses:read", .authorized = true}),
                                         ScopeModel({.value = "api:documents:write", .authorized = false})},
                   .isDeviceRegistered = true}));
  EXPECT_EQ(tokens.additionalAddressSetting(), std::nullopt);

  // With no status and no scopes, the result is not device-registered and has an empty scope list,
  // which is written as [] rather than null.
  const TokensModel plain = ExtendedAppModelV1::toAppModel(v1Tokens());
  EXPECT_FALSE(plain.isDeviceRegistered());
  EXPECT_TRUE(plain.scopes().empty());
  EXPECT_EQ(foundation::toJsonText(plain.toJson()["scopes"]), "[]");
}

// Both tokens and the password print as ***, while expiresIn, the scopes, license and user print
// in full.
TEST(AuthorizationRecordsTest, TextFormsNeverShowSecrets) {
  wd_api_v1::TokensModel source = v1Tokens();
  source.scopes = wd_api_v1::TokensModelScopes{.list = {{.value = "api:addresses:read", .authorized = true}}};
  const std::string tokens = ExtendedAppModelV1::toAppModel(source).toString();
  EXPECT_EQ(
      tokens,
      "TokensModel(accessToken: ***, refreshToken: ***, expiresIn: 3600, scopes: [ScopeModel(value: "
      "api:addresses:read, authorized: true)], isDeviceRegistered: false, additionalAddressSetting: null)");

  const PostTokenPasswordModel credentials({.license = "L-42", .user = "E7", .pass = "hunter2"});
  EXPECT_EQ(credentials.toString(), "PostTokenPasswordModel(license: L-42, user: E7, pass: ***)");

  const PostTokenRefreshTokenModel refresh({.refreshToken = "refresh-secret"});
  EXPECT_EQ(refresh.toString(), "PostTokenRefreshTokenModel(refreshToken: ***)");

  // The v1 bodies built from them keep the secrets out of their text forms too.
  for (const std::string& text : {ExtendedAppModel2::toV1(refresh).toString(),
                                  ExtendedAppModel3::toV1CredentialsModel(credentials).toString()}) {
    // Converting a record to its v1 request body must keep the refresh token and the password out
    // of that body's text form as well.
    EXPECT_EQ(text.find("refresh-secret"), std::string::npos) << text;
    EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
  }
}

// The refresh body sets grantType to refreshToken and writes each of the five unused members as an
// empty string, not null.
TEST(PostTokenV1ConversionTest, RefreshBodyCarriesAllSevenMembers) {
  const auto body = ExtendedAppModel2::toV1(PostTokenRefreshTokenModel({.refreshToken = "r-1"}));
  EXPECT_EQ(foundation::toJsonText(body.toJson()),
            R"({"grantType":"refreshToken","clientId":"","clientSecret":"","license":"","user":"","pass":"",)"
            R"("refreshToken":"r-1"})");
}

// license, user and pass are copied unchanged, non-ASCII text included, and the v1 body's JSON
// matches the app record's own JSON.
TEST(PostTokenV1ConversionTest, CredentialsBodyCopiesTheThreeTexts) {
  const PostTokenPasswordModel credentials({.license = "L-42", .user = "E7", .pass = "pä ss"});
  EXPECT_EQ(foundation::toJsonText(ExtendedAppModel3::toV1CredentialsModel(credentials).toJson()),
            R"({"license":"L-42","user":"E7","pass":"pä ss"})");
  EXPECT_EQ(foundation::toJsonText(credentials.toJson()), R"({"license":"L-42","user":"E7","pass":"pä ss"})");
}

// Unknown members are ignored. value must be a string and authorized a bool, both present and
// non-null; arrays and bare strings are rejected.
TEST(ScopeModelTest, ReaderTakesOnlyATextValueAndABooleanAuthorization) {
  const ScopeModel scope =
      ScopeModel::fromJson(Json::parse(R"({"value":"api:a:read","authorized":false,"x":1})"));
  EXPECT_EQ(scope, ScopeModel({.value = "api:a:read", .authorized = false}));
  EXPECT_EQ(ScopeModel::fromJson(scope.toJson()), scope);
  EXPECT_EQ(foundation::toJsonText(scope.toJson()), R"({"value":"api:a:read","authorized":false})");

  for (const char* json :
       {R"({"value":"api:a:read","authorized":"true"})", R"({"value":"api:a:read","authorized":1})",
        R"({"value":"api:a:read","authorized":null})", R"({"value":"api:a:read"})", R"({"authorized":true})",
        R"({"value":5,"authorized":true})", R"({"value":null,"authorized":true})", R"(["api:a:read",true])",
        R"("api:a:read")"}) {
    EXPECT_THROW(ScopeModel::fromJson(Json::parse(json)), foundation::TypeError) << json;
  }
}

}  // namespace
