/*
 * Builds and changes the shared client state. The constructor fills each missing hook with a
 * no-op, starts on v1, and creates the four REST clients and the socket connection. setApiVersion
 * and updateApiVersion then recompute all base addresses from the refreshing v0 client's address.
 * The token methods write into the refreshing clients' OAuth entries and into the socket's token
 * load. All base addresses come from one value, so setBasePath writes all four together.
 */
#include "pelmor_connection/api_client/sorvane_api_client.h"

#include <utility>

#include "wd_api_v0/auth/oauth.h"
#include "wd_api_v1/auth/oauth.h"

namespace pelmor_connection {

namespace {

template <class Function, class Fallback>
Function orDefault(Function given, Fallback fallback) {
  // Callers may leave any hook empty, and calling an empty std::function throws bad_function_call,
  // so the fallback lambda is wrapped in its place.
  if (given) return given;
  return Function(std::move(fallback));
}

SocketConnectionSettings socketSettings(SocketConnectionSettings settings,
                                        const std::shared_ptr<foundation::Clock>& clock) {
  // The client and its socket connection then measure time by the same clock, unless the settings
  // name a separate one for the socket.
  if (!settings.clock) settings.clock = clock;
  return settings;
}

}  // namespace

SorvaneApiClient::SorvaneApiClient(SorvaneApiClientCallbacks callbacks, SorvaneApiClientSettings settings)
    : _clock(settings.clock ? settings.clock : foundation::systemClock()),
      onPelmorVersion(orDefault(std::move(callbacks.onPelmorVersion), [](const std::string&) {})),
      onErrorLog(
          orDefault(std::move(callbacks.onErrorLog),
                    [](const std::exception&, const std::optional<std::string>&, const std::string&) {})),
      onRefreshToken(orDefault(std::move(callbacks.onRefreshToken), [](const std::string&) {})),
      onScopes(orDefault(std::move(callbacks.onScopes), [](const std::vector<ScopeModel>&) {})),
      onDeviceRegistered(orDefault(std::move(callbacks.onDeviceRegistered), [](bool) {})),
      onInfoLog(orDefault(std::move(callbacks.onInfoLog), [](const std::string&) {})),
      getLicense(orDefault(std::move(callbacks.getLicense), [] { return std::string(); })),
      getUser(orDefault(std::move(callbacks.getUser), [] { return std::string(); })),
      onApiVersionChanged(orDefault(std::move(callbacks.onApiVersionChanged), [](ApiVersion) {})),
      accessTokenExpiry(_oneSecondAgo()),
      refreshingApiClientV0(std::make_shared<SorvaneApiClientV0>(true)),
      refreshingApiClientV1(std::make_shared<SorvaneApiClientV1>(true)),
      plainApiClientV0(std::make_shared<SorvaneApiClientV0>(false)),
      plainApiClientV1(std::make_shared<SorvaneApiClientV1>(false)),
      // On the desktop this starts reading the host's INI file and connecting.
      socketConnection(
          std::make_unique<SocketConnection>(socketSettings(std::move(settings.socket), _clock))) {
  // The hook runs while the constructor is still running, before anything else can hold this
  // instance.
  _apiVersion = ApiVersion::v1;
  _updateBasePathWithApiVersion();
  onApiVersionChanged(ApiVersion::v1);
}

void SorvaneApiClient::setApiVersion(ApiVersion value) {
  _apiVersion = value;
  _updateBasePathWithApiVersion();
  onApiVersionChanged(value);
}

void SorvaneApiClient::updateApiVersion(const std::optional<std::vector<std::string>>& urls) {
  ApiVersion chosen = ApiVersion::v0;
  if (urls) {
    for (const std::string& url : *urls) {
      if (url.find("/v1") != std::string::npos) {
        chosen = ApiVersion::v1;
        break;
      }
    }
  }
  // Unlike setApiVersion, nothing happens when the version is unchanged: no hook call and no
  // address rewrite.
  if (chosen != _apiVersion) setApiVersion(chosen);
}

void SorvaneApiClient::setBasePath(const std::string& url) {
  const std::string v0 = _getBasePathWithPostfixV0(url);
  const std::string v1 = _getBasePathWithPostfixV1(url);
  refreshingApiClientV0->basePath = v0;
  refreshingApiClientV1->basePath = v1;
  plainApiClientV0->basePath = v0;
  plainApiClientV1->basePath = v1;
}

std::string SorvaneApiClient::_getBasePathWithPostfixV0(const std::string& url) {
  // Cutting the end away until the address ends with the suffix stops after its last occurrence.
  if (domainSuffix.empty()) return url;
  // rfind picks the last occurrence, so with S twice, "aSbSc" gives "aSbS".
  const std::size_t at = url.rfind(domainSuffix);
  if (at == std::string::npos) return url;
  return url.substr(0, at + domainSuffix.size());
}

std::string SorvaneApiClient::_getBasePathWithPostfixV1(const std::string& url) {
  return _getBasePathWithPostfixV0(url) + std::string(v1Postfix);
}

void SorvaneApiClient::_updateBasePathWithApiVersion() {
  // The version itself plays no part here, because both address forms are always written. When the
  // current v0 address holds domainSuffix, it already ends with it, so it comes back unchanged and
  // the v1 addresses get "/v1" only once.
  const std::string current = refreshingApiClientV0->basePath;
  setBasePath(current);
}

void SorvaneApiClient::setAccessToken(const std::string& token) {
  const std::string name(authName);
  // A client without an OAuth entry named authName gets no token, and the plain clients are not
  // touched at all.
  if (auto oauth = refreshingApiClientV0->getAuthentication<wd_api_v0::OAuth>(name))
    oauth->accessToken = token;
  if (auto oauth = refreshingApiClientV1->getAuthentication<wd_api_v1::OAuth>(name))
    oauth->accessToken = token;
}

void SorvaneApiClient::resetAuthorization() {
  setAccessToken("");
  refreshToken.clear();
  // The expiry goes back to one second before now, so the emptied access token counts as expired
  // at once.
  accessTokenExpiry = _oneSecondAgo();
}

void SorvaneApiClient::updateSocketTokenLoad(const std::string& user,
                                             const std::optional<std::string>& license,
                                             const std::optional<std::string>& pass) {
  TokenLoad& tokenLoad = socketConnection->tokenLoad();
  tokenLoad.user = user;
  // An absent licence or password keeps whatever the token load held before, while the user is
  // overwritten every time.
  if (license) tokenLoad.license = *license;
  if (pass) tokenLoad.pass = *pass;
}

foundation::DateTime SorvaneApiClient::_oneSecondAgo() const {
  // -1'000'000 microseconds is one second, and the instant is taken in local time, like
  // accessTokenExpiry.
  return _clock->now().toLocal().addMicroseconds(-1'000'000);
}

}  // namespace pelmor_connection
