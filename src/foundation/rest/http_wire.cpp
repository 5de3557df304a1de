#include "foundation/rest/http_wire.h"

#include <algorithm>
#include <charconv>
#include <coroutine>
#include <cstdint>
#include <optional>

#include <QCoreApplication>
#include <QHostAddress>
#include <QIODevice>
#include <QLocale>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QTcpSocket>

#include "foundation/text_codec.h"

namespace foundation::rest {

namespace {

constexpr int kMaxRedirects = 50;
// A status, header or chunk-size line longer than this is a broken answer, not something to buffer.
constexpr qsizetype kMaxLineBytes = 64 * 1024;
constexpr qint64 kWriteChunk = 64 * 1024;
// The body is handed to the socket while less than this waits to be written.
constexpr qint64 kWriteAhead = 256 * 1024;

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

bool hasHeader(const std::vector<std::pair<std::string, std::string>>& headers, std::string_view name) {
  for (const auto& entry : headers) {
    if (toLower(entry.first) == name) return true;
  }
  return false;
}

QByteArray hostHeader(const QUrl& url) {
  QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
  if (QHostAddress(url.host()).protocol() == QAbstractSocket::IPv6Protocol) host = '[' + host + ']';
  if (url.port() != -1) host += ':' + QByteArray::number(url.port());
  return host;
}

// The same default as the Qt HTTP client: the system locale, then English, then anything.
std::string acceptLanguage() {
  const QString locale = QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-'));
  if (locale == QLatin1String("C")) return "en,*";
  if (locale.startsWith(QLatin1String("en-"))) return locale.toStdString() + ",*";
  return locale.toStdString() + ",en,*";
}

WireFailure protocolFailure(std::string message) {
  return WireFailure{WireFailure::Kind::protocol, std::move(message)};
}

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
}

// One request and its answer over one connection, closed when the exchange ends.
class Exchange : public std::enable_shared_from_this<Exchange> {
 public:
  explicit Exchange(const WireRequest& request) : _request(request) {}
  ~Exchange() {
    _context.reset();  // no more signals reach this object
    if (_socket) {
      _socket->abort();
      _socket.release()->deleteLater();
    }
  }
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  void start();

  struct Awaiter {
    std::shared_ptr<Exchange> exchange;
    bool await_ready() const noexcept { return exchange->_result.has_value(); }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { exchange->_waiter = waiter; }
    WireResult await_resume() { return std::move(*exchange->_result); }
  };

 private:
  enum class Phase { statusLine, headers, body, bodyToClose, chunkSize, chunkData, chunkEnd, trailers, done };

  void onConnected();
  void pump();
  void onReadyRead();
  void onError(QAbstractSocket::SocketError error);
  void onClosed();
  void parse();
  void headersComplete();
  std::optional<std::string> takeLine();
  void fail(WireFailure::Kind kind, std::string message, int socketError = -1);
  void finish(WireResult result);

  WireRequest _request;
  std::unique_ptr<QObject> _context = std::make_unique<QObject>();
  std::unique_ptr<QTcpSocket> _socket;
  std::unique_ptr<QIODevice> _body;
  int64_t _bodySent = 0;
  QByteArray _in;
  Phase _phase = Phase::statusLine;
  int64_t _remaining = 0;
  HttpResponse _response;
  std::optional<WireResult> _result;
  std::coroutine_handle<> _waiter;
};

void Exchange::start() {
  const bool tls = _request.url.scheme() == QLatin1String("https");
  if (!tls && _request.url.scheme() != QLatin1String("http")) {
    fail(WireFailure::Kind::protocol, "Protocol \"" + _request.url.scheme().toStdString() + "\" is unknown");
    return;
  }
  // The proxy the Qt HTTP client would pick for this URL; one that cannot tunnel is passed by.
  QNetworkProxy proxy(QNetworkProxy::NoProxy);
  for (const QNetworkProxy& candidate :
       QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(_request.url))) {
    if (candidate.type() == QNetworkProxy::NoProxy ||
        (candidate.capabilities() & QNetworkProxy::TunnelingCapability)) {
      proxy = candidate;
      break;
    }
  }

