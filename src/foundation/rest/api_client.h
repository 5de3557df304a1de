#pragma once
// The client core of an API package over its own query parameter, exception and type-switch types:
// authentication, then the shared HTTP exchange; decoding through the package's type-name switch.

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/errors.h"
#include "foundation/rest/authentication.h"
#include "foundation/rest/http_transport.h"
#include "foundation/rest/query_param.h"
#include "foundation/rest/type_switch.h"

namespace foundation::rest {

// Switch has static decodeText(text, typeName) and decodeJson(value, typeName) (a TypeSwitchOf).
template <std::derived_from<QueryParamBase> Param, std::derived_from<ApiExceptionBase> Exception,
          class Switch>
class ApiClientOf : public HttpTransport {
 public:
  using Authentication = AuthenticationOf<Param>;
  using QueryParamType = Param;
  using ExceptionType = Exception;

  // Starts with one scheme, "oAuth2", a bearer token that is still empty.
  ApiClientOf(std::string basePath, LoggingCategory logging)
      : HttpTransport(std::move(basePath), ApiExceptionKindOf<Exception>::instance(), logging) {
    authentications.emplace("oAuth2", std::make_shared<OAuthOf<Param>>());
  }

  std::map<std::string, std::shared_ptr<Authentication>> authentications;

  // Returns the answer whatever its status; transport failures raise ApiException 400, an unregistered
  // authentication name an ArgumentError before anything is sent.
  virtual QCoro::Task<foundation::HttpResponse> invokeAPI(std::string path, std::string method,
                                                          std::vector<Param> queryParams, RequestBody body,
                                                          HeaderMap headerParams, HeaderMap formParams,
                                                          std::optional<std::string> contentType,
                                                          std::vector<std::string> authNames) {
    _updateParamsForAuth(authNames, queryParams, headerParams);
    co_return co_await exchange(std::move(path), std::move(method), queryText(queryParams), std::move(body),
                                std::move(headerParams), std::move(formParams), std::move(contentType));
  }

  // Decodes an answer body by the name of its type.
  std::any deserialize(const std::string& text, const std::string& targetType) const {
    return Switch::decodeText(text, targetType);
  }
  std::any _deserialize(const foundation::Json& value, const std::string& targetType) const {
    return Switch::decodeJson(value, targetType);
  }
  virtual QCoro::Task<std::any> deserializeAsync(std::string text, std::string targetType) const {
    co_return deserialize(text, targetType);
  }

  // The scheme stored under name when it is a T; nothing otherwise.
  template <class T>
  std::shared_ptr<T> getAuthentication(const std::string& name) const {
    auto it = authentications.find(name);
    return it == authentications.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
  }

 protected:
  void _updateParamsForAuth(const std::vector<std::string>& authNames, std::vector<Param>& queryParams,
                            HeaderMap& headerParams) const {
    for (const auto& name : authNames) {
      auto it = authentications.find(name);
      if (it == authentications.end() || !it->second) {
        throw foundation::ArgumentError("Authentication undefined: " + name);
      }
      it->second->applyToParams(queryParams, headerParams);
    }
  }
};

}  // namespace foundation::rest
