/*
 * Carries every REST request through one pipeline of static functions. invokeAPI wraps myInvokeAPI
 * with start and end log lines. myInvokeAPI waits for the connectivity check, adds key and device
 * headers on authorisation paths, waits for verification and refreshes the token under the
 * client's lock, then sends through _invokeAPI: the host socket on the desktop, the given
 * HttpInvoke elsewhere. Failures go to _mapFailure, which either asks the loop to resend with a
 * raised Retry-Count header or hands back the IApiException to throw. No state is kept here: the
 * SorvaneApiClient and ConnectivityService are fetched from the service locator at each use, so
 * each read sees the current registration.
 */
#include "pelmor_connection/api_client/sorvane_api_client_mixin.h"

#include <chrono>
#include <charconv>
#include <utility>

#include "foundation/build_settings.h"
#include "foundation/errors.h"
#include "foundation/service_locator.h"
#include "foundation/transport_errors.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/api_client/i_api_exception.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/connectivity/connectivity_service.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_authorization_handler.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_licenses_handler.h"

namespace pelmor_connection {

namespace {

// Time between two looks at isVerified in _waitForVerification, so a waiting request starts at
// most about this long after the flag is set.
constexpr std::chrono::milliseconds kVerificationPoll{100};
// Subtracted from the token lifetime the server reports, so the stored expiry falls this many
// seconds before the reported one.
constexpr int64_t kExpiryMarginSeconds = 10;
constexpr const char* kUnknownErrorText = "Unknown error.";

// Paths on which the API key and device headers are added before sending.
bool isAuthTypeRequest(const std::string& path) {
  return path == "/token" || path == "/authorization" || path == "/authorize";
}

// Paths whose success marks the client verified and which skip the verification wait, since they
// are the requests that set the flag.
bool isCompanyListRequest(const std::string& path) { return path == "/firms" || path == "/companies"; }

// Splits at each comma followed by a blank: "a, b" gives {"a", "b"}, an empty text gives one empty
// part, and a trailing ", " gives a trailing empty part. A comma without a following blank does
// not split.
std::vector<std::string> splitAtCommaBlank(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(", ", start);
    if (at == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    // Skips both separator characters.
    start = at + 2;
  }
}

// Runs fn with the caught failure as a std::exception (a stand-in for anything else).
template <class Fn>
void withException(std::exception_ptr caught, Fn&& fn) {
  try {
    std::rethrow_exception(caught);
  } catch (const std::exception& error) {
    fn(error);
  } catch (...) {
    // Anything not derived from std::exception is passed on as a generic foundation::Exception, so
    // fn receives a std::exception in every case.
    fn(foundation::Exception("Unknown exception"));
  }
}

// Reports the failure to the client's error log with the second argument left empty.
void logError(SorvaneApiClient& client, std::exception_ptr caught, const std::string& text) {
  withException(caught, [&](const std::exception& error) { client.onErrorLog(error, std::nullopt, text); });
}

}  // namespace

// Test runs send no key, and an empty build key is treated the same as none, so no Api-Key header
// is added. The beta check comes before the production one. Any other endpoint throws instead of
// returning.
std::optional<std::string> ApiKey::getApiKey() {
  if (ApiInfoHelper::isTest()) return std::nullopt;
  std::string key;
  if (ApiInfoHelper::isBetaApi()) {
    key = foundation::buildSettings::apiKeyBeta;
  } else if (ApiInfoHelper::isApi()) {
    key = foundation::buildSettings::apiKeyProduction;
  } else {
    throw foundation::UnimplementedError("no API key for this endpoint");
  }
  if (key.empty()) return std::nullopt;
  return key;
}

// Result of _mapFailure: retry asks myInvokeAPI to run the whole loop again with the raised
// Retry-Count header; otherwise failure is the exception to rethrow.
struct SorvaneApiClientMixin::Mapped {
  bool retry = false;
  std::exception_ptr failure;
};

std::shared_ptr<SorvaneApiClient> SorvaneApiClientMixin::sorvaneApiClient() {
  return foundation::ServiceLocator::instance().get<SorvaneApiClient>();
}

std::shared_ptr<ConnectivityService> SorvaneApiClientMixin::connectivityService() {
  return foundation::ServiceLocator::instance().get<ConnectivityService>();
}

void SorvaneApiClientMixin::beforeRequest(const std::string& method, const std::string& path) {
  const auto client = sorvaneApiClient();
  client->onInfoLog("http request " + std::string(name(client->apiVersion())) + " " + method + " " + path +
                    " starts");
}

void SorvaneApiClientMixin::afterRequest(const std::string& method, const std::string& path, int statusCode) {
  const auto client = sorvaneApiClient();
  std::string line = "http request " + std::string(name(client->apiVersion())) + " " + method + " " + path + " ";
  // Any status below 300 counts as success here: 204 logs "succeeded", 404 logs "failed with
  // status code: 404".
  if (statusCode < 300) {
    line += "succeeded";
  } else {
    line += "failed with status code: " + std::to_string(statusCode);
  }
  client->onInfoLog(line);
}

QCoro::Task<foundation::HttpResponse> SorvaneApiClientMixin::invokeAPI(
    bool shouldRefreshTokens, std::string path, std::string method, std::vector<IQueryParam> queryParams,
    RequestBody body, HeaderMap headerParams, HeaderMap formParams, std::optional<std::string> contentType,
    std::vector<std::string> authNames, std::optional<HttpInvoke> httpInvoke) {
  beforeRequest(method, path);
  // headerParams is passed by reference to this coroutine's own parameter, which lives in this
  // frame until the pipeline ends, so headers added by the pipeline stay valid across retries.
  QCoro::Task<foundation::HttpResponse> pipeline =
      myInvokeAPI(shouldRefreshTokens, path, method, std::move(queryParams), std::move(body), headerParams,
                  std::move(formParams), std::move(contentType), std::move(authNames), std::move(httpInvoke));
  foundation::HttpResponse response = co_await std::move(pipeline);
  afterRequest(method, path, response.statusCode);
  co_return response;
}

QCoro::Task<foundation::HttpResponse> SorvaneApiClientMixin::myInvokeAPI(
    bool shouldRefreshTokens, std::string path, std::string method, std::vector<IQueryParam> queryParams,
    RequestBody body, HeaderMap& headerParams, HeaderMap formParams, std::optional<std::string> contentType,
    std::vector<std::string> authNames, std::optional<HttpInvoke> httpInvoke) {
  // Each pass of the loop is one attempt. Only a Mapped result with retry set starts another pass;
  // every other path returns or throws.
  for (;;) {
    {
      const std::shared_ptr<ConnectivityService> connectivity = connectivityService();
      // A failure of this check is thrown before the try, so it skips _mapFailure and leaves
      // unmapped.
      co_await connectivity->ensureInitialized();
    }
    // The services went while the first check waited (the program ends): nothing is sent, nothing reported.
    if (!foundation::ServiceLocator::instance().isRegistered<ConnectivityService>()) throw IApiException::ignore();
    std::optional<foundation::HttpResponse> response;
    std::exception_ptr caught;
    bool clientGone = false;
    try {
      // The disconnected case is thrown inside the try, so it goes through _mapFailure like any
      // send failure.
      if (connectivityService()->isDisconnected()) throw IApiException::noInternet(true);
      if (isAuthTypeRequest(path)) {
        // Headers are written into the caller's map, so on a retry they are already present and
        // are just overwritten.
        _updateHeadersParamsForApiKey(headerParams);
        _updateHeadersParamsForDeviceInfo(headerParams);
      }
      // The token request returns straight away. It skips verification and refresh, reports no
      // server version and does not mark the client verified. Only its supported-apis header is
      // read: "a, b" becomes {"a", "b"}.
      if (path == "/token") {
        foundation::HttpResponse answer = co_await _invokeAPI(path, method, queryParams, body, headerParams,
                                                              formParams, contentType, authNames, httpInvoke);
        if (const auto supported = answer.header(supportedApisHeader)) {
          sorvaneApiClient()->updateApiVersion(splitAtCommaBlank(*supported));
        }
        co_return answer;
      }
      // Desktop clients neither wait nor refresh here.
      if (shouldRefreshTokens && !ApiInfoHelper::isDesktop()) {
        QCoro::Task<bool> verification = _waitForVerification(path);
        const bool verified = co_await std::move(verification);
        // A false result means the client's lifetime ended during the wait.
        clientGone = !verified;
        if (verified) {
          const std::shared_ptr<SorvaneApiClient> client = sorvaneApiClient();
          // The lock is held to the end of this block, across the refresh, so concurrent requests
          // refresh one at a time. The later one finds a fresh expiry and returns without calling
          // the server.
          foundation::AsyncMutex::Lock lock = co_await client->refreshTokenLock.lock();
          co_await _handleNewAccessToken();
        }
      }
      if (!clientGone) {
        response = co_await _invokeAPI(path, method, queryParams, body, headerParams, formParams, contentType,
                                       authNames, httpInvoke);
      }
    } catch (...) {
      // Any failure, whatever its type, is captured so that the clientGone check runs before any
      // mapping.
      caught = std::current_exception();
    }
    // The client state went while the request waited (the program ends): nothing is sent, nothing reported.
    if (clientGone) throw IApiException::ignore();
    if (caught) {
      Mapped mapped = _mapFailure(caught, headerParams, path);
      if (mapped.retry) continue;
      std::rethrow_exception(mapped.failure);
    }
    _reportPelmorVersion(*response);
    // A successful company list request sets isVerified, which releases the requests waiting in
    // _waitForVerification.
    if (isCompanyListRequest(path)) sorvaneApiClient()->isVerified = true;
    co_return std::move(*response);
  }
}

QCoro::Task<foundation::HttpResponse> SorvaneApiClientMixin::_invokeAPI(
    const std::string& path, const std::string& method, const std::vector<IQueryParam>& queryParams,
    const RequestBody& body, const HeaderMap& headerParams, const HeaderMap& formParams,
    const std::optional<std::string>& contentType, const std::vector<std::string>& authNames,
    const std::optional<HttpInvoke>& httpInvoke) {
  // On the desktop the host socket connection carries the request. Only the JSON body, headers and
  // content type are passed on, so form parameters and auth names are not used there.
  if (ApiInfoHelper::isDesktop()) {
    const std::shared_ptr<SorvaneApiClient> client = sorvaneApiClient();
    // The prefix follows the client state's version, not the calling client's.
    const std::string prefixed = "/" + std::string(name(client->apiVersion())) + path;
    QCoro::Task<foundation::HttpResponse> exchange =
        client->socketConnection->invokeAPI(prefixed, method, queryParams, body.json, headerParams, contentType);
    co_return co_await std::move(exchange);
  }
  // Both an absent HttpInvoke and an empty std::function lead to the UnimplementedError below.
  if (httpInvoke && *httpInvoke) {
    QCoro::Task<foundation::HttpResponse> exchange =
        (*httpInvoke)(path, method, queryParams, body, headerParams, formParams, contentType, authNames);
    co_return co_await std::move(exchange);
  }
  throw foundation::UnimplementedError("no HTTP transport for this client");
}

QCoro::Task<bool> SorvaneApiClientMixin::_waitForVerification(std::string path) {
  // Company list requests never wait, because their success is what sets isVerified.
  if (isCompanyListRequest(path)) co_return true;
  for (;;) {
    std::shared_ptr<foundation::Clock> clock;
    const QObject* owner = nullptr;
    {
      // Not held over the wait: the client state may go meanwhile, and the wait ends with it.
      const std::shared_ptr<SorvaneApiClient> client = sorvaneApiClient();
      if (client->isVerified) co_return true;
      clock = client->sharedClock();
      owner = client->lifetime();
    }
    // The delay yields false once owner is gone, which ends the wait with false; otherwise the
    // loop looks again after kVerificationPoll.
    if (!co_await clock->delay(kVerificationPoll, owner)) co_return false;
  }
}

QCoro::Task<> SorvaneApiClientMixin::_handleNewAccessToken() {
  {
    const std::shared_ptr<SorvaneApiClient> client = sorvaneApiClient();
    // Returns while the stored expiry is not before now, i.e. while the token is still considered
    // valid. Server info is loaded once before the first refresh, so updateApiVersion has run
    // before the refresh request.
    if (!client->accessTokenExpiry.isBefore(client->clock().now().toLocal())) co_return;
    if (!client->isServerInfoLoaded) co_await _handleGetServerInfo();
  }
  // Named objects only: GCC 12 destroys temporaries of a co_await expression twice.
  const ApiAuthorizationHandler handler;
  // Uses the refresh token stored on the client state.
  PostTokenRefreshTokenModel model({.refreshToken = sorvaneApiClient()->refreshToken});
  QCoro::Task<TokensModel> refresh = handler.postTokenRefreshToken(std::move(model));
  const TokensModel tokens = co_await std::move(refresh);
  const std::shared_ptr<SorvaneApiClient> client = sorvaneApiClient();
  client->setAccessToken(tokens.accessToken());
  client->refreshToken = tokens.refreshToken();
  // The expiry is now plus expiresIn minus the margin, in microseconds: an expiresIn of 3600 gives
  // an expiry 3590 s ahead, or 3,590,000,000 µs.
  client->accessTokenExpiry =
      client->clock().now().toLocal().addMicroseconds((tokens.expiresIn() - kExpiryMarginSeconds) * 1'000'000);
  // The callbacks run after the client state is updated, so they see the new tokens.
  client->onRefreshToken(tokens.refreshToken());
  client->onScopes(tokens.scopes());
  client->onDeviceRegistered(tokens.isDeviceRegistered());
}

QCoro::Task<> SorvaneApiClientMixin::_handleGetServerInfo() {
  const std::string license = sorvaneApiClient()->getLicense();
  // Without a licence number there is nothing to ask; the info is read at a later refresh.
  if (license.empty()) co_return;
  const ApiLicensesHandler handler;
  QCoro::Task<ServerInfoModel> serverInfo = handler.getServerInfo(license);
  const ServerInfoModel info = co_await std::move(serverInfo);
  const std::shared_ptr<SorvaneApiClient> client = sorvaneApiClient();
  // isServerInfoLoaded is set only after a successful read. A failed read leaves the coroutine by
  // exception and is tried again at the next refresh.
  client->updateApiVersion(info.supportedApis());
  // An absent or empty version is not reported.
  if (info.pelmorVersion() && !info.pelmorVersion()->empty()) client->onPelmorVersion(*info.pelmorVersion());
  client->isServerInfoLoaded = true;
}

void SorvaneApiClientMixin::_reportPelmorVersion(const foundation::HttpResponse& response) {
  const auto version = response.header(pelmorVersionHeader);
  // An answer without the header leaves the reported version untouched.
  if (!version) return;
  const std::shared_ptr<SorvaneApiClient> client = sorvaneApiClient();
  // The answer stands whatever the version handler does with the text.
  try {
    client->onPelmorVersion(*version);
  } catch (...) {
    logError(*client, std::current_exception(), kUnknownErrorText);
  }
}

void SorvaneApiClientMixin::_updateHeadersParamsForApiKey(HeaderMap& headerParams) {
  // No header is added when getApiKey gives nothing. An endpoint without a key throws here, inside
  // the pipeline's try, so _mapFailure turns the error into an IApiException.
  if (const auto key = ApiKey::getApiKey()) headerParams[apiKeyHeader] = *key;
}

void SorvaneApiClientMixin::_updateHeadersParamsForDeviceInfo(HeaderMap& headerParams) {
  for (const auto& [headerName, value] : sorvaneApiClient()->deviceInfoHeaders) {
    // Existing entries with the same name are replaced.
    headerParams[headerName] = _toAscii(value);
  }
}

std::string SorvaneApiClientMixin::_toAscii(const std::string& text) {
  std::string ascii;
  for (const char c : text) {
    // Multi-byte UTF-8 characters are dropped byte by byte: "Café" becomes "Caf", not "Cafe".
    if (static_cast<unsigned char>(c) <= 127) ascii += c;
  }
  return ascii;
}

int SorvaneApiClientMixin::_addRetryCountHeader(HeaderMap& headerParams) {
  int count = 1;
  const auto it = headerParams.find(retryCountHeader);
  if (it != headerParams.end()) {
    int previous = 0;
    const std::string& text = it->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), previous);
    // Only a full, non-negative integer counts. "3" gives 4, while "", "x", "3a", "-1" or a value
    // too large for int restart at 1.
    if (error == std::errc() && end == text.data() + text.size() && previous >= 0) count = previous + 1;
  }
  // Written back so that the retried request carries the count and the next failure continues from
  // it.
  headerParams[retryCountHeader] = std::to_string(count);
  return count;
}

