/*
 * Models a refresh-token reply with two required strings and an optional status limited to a
 * single enum value. enumTable ties that value to its text. fieldTable marks refreshToken as
 * redacted, the only field flagged that way here.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v0 {

enum class RefreshTokenModelStatusEnum { device_registered };

// The size argument 1 matches the single pair listed, so adding an enumerator means adding a pair
// and raising that count together.
constexpr auto enumTable(RefreshTokenModelStatusEnum) {
  using E = RefreshTokenModelStatusEnum;
  return foundation::model::EnumTable<E, 1>{"RefreshTokenModelStatusEnum",
                                            {{
                                                {E::device_registered, "device_registered"},
                                            }}};
}

using RefreshTokenModelStatusEnumTypeTransformer =
    foundation::model::EnumTypeTransformer<RefreshTokenModelStatusEnum>;

struct RefreshTokenModel {
  std::string tokenType;
  std::string refreshToken;
  // status is optional, so a reply without it still fits the struct; when present it can only hold
  // device_registered.
  std::optional<RefreshTokenModelStatusEnum> status;

  static constexpr std::string_view className = "RefreshTokenModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::required("tokenType", &RefreshTokenModel::tokenType),
                      fm::required("refreshToken", &RefreshTokenModel::refreshToken).redacted(),
                      fm::optional("status", &RefreshTokenModel::status)};
  }

  WD_MODEL_OPERATIONS(RefreshTokenModel)
};

}  // namespace wd_api_v0