  QObject* context = _context.get();
  if (tls) {
    auto* socket = new QSslSocket;
    _socket.reset(socket);
    QObject::connect(socket, &QSslSocket::encrypted, context, [this] { onConnected(); });
  } else {
    _socket = std::make_unique<QTcpSocket>();
    QObject::connect(_socket.get(), &QTcpSocket::connected, context, [this] { onConnected(); });
  }
  _socket->setProxy(proxy);
  QObject::connect(_socket.get(), &QTcpSocket::readyRead, context, [this] { onReadyRead(); });
  QObject::connect(_socket.get(), &QTcpSocket::bytesWritten, context, [this] { pump(); });
  QObject::connect(_socket.get(), &QTcpSocket::errorOccurred, context,
                   [this](QAbstractSocket::SocketError error) { onError(error); });
  QObject::connect(_socket.get(), &QTcpSocket::disconnected, context, [this] { onClosed(); });

  const quint16 port = static_cast<quint16>(_request.url.port(tls ? 443 : 80));
  if (tls) {
    // Peer verification with the system's certificate authorities and the URL's host name is the default.
    static_cast<QSslSocket*>(_socket.get())->connectToHostEncrypted(_request.url.host(), port);
  } else {
    _socket->connectToHost(_request.url.host(), port);
  }
}

void Exchange::onConnected() {
  if (_result) return;
  const auto& headers = _request.headers;
  QByteArray head = QByteArray::fromStdString(_request.method) + ' ' + requestTarget(_request.url) +
                    " HTTP/1.1\r\nHost: " + hostHeader(_request.url) + "\r\n";
  for (const auto& [name, value] : headers) {
    head += QByteArray::fromStdString(name) + ": " + QByteArray::fromStdString(value) + "\r\n";
  }
  if (_request.body && !hasHeader(headers, "content-length")) {
    head += "Content-Length: " + QByteArray::number(static_cast<qint64>(_request.bodyLength)) + "\r\n";
  }
  if (!hasHeader(headers, "connection")) head += "Connection: close\r\n";
  if (!hasHeader(headers, "user-agent")) head += "User-Agent: Mozilla/5.0\r\n";
  if (!hasHeader(headers, "accept-language")) {
    head += "Accept-Language: " + QByteArray::fromStdString(acceptLanguage()) + "\r\n";
  }
  head += "\r\n";
  _socket->write(head);
  if (_result) return;
  if (_request.body) _body = _request.body();
  pump();
}

void Exchange::pump() {
  while (!_result && _body && _bodySent < _request.bodyLength && _socket->bytesToWrite() < kWriteAhead) {
    const QByteArray chunk = _body->read(std::min<int64_t>(kWriteChunk, _request.bodyLength - _bodySent));
    if (chunk.isEmpty()) break;
    _bodySent += chunk.size();
    _socket->write(chunk);
  }
  if (_body && _bodySent >= _request.bodyLength) _body.reset();
}

void Exchange::onReadyRead() {
  if (_result) return;
  _in += _socket->readAll();
  parse();
}

void Exchange::onError(QAbstractSocket::SocketError error) {
  if (_result) return;
  using Kind = WireFailure::Kind;
  const std::string text = _socket->errorString().toStdString();
  switch (error) {
    case QAbstractSocket::RemoteHostClosedError:
      onClosed();
      return;
    case QAbstractSocket::ConnectionRefusedError:
      return fail(Kind::connectionRefused, text, error);
    case QAbstractSocket::HostNotFoundError:
      return fail(Kind::hostNotFound, text, error);
    case QAbstractSocket::SocketTimeoutError:
      return fail(Kind::timedOut, text, error);
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
      return fail(Kind::tls, text, error);
    case QAbstractSocket::ProxyAuthenticationRequiredError:
    case QAbstractSocket::ProxyProtocolError:
      return fail(Kind::protocol, text, error);
    default:
      return fail(Kind::socket, text, error);
  }
}

