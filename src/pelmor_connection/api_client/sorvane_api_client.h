#pragma once
// The state every server call shares: the API version, the base addresses of the four REST clients, the
// tokens and their expiry, the flags that gate requests, the refresh lock, the host socket with its token
// load, and the hooks through which the connection core reports to the application. One instance per
// process, registered in the service locator; other code looks it up there and keeps no reference.

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>

#include "foundation/async_mutex.h"
#include "foundation/build_settings.h"
#include "foundation/clock.h"
#include "foundation/date_time.h"
#include "pelmor_connection/api_client/api_version.h"
#include "pelmor_connection/api_client/sorvane_api_client_v0.h"
#include "pelmor_connection/api_client/sorvane_api_client_v1.h"
#include "pelmor_connection/models/authorization/submodels/scope_model.h"
#include "pelmor_connection/sockets/socket_connection.h"

namespace pelmor_connection {

// The hooks given by the application. An empty one does nothing (the readers answer "").
struct SorvaneApiClientCallbacks {
  std::function<void(const std::string& pelmorVersion)> onPelmorVersion;
  std::function<void(const std::exception& error, const std::optional<std::string>& stackTrace,
                     const std::string& text)>
      onErrorLog;
  std::function<void(const std::string& refreshToken)> onRefreshToken;
  std::function<void(const std::vector<ScopeModel>& scopes)> onScopes;
  std::function<void(bool deviceRegistered)> onDeviceRegistered;
  std::function<void(const std::string& line)> onInfoLog;
  std::function<std::string()> getLicense;
  std::function<std::string()> getUser;
  std::function<void(ApiVersion version)> onApiVersionChanged;
};

struct SorvaneApiClientSettings {
  // The system clock when absent; also the socket connection's when that has none.
  std::shared_ptr<foundation::Clock> clock;
  SocketConnectionSettings socket;
};

class SorvaneApiClient {
  // First: the initial expiry is read from it.
  std::shared_ptr<foundation::Clock> _clock;

 public:
  explicit SorvaneApiClient(SorvaneApiClientCallbacks callbacks, SorvaneApiClientSettings settings = {});
  SorvaneApiClient(const SorvaneApiClient&) = delete;
  SorvaneApiClient& operator=(const SorvaneApiClient&) = delete;

  decltype(SorvaneApiClientCallbacks::onPelmorVersion) onPelmorVersion;
  decltype(SorvaneApiClientCallbacks::onErrorLog) onErrorLog;
  decltype(SorvaneApiClientCallbacks::onRefreshToken) onRefreshToken;
  decltype(SorvaneApiClientCallbacks::onScopes) onScopes;
  decltype(SorvaneApiClientCallbacks::onDeviceRegistered) onDeviceRegistered;
  decltype(SorvaneApiClientCallbacks::onInfoLog) onInfoLog;
  decltype(SorvaneApiClientCallbacks::getLicense) getLicense;
  decltype(SorvaneApiClientCallbacks::getUser) getUser;
  decltype(SorvaneApiClientCallbacks::onApiVersionChanged) onApiVersionChanged;

  // Header names and values added to authorisation requests.
  const std::map<std::string, std::string> deviceInfoHeaders;
  // The name of the OAuth entry in each client's authentications.
  static constexpr std::string_view authName = "oAuth2";
  // A dot and the vendor's API domain; base addresses are cut back to it.
  static constexpr std::string_view domainSuffix = foundation::buildSettings::apiDomainSuffix;
  static constexpr std::string_view v1Postfix = "/v1";

  // Set once a request for the company list has been answered; never reset.
  bool isVerified = false;
  // Set once the server info has been read during a token refresh; never reset.
  bool isServerInfoLoaded = false;

  // Serialises token refreshes.
  foundation::AsyncMutex refreshTokenLock;
  // Secret: never logged or shown.
  std::string refreshToken;
  // The access token counts as expired before this local instant.
  foundation::DateTime accessTokenExpiry;

  // Serve every v0 / v1 resource endpoint; their requests refresh the access token when it has expired.
  const std::shared_ptr<SorvaneApiClientV0> refreshingApiClientV0;
  const std::shared_ptr<SorvaneApiClientV1> refreshingApiClientV1;
  // Never refresh: the plain v1 client serves "/token", the server info and the credential check.
  const std::shared_ptr<SorvaneApiClientV0> plainApiClientV0;
  const std::shared_ptr<SorvaneApiClientV1> plainApiClientV1;

  // The transport to the host suite on the desktop.
  const std::unique_ptr<SocketConnection> socketConnection;

  ApiVersion apiVersion() const { return _apiVersion; }
  // Stores the version, recomputes the base addresses and tells onApiVersionChanged, also when the version
  // stays the same.
  void setApiVersion(ApiVersion value);
  // v1 when any address holds "/v1", otherwise (no list, an empty list) v0; changes the version only when
  // that differs from the one in use.
  void updateApiVersion(const std::optional<std::vector<std::string>>& urls);

  // The v0 clients get the address cut back to domainSuffix, the v1 clients that followed by "/v1".
  void setBasePath(const std::string& url);
  // Into the OAuth entry of the two refreshing clients; the plain clients keep an empty token.
  void setAccessToken(const std::string& token);
  // Empty access and refresh token, expiry one second before now.
  void resetAuthorization();
  // The user always; licence number and password only when given.
  void updateSocketTokenLoad(const std::string& user,
                             const std::optional<std::string>& license = std::nullopt,
                             const std::optional<std::string>& pass = std::nullopt);

  // The clock the expiry is measured by.
  foundation::Clock& clock() const { return *_clock; }
  std::shared_ptr<foundation::Clock> sharedClock() const { return _clock; }
  // Gone with this object: the owner of the waits on its behalf.
  const QObject* lifetime() const { return &_lifetime; }

  // The address up to and including the last domainSuffix it holds; an address without it stays unchanged.
  static std::string _getBasePathWithPostfixV0(const std::string& url);
  static std::string _getBasePathWithPostfixV1(const std::string& url);

 private:
  void _updateBasePathWithApiVersion();
  foundation::DateTime _oneSecondAgo() const;

  ApiVersion _apiVersion = ApiVersion::v1;
  QObject _lifetime;
};

}  // namespace pelmor_connection