SorvaneApiClientMixin::Mapped SorvaneApiClientMixin::_mapFailure(std::exception_ptr caught,
                                                                 HeaderMap& headerParams,
                                                                 const std::string& path) {
  const std::shared_ptr<SorvaneApiClient> client = sorvaneApiClient();
  try {
    // An IApiException with any code but 400 passes through unchanged. A 400 one, and every other
    // type, goes on to be normalised and inspected.
    std::rethrow_exception(caught);
  } catch (const IApiException& e) {
    if (e.apiException().code() != 400) return {.failure = caught};
  } catch (...) {
  }
  const std::optional<IApiException> normalised = IApiException::from(caught);
  if (!normalised) {
    // A failure that cannot be normalised is logged and replaced by the unknown IApiException.
    logError(*client, caught, kUnknownErrorText);
    return {.failure = std::make_exception_ptr(IApiException::unknown())};
  }

  const std::shared_ptr<const std::exception> inner = normalised->apiException().innerException();
  std::optional<IApiException> result;
  std::optional<std::string> text;
  bool shouldLog = false;
  bool shouldIgnore = false;

  // Every socket failure here comes through the HTTP client, so it counts as the client's failure too.
  const auto* socketFailure = dynamic_cast<const foundation::SocketException*>(inner.get());
  // Socket errors are sorted by OS error code. One group gives noInternet, a second marks the
  // failure as ignored, and any other code keeps a message for a custom exception and is logged.
  // Without an OS error the code is -1, which falls into the last case.
  if (socketFailure) {
    const std::optional<foundation::OSError>& osError = socketFailure->osError();
    const int code = osError ? osError->code : -1;
    if (code == 7 || code == 8 || code == 6) {
      result = IApiException::noInternet(false);
    } else if (code == 61 || code == 103 || code == 104 || code == 111) {
      shouldIgnore = true;
    } else {
      if (!socketFailure->message().empty()) {
        text = socketFailure->message();
      } else if (osError && !osError->message.empty()) {
        text = osError->message;
      }
      shouldLog = true;
    }
  }
  // A socket failure also takes the client-failure branch below, so its message can still become
  // the text.
  const foundation::Exception* clientFailure = socketFailure;
  if (!clientFailure) clientFailure = dynamic_cast<const foundation::HttpClientException*>(inner.get());
  if (clientFailure) {
    // Early-closed connections are resent. The count runs 1 to 4 with a retry each time; at 5
    // _shouldRetry fails, the extra log line is written, and the failure is mapped like any other.
    if (clientFailure->message() == connectionClosedEarly) {
      const int count = _addRetryCountHeader(headerParams);
      if (_shouldRetry(count)) {
        client->onErrorLog(*inner, std::nullopt,
                           std::string(connectionClosedEarly) + " retry count: " + std::to_string(count) +
                               " path: " + path);
        return {.retry = true};
      }
      client->onErrorLog(*inner, std::nullopt, "Connection closed 5 times in row. This is bad.");
    }
    if (!clientFailure->message().empty()) {
      text = clientFailure->message();
      shouldLog = true;
    }
  }

  // Priority order: a result set by the socket branch beats the text, ignore beats both, and
  // unknown is the fallback when nothing else applies. Logging happens whichever result is chosen.
  if (!result && text) result = IApiException::custom(*text);
  if (shouldLog) logError(*client, caught, kUnknownErrorText);
  if (shouldIgnore) result = IApiException::ignore();
  if (!result) result = IApiException::unknown();
  return {.failure = std::make_exception_ptr(*result)};
}

}  // namespace pelmor_connection
