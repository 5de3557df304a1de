/*
 * Checks IApiException, the wrapper around a versioned ApiException: its text forms, conversion
 * from the v0 type, the factory failures with their codes and JSON error bodies, and from(), which
 * turns a caught exception_ptr into an IApiException where it can. The codes seen here are 0 for
 * unknown, custom and local-database failures, 1 for no internet and 2 for ignore.
 */
#include "pelmor_connection/api_client/i_api_exception.h"

#include <gtest/gtest.h>

#include "foundation/transport_errors.h"

using pelmor_connection::IApiException;

namespace {

// Without a message the text is just "ApiException"; with one it is "ApiException <code>:
// <message>", and what() gives the same text, rebuilt after setMessage.
TEST(IApiExceptionTest, TextFormsFollowTheWrappedFailure) {
  EXPECT_EQ(IApiException::localDatabase().toString(), "ApiException");
  const IApiException notFound(wd_api_v1::ApiException(404, "{\"errorMessage\":\"weg\"}"));
  EXPECT_EQ(notFound.toString(), "ApiException 404: {\"errorMessage\":\"weg\"}");
  EXPECT_STREQ(notFound.what(), "ApiException 404: {\"errorMessage\":\"weg\"}");

  IApiException local = IApiException::localDatabase();
  EXPECT_STREQ(local.what(), "ApiException");
  local.setMessage("later");
  EXPECT_EQ(local.toString(), "ApiException 0: later");
  EXPECT_STREQ(local.what(), "ApiException 0: later");  // no stale cached text
  EXPECT_EQ(local.apiException().messageText(), "later");
}

// Code, message, the same inner exception pointer and the stack trace carry over, so both types
// print identical text.
TEST(IApiExceptionTest, FromV0KeepsEveryField) {
  const auto socket = std::make_shared<foundation::SocketException>("Connection refused", foundation::OSError{111, "Connection refused"});
  const wd_api_v0::ApiException v0(400, "Socket operation failed: GET /firms", socket, "#0 trace");
  const IApiException converted = IApiException::fromV0(v0);
  EXPECT_EQ(converted.apiException().code(), 400);
  EXPECT_EQ(converted.messageText(), "Socket operation failed: GET /firms");
  EXPECT_EQ(converted.apiException().innerException(), socket);
  EXPECT_EQ(converted.apiException().stackTrace(), "#0 trace");
  EXPECT_EQ(converted.toString(), v0.toString());
}

// messageText() tells an empty message (ignore) from none at all (localDatabase); the bodies
// escape quotes from the given text, and custom() sets errorCode to null.
TEST(IApiExceptionTest, SyntheticFailuresCarryErrorBodies) {
  struct Case {
    IApiException failure;
    int code;
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {IApiException::unknown(), 0, R"({"errorMessage":"","errorCode":"unknown_error"})"},
      {IApiException::unknownWithText("Unbekannter \"Fehler\""), 0,
       R"({"errorMessage":"Unbekannter \"Fehler\"","errorCode":"unknown_error"})"},
      {IApiException::custom("boom"), 0, R"({"errorMessage":"boom","errorCode":null})"},
      {IApiException::noInternet(false), 1, R"({"errorMessage":"","errorCode":"no_internet_error"})"},
      {IApiException::ignore(), 2, ""},
      {IApiException::localDatabase(), 0, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.failure.apiException().code(), c.code);
    EXPECT_EQ(c.failure.messageText(), c.message);
  }
  // Only noInternet(true) attaches a SocketException, with an empty message and OS error code 6.
  const IApiException offline = IApiException::noInternet(true);
  auto inner = std::dynamic_pointer_cast<const foundation::SocketException>(offline.apiException().innerException());
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->message(), "");
  EXPECT_EQ(inner->osError()->code, 6);
  EXPECT_FALSE(IApiException::noInternet(false).apiException().innerException());
}

TEST(IApiExceptionTest, ConversionRule) {
  const IApiException original = IApiException::unknown();
  auto passed = IApiException::from(std::make_exception_ptr(original));
  ASSERT_TRUE(passed);
  // make_exception_ptr copies original, so equal addresses show that copies of an IApiException
  // share one wrapped ApiException.
  EXPECT_EQ(&passed->apiException(), &original.apiException());  // the same failure, not a copy

  auto fromV0 = IApiException::from(std::make_exception_ptr(wd_api_v0::ApiException(503, "busy")));
  ASSERT_TRUE(fromV0);
  EXPECT_EQ(fromV0->apiException().code(), 503);
  auto fromV1 = IApiException::from(std::make_exception_ptr(wd_api_v1::ApiException(401, "no")));
  ASSERT_TRUE(fromV1);
  EXPECT_EQ(fromV1->apiException().code(), 401);
  // An exception of neither ApiException type yields an empty result.
  EXPECT_FALSE(IApiException::from(std::make_exception_ptr(std::runtime_error("other"))));
}

}  // namespace