void Exchange::onClosed() {
  if (_result) return;
  _in += _socket->readAll();
  parse();
  if (_result) return;
  if (_phase == Phase::bodyToClose) {
    _phase = Phase::done;
    finish(std::move(_response));
  } else if (_phase == Phase::statusLine || _phase == Phase::headers) {
    fail(WireFailure::Kind::closedBeforeHeaders, "Connection closed before full header was received");
  } else {
    fail(WireFailure::Kind::closedWhileReceiving, "Connection closed while receiving data");
  }
}

std::optional<std::string> Exchange::takeLine() {
  const auto end = _in.indexOf('\n');
  if (end < 0) {
    if (_in.size() > kMaxLineBytes) fail(WireFailure::Kind::protocol, "Header line too long");
    return std::nullopt;
  }
  std::string line = _in.left(end).toStdString();
  _in.remove(0, end + 1);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void Exchange::parse() {
  while (!_result) {
    switch (_phase) {
      case Phase::statusLine: {
        const auto line = takeLine();
        if (!line) return;
        // "HTTP/1.x 200 OK"
        int status = 0;
        const bool versionOk = line->starts_with("HTTP/1.") && line->size() >= 12 && (*line)[8] == ' ';
        const char* digits = line->data() + 9;
        if (versionOk) std::from_chars(digits, digits + 3, status);
        if (!versionOk || status < 100 || status > 999 || (line->size() > 12 && (*line)[12] != ' ')) {
          return fail(WireFailure::Kind::protocol, "Invalid response status line");
        }
        _response = HttpResponse{};
        _response.statusCode = status;
        _response.reasonPhrase = line->size() > 13 ? trimmed(line->substr(13)) : std::string();
        _phase = Phase::headers;
        break;
      }
      case Phase::headers: {
        const auto line = takeLine();
        if (!line) return;
        if (line->empty()) {
          headersComplete();
          break;
        }
        const auto colon = line->find(':');
        if (colon == std::string::npos || colon == 0) continue;  // not a header line
        _response.addHeader(trimmed(line->substr(0, colon)), trimmed(line->substr(colon + 1)));
        break;
      }
      case Phase::body:
      case Phase::chunkData: {
        const auto n = std::min<int64_t>(_remaining, _in.size());
        _response.bodyBytes.append(_in.constData(), static_cast<std::size_t>(n));
        _in.remove(0, static_cast<qsizetype>(n));
        _remaining -= n;
        if (_remaining > 0) return;
        if (_phase == Phase::chunkData) {
          _phase = Phase::chunkEnd;
        } else {
          _phase = Phase::done;
          finish(std::move(_response));
        }
        break;
      }
      case Phase::bodyToClose:
        _response.bodyBytes.append(_in.constData(), static_cast<std::size_t>(_in.size()));
        _in.clear();
        return;
      case Phase::chunkSize: {
        const auto line = takeLine();
        if (!line) return;
        const std::string size = trimmed(line->substr(0, line->find(';')));
        uint64_t value = 0;
        const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), value, 16);
        if (size.empty() || error != std::errc() || end != size.data() + size.size() ||
            value > static_cast<uint64_t>(INT64_MAX)) {
          return fail(WireFailure::Kind::protocol, "Invalid chunk size");
        }
        _remaining = static_cast<int64_t>(value);
        _phase = _remaining == 0 ? Phase::trailers : Phase::chunkData;
        break;
      }
      case Phase::chunkEnd: {
        const auto line = takeLine();
        if (!line) return;
        if (!line->empty()) return fail(WireFailure::Kind::protocol, "Invalid chunk end");
        _phase = Phase::chunkSize;
        break;
      }
      case Phase::trailers: {
        const auto line = takeLine();
        if (!line) return;
        if (line->empty()) {
          _phase = Phase::done;
          finish(std::move(_response));
        }
        break;
      }
      case Phase::done:
        return;
    }
  }
}

