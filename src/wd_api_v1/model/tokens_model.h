/*
 * Holds the token reply. accessToken, tokenType, expiresIn and refreshToken are plain required
 * fields, the same four the tokensModel schema lists as required, while status and scopes stay
 * optional. The two token strings carry redacted() in fieldTable and the other fields do not.
 * expiresIn starts at 0, so a default-built model holds a defined number before anything is read
 * into it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/tokens_model_scopes.h"

namespace wd_api_v1 {

enum class TokensModelStatusEnum { deviceRegistered };

// Maps the single enumerator deviceRegistered to "device_registered", the spelling used in the
// status enum of both the tokensModel and refreshTokenModel schemas.
constexpr auto enumTable(TokensModelStatusEnum) {
  using E = TokensModelStatusEnum;
  return foundation::model::EnumTable<E, 1>{"TokensModelStatusEnum", {{
      {E::deviceRegistered, "device_registered"},
  }}};
}

using TokensModelStatusEnumTypeTransformer = foundation::model::EnumTypeTransformer<TokensModelStatusEnum>;

struct TokensModel {
  std::string accessToken;
  std::string tokenType;
  int64_t expiresIn = 0;
  std::string refreshToken;
  std::optional<TokensModelStatusEnum> status;
  std::optional<TokensModelScopes> scopes;

  static constexpr std::string_view className = "TokensModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("accessToken", &TokensModel::accessToken).redacted(),
        fm::required("tokenType", &TokensModel::tokenType),
        fm::required("expiresIn", &TokensModel::expiresIn),
        fm::required("refreshToken", &TokensModel::refreshToken).redacted(),
        fm::optional("status", &TokensModel::status),
        fm::optional("scopes", &TokensModel::scopes)};
  }

  WD_MODEL_OPERATIONS(TokensModel)
};

}  // namespace wd_api_v1
