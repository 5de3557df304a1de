/*
 * Declares the token response record and its status enum. Four members are required plain values:
 * the two token strings, tokenType and expiresIn, with both token strings marked redacted. status,
 * scopes and settings are optional and come from their own headers. The enum table maps the single
 * status value to its text name for the transformer alias.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "foundation/parsed_number.h"
#include "wd_api_v0/model/tokens_model_scopes.h"
#include "wd_api_v0/model/tokens_model_settings.h"

namespace wd_api_v0 {

enum class TokensModelStatusEnum { device_registered };

// The size argument 1 must match the number of pairs listed, so adding an enumerator needs a new
// pair and a larger size.
constexpr auto enumTable(TokensModelStatusEnum) {
  using E = TokensModelStatusEnum;
  return foundation::model::EnumTable<E, 1>{"TokensModelStatusEnum",
                                            {{
                                                {E::device_registered, "device_registered"},
                                            }}};
}

using TokensModelStatusEnumTypeTransformer = foundation::model::EnumTypeTransformer<TokensModelStatusEnum>;

struct TokensModel {
  std::string accessToken;
  std::string tokenType;
  foundation::ParsedNumber expiresIn;  // as the server sent it, integer or fraction
  std::string refreshToken;
  std::optional<TokensModelStatusEnum> status;
  std::optional<TokensModelScopes> scopes;
  std::optional<TokensModelSettings> settings;

  static constexpr std::string_view className = "TokensModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // redacted is applied only to accessToken and refreshToken, so a new secret member would need
    // the same mark to be handled alike.
    return std::tuple{fm::required("accessToken", &TokensModel::accessToken).redacted(),
                      fm::required("tokenType", &TokensModel::tokenType),
                      fm::required("expiresIn", &TokensModel::expiresIn),
                      fm::required("refreshToken", &TokensModel::refreshToken).redacted(),
                      fm::optional("status", &TokensModel::status),
                      fm::optional("scopes", &TokensModel::scopes),
                      fm::optional("settings", &TokensModel::settings)};
  }

  WD_MODEL_OPERATIONS(TokensModel)
};

}  // namespace wd_api_v0
