#pragma once
// What the connection core adds to a generated REST client of either API version.

#include <any>
#include <string>
#include <utility>

#include <QCoroTask>

namespace pelmor_connection {

template <class GeneratedClient>
class SorvaneRestClient : public GeneratedClient {
 public:
  // The generated client's defaults: the production base address, no default headers, an empty OAuth token.
  explicit SorvaneRestClient(bool shouldRefreshTokens) : _shouldRefreshTokens(shouldRefreshTokens) {}

  // Whether the token refresh runs before this client's requests.
  bool shouldRefreshTokens() const { return _shouldRefreshTokens; }

  // "Object" is read as "String": the answer's body text comes back unparsed.
  QCoro::Task<std::any> deserializeAsync(std::string text, std::string targetType) const override {
    if (targetType == "Object") targetType = "String";
    return GeneratedClient::deserializeAsync(std::move(text), std::move(targetType));
  }

 private:
  bool _shouldRefreshTokens;
};

}  // namespace pelmor_connection
