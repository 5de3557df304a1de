#pragma once
// The one request pipeline of both REST clients: connectivity, authorisation headers, the API version from
// the token answer, the token refresh under the lock, the transport (host socket on the desktop, HTTP
// elsewhere), the request log lines, the retry of early-closed connections and the mapping of every failure
// onto IApiException. It keeps no state: the client state is looked up in the service locator at each use.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "foundation/rest/http_transport.h"
#include "pelmor_connection/api_client/i_query_param.h"

namespace pelmor_connection {

class ConnectivityService;
class SorvaneApiClient;

// The API keys of the build; never logged.
class ApiKey {
 public:
  ApiKey() = delete;
  // Nothing under the test runner or when the build has no key for the endpoint; the beta key on the beta
  // endpoint, the production key on the production endpoint; UnimplementedError for any other address.
  static std::optional<std::string> getApiKey();
};

class SorvaneApiClientMixin {
 public:
  using HeaderMap = foundation::rest::HeaderMap;
  using RequestBody = foundation::rest::RequestBody;
  // A client's own generated HTTP exchange, its query parameters taken as IQueryParam.
  using HttpInvoke = std::function<QCoro::Task<foundation::HttpResponse>(
      std::string path, std::string method, std::vector<IQueryParam> queryParams, RequestBody body,
      HeaderMap headerParams, HeaderMap formParams, std::optional<std::string> contentType,
      std::vector<std::string> authNames)>;

  static constexpr const char* apiKeyHeader = "Api-Key";
  static constexpr const char* retryCountHeader = "Retry-Count";
  static constexpr const char* supportedApisHeader = "supported-apis";
  static constexpr const char* pelmorVersionHeader = "pelmor-version";
  static constexpr const char* connectionClosedEarly = "Connection closed before full header was received";
  static constexpr int maxRetryCount = 5;

  // Service-locator lookups.
  static std::shared_ptr<SorvaneApiClient> sorvaneApiClient();
  static std::shared_ptr<ConnectivityService> connectivityService();

  // The start line, the pipeline, and the end line once an answer came (a failure logs no end line).
  static QCoro::Task<foundation::HttpResponse> invokeAPI(bool shouldRefreshTokens, std::string path,
                                                         std::string method, std::vector<IQueryParam> queryParams,
                                                         RequestBody body, HeaderMap headerParams,
                                                         HeaderMap formParams,
                                                         std::optional<std::string> contentType,
                                                         std::vector<std::string> authNames,
                                                         std::optional<HttpInvoke> httpInvoke);

  // The pipeline. The added headers ("Api-Key", device headers, "Retry-Count") stay in headerParams, which
  // the caller keeps alive until the task ends. Every failure leaves as IApiException, except one of the
  // connectivity service's initialisation.
  static QCoro::Task<foundation::HttpResponse> myInvokeAPI(bool shouldRefreshTokens, std::string path,
                                                           std::string method,
                                                           std::vector<IQueryParam> queryParams, RequestBody body,
                                                           HeaderMap& headerParams, HeaderMap formParams,
                                                           std::optional<std::string> contentType,
                                                           std::vector<std::string> authNames,
                                                           std::optional<HttpInvoke> httpInvoke);

  static void beforeRequest(const std::string& method, const std::string& path);
  static void afterRequest(const std::string& method, const std::string& path, int statusCode);

  // Runs while holding refreshTokenLock: refreshes the access token when it has expired.
  static QCoro::Task<> _handleNewAccessToken();
  // Reads the server info for the licence number, when one is known.
  static QCoro::Task<> _handleGetServerInfo();

  // "1" when absent, otherwise its value plus one; returns the new count.
  static int _addRetryCountHeader(HeaderMap& headerParams);
  static bool _shouldRetry(int retryCount) { return retryCount < maxRetryCount; }
  // Drops every byte above 127.
  static std::string _toAscii(const std::string& text);

 private:
  struct Mapped;
  static Mapped _mapFailure(std::exception_ptr caught, HeaderMap& headerParams, const std::string& path);
  static QCoro::Task<foundation::HttpResponse> _invokeAPI(const std::string& path, const std::string& method,
                                                          const std::vector<IQueryParam>& queryParams,
                                                          const RequestBody& body, const HeaderMap& headerParams,
                                                          const HeaderMap& formParams,
                                                          const std::optional<std::string>& contentType,
                                                          const std::vector<std::string>& authNames,
                                                          const std::optional<HttpInvoke>& httpInvoke);
  // True once the client is verified; false when the client state went meanwhile.
  static QCoro::Task<bool> _waitForVerification(std::string path);
  static void _updateHeadersParamsForApiKey(HeaderMap& headerParams);
  static void _updateHeadersParamsForDeviceInfo(HeaderMap& headerParams);
  static void _reportPelmorVersion(const foundation::HttpResponse& response);
};

}  // namespace pelmor_connection