void Exchange::headersComplete() {
  const int status = _response.statusCode;
  if (status >= 100 && status < 200 && status != 101) {
    _phase = Phase::statusLine;  // an interim answer; the real one follows
    return;
  }
  if (_request.method == "HEAD" || status == 101 || status == 204 || status == 304) {
    _phase = Phase::done;
    return finish(std::move(_response));
  }
  const auto coding = _response.header("transfer-encoding");
  if (coding && toLower(*coding).find("chunked") != std::string::npos) {
    _phase = Phase::chunkSize;
    return;
  }
  const auto length = _response.header("content-length");
  if (!length) {
    _phase = Phase::bodyToClose;
    return;
  }
  // A repeated header arrives joined ("5, 5"); its values must agree.
  std::optional<int64_t> value;
  std::string_view rest = *length;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    const std::string part = trimmed(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    int64_t parsed = -1;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parsed);
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || parsed < 0 ||
        (value && *value != parsed)) {
      return fail(WireFailure::Kind::protocol, "Invalid Content-Length");
    }
    value = parsed;
  }
  if (!value) return fail(WireFailure::Kind::protocol, "Invalid Content-Length");
  _remaining = *value;
  _phase = Phase::body;
}

void Exchange::fail(WireFailure::Kind kind, std::string message, int socketError) {
  finish(WireFailure{kind, std::move(message), socketError});
}

void Exchange::finish(WireResult result) {
  if (_result) return;
  _result = std::move(result);
  _body.reset();
  const std::coroutine_handle<> waiter = std::exchange(_waiter, nullptr);
  if (!waiter) return;
  // The waiter resumes from the event loop, never inside the socket's own signal.
  std::weak_ptr<Exchange> alive = weak_from_this();
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || !QMetaObject::invokeMethod(
                            app,
                            [alive, waiter] {
                              if (!alive.expired()) waiter.resume();
                            },
                            Qt::QueuedConnection)) {
    waiter.resume();
  }
}

QCoro::Task<WireResult> sendOnce(WireRequest request) {
  auto exchange = std::make_shared<Exchange>(request);
  exchange->start();
  WireResult result = co_await Exchange::Awaiter{exchange};
  co_return result;
}

}  // namespace

QByteArray requestTarget(const QUrl& url) {
  QByteArray target =
      url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment | QUrl::FullyEncoded);
  if (target.isEmpty() || target.startsWith('?')) target.prepend('/');
  return target;
}

QCoro::Task<WireResult> sendRequest(WireRequest request) {
  // Redirects as the Qt HTTP client follows them: never from https to http, at most 50; 307 and 308 keep the
  // method and body, the others go on as GET (HEAD stays HEAD) without a body.
  for (int redirects = 0;; ++redirects) {
    WireResult result = co_await sendOnce(request);
    const auto* response = std::get_if<HttpResponse>(&result);
    if (response == nullptr || !isRedirect(response->statusCode)) co_return result;

    const auto location = response->header("location");
    QUrl target = location ? QUrl::fromEncoded(QByteArray::fromStdString(*location)) : QUrl();
    if (!target.isValid() || target.isEmpty()) co_return protocolFailure("Unknown protocol specified");
    if (redirects >= kMaxRedirects) co_return protocolFailure("Too many redirects");
    if (target.isRelative()) target = request.url.resolved(target);
    if (target.scheme() != QLatin1String("http") && target.scheme() != QLatin1String("https")) {
      co_return protocolFailure("Unknown protocol specified");
    }
    if (request.url.scheme() == QLatin1String("https") && target.scheme() == QLatin1String("http")) {
      co_return protocolFailure("Insecure redirect");
    }
    if (response->statusCode != 307 && response->statusCode != 308) {
      if (request.method != "HEAD") request.method = "GET";
      request.body = nullptr;
      request.bodyLength = 0;
      std::erase_if(request.headers, [](const auto& header) {
        const std::string name = toLower(header.first);
        return name == "content-length" || name == "content-type";
      });
    }
    // Credentials go only back to the origin they were meant for.
    if (target.scheme() != request.url.scheme() || target.host() != request.url.host() ||
        target.port(-1) != request.url.port(-1)) {
      std::erase_if(request.headers, [](const auto& header) {
        const std::string name = toLower(header.first);
        return name == "authorization" || name == "cookie" || name == "api-key";
      });
    }
    request.url = target;
  }
}

}  // namespace foundation::rest
