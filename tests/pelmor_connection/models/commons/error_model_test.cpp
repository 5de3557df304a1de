/*
 * Checks ErrorModel, the record for the server's error body. errorMessage is required and
 * errorCode is optional. A missing code and an explicit null both read as absent, and wrong JSON
 * types throw TypeError. The writer always emits both members, so a missing code is written as
 * null. copyWith takes a Changes struct that can only name errorCode, and it tells an errorCode
 * left unset apart from one set to std::nullopt.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "pelmor_connection/models/commons/error/error_model.h"

using foundation::Json;
using pelmor_connection::ErrorModel;

namespace {

template <class C>
concept ChangesMessage = requires {
  C{.errorMessage = "m"};
};
template <class C>
concept ChangesCode = requires {
  C{.errorCode = "c"};
};
// Changes can name errorCode but not errorMessage, so copyWith can never replace the message.
static_assert(!ChangesMessage<ErrorModel::Changes>);
static_assert(ChangesCode<ErrorModel::Changes>);

TEST(ErrorModelTest, ReadsTheErrorBody) {
  const ErrorModel plain = ErrorModel::fromJson(Json::parse(R"({"errorMessage":"x"})"));
  EXPECT_EQ(plain.errorMessage(), "x");
  EXPECT_EQ(plain.errorCode(), std::nullopt);
  const ErrorModel coded =
      ErrorModel::fromJson(Json::parse(R"({"status":400,"errorCode":"y","errorMessage":"x"})"));
  EXPECT_EQ(coded, ErrorModel({.errorMessage = "x", .errorCode = "y"}));
  // An explicit null errorCode reads the same as a missing one.
  EXPECT_EQ(ErrorModel::fromJson(Json::parse(R"({"errorMessage":"x","errorCode":null})")), plain);

  for (const char* body : {R"({"errorCode":"y"})", R"({"errorMessage":5})", R"({"errorMessage":null})",
                           R"({"errorMessage":"x","errorCode":7})", R"(["x"])", R"("x")", "null"}) {
    EXPECT_THROW(ErrorModel::fromJson(Json::parse(body)), foundation::TypeError) << body;
  }
}

TEST(ErrorModelTest, WritesBothMembersAndPrintsNullCode) {
  const ErrorModel error({.errorMessage = "M"});
  EXPECT_EQ(foundation::toJsonText(error.toJson()), R"({"errorMessage":"M","errorCode":null})");
  EXPECT_EQ(error.toString(), "ErrorModel(errorMessage: M, errorCode: null)");
  const ErrorModel coded({.errorMessage = "M", .errorCode = "unknown_error"});
  EXPECT_EQ(coded.toString(), "ErrorModel(errorMessage: M, errorCode: unknown_error)");
  EXPECT_EQ(ErrorModel::fromJson(coded.toJson()), coded);
}

// A new code replaces the old one, an explicit std::nullopt clears it, and empty Changes keep it.
// Each call returns a new record.
TEST(ErrorModelTest, CopyWithTellsNotGivenFromGivenNull) {
  const ErrorModel source({.errorMessage = "M", .errorCode = "old"});
  EXPECT_EQ(source.copyWith({.errorCode = "new"}), ErrorModel({.errorMessage = "M", .errorCode = "new"}));
  EXPECT_EQ(source.copyWith({.errorCode = std::nullopt}), ErrorModel({.errorMessage = "M"}));
  EXPECT_EQ(source.copyWith({}), source);
  EXPECT_EQ(source.errorCode(), "old");  // the source is unchanged
}

}  // namespace
