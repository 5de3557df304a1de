#pragma once
// Helpers for the tests of the API packages: one invokeAPI call described by name, the exception a call
// raises, and models read from and written to JSON text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/http_response.h"
#include "foundation/json_value.h"
#include "foundation/rest/http_transport.h"
#include "foundation/run_sync.h"

namespace test_support {

// The arguments of one invokeAPI call; Param is the package's query parameter type.
template <class Param>
struct ApiCall {
  std::string path = "/";
  std::string method = "GET";
  std::vector<Param> query;
  foundation::rest::RequestBody body;
  foundation::rest::HeaderMap headers;
  foundation::rest::HeaderMap form;
  std::optional<std::string> contentType;
  std::vector<std::string> authNames;
};

template <class Client, class Param>
foundation::HttpResponse invokeApi(Client& client, ApiCall<Param> call) {
  return foundation::runSync(client.invokeAPI(
      std::move(call.path), std::move(call.method), std::move(call.query), std::move(call.body),
      std::move(call.headers), std::move(call.form), std::move(call.contentType), std::move(call.authNames)));
}

// The E that run raises; nothing, and a test failure, when it raises none.
template <class E, class Fn>
std::optional<E> raised(Fn&& run) {
  try {
    run();
  } catch (const E& e) {
    return e;
  }
  ADD_FAILURE() << "nothing raised";
  return std::nullopt;
}

// The model read from JSON text; a test failure when the text is no JSON object.
template <class M>
M readModel(std::string_view text) {
  auto model = M::fromJson(foundation::Json::parse(text));
  EXPECT_TRUE(model) << text;
  return model.value_or(M{});
}

template <class M>
std::string writtenJson(const M& model) {
  return foundation::toJsonText(model.toJson());
}

}  // namespace test_support
