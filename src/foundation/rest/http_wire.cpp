#include "foundation/rest/http_wire.h"

#include <algorithm>
#include <charconv>
#include <coroutine>
#include <cstdint>
#include <optional>

#include <QHostAddress>
#include <QIODevice>
#include <QLocale>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "foundation/event_loop_waits.h"
#include "foundation/text_codec.h"

namespace foundation::rest {

namespace {

constexpr int kMaxRedirects = 50;
// A status, header or chunk-size line longer than this is a broken answer, not something to buffer.
constexpr qsizetype kMaxLineBytes = 64 * 1024;
// The status line and header lines of one answer (interim answers included), and its trailers.
constexpr qsizetype kMaxHeadBytes = 256 * 1024;
constexpr int kMaxHeaderFields = 100;
// At most this much of a body is reserved ahead from its Content-Length.
constexpr int64_t kMaxBodyReserve = 64 * 1024 * 1024;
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

// An HTTP token: the characters a method or a header name may hold.
bool isToken(std::string_view text) {
  static constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kSymbols.find(c) != std::string_view::npos;
  });
}

// The elements of a comma-separated header value, trimmed and in lower case; empty ones left out.
std::vector<std::string> listTokens(std::string_view value) {
  std::vector<std::string> tokens;
  while (!value.empty()) {
    const auto comma = value.find(',');
    std::string token = toLower(trimmed(value.substr(0, comma)));
    if (!token.empty()) tokens.push_back(std::move(token));
    value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
  }
  return tokens;
}

bool breaksLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

bool isIdempotent(std::string_view method) {
  return method == "GET" || method == "HEAD" || method == "PUT" || method == "DELETE" || method == "OPTIONS";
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

// How a URL is reached: the proxy the Qt HTTP client would pick for it, and whether the request goes to an
// HTTP proxy in absolute form (plain http) instead of through a tunnel. A proxy that can do neither is passed
// by.
struct Route {
  QNetworkProxy proxy{QNetworkProxy::NoProxy};
  bool absoluteForm = false;
  QString key;  // the pool's key: origin and proxy
};

Route routeFor(const QUrl& url) {
  const bool tls = url.scheme() == QLatin1String("https");
  Route route;
  for (const QNetworkProxy& candidate : QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url))) {
    const bool httpProxy =
        candidate.type() == QNetworkProxy::HttpProxy || candidate.type() == QNetworkProxy::HttpCachingProxy;
    if (!tls && httpProxy) {
      route.proxy = candidate;
      route.absoluteForm = true;
      break;
    }
    if (candidate.type() == QNetworkProxy::NoProxy ||
        (candidate.capabilities() & QNetworkProxy::TunnelingCapability)) {
      route.proxy = candidate;
      break;
    }
  }
  route.key = url.scheme() + QLatin1String("://") + QString::fromLatin1(hostHeader(url)) + QLatin1Char(' ') +
              QString::number(url.port(tls ? 443 : 80));
  if (route.proxy.type() != QNetworkProxy::NoProxy) {
    route.key += QLatin1String(" via ") + QString::number(route.proxy.type()) + QLatin1Char(' ') +
                 route.proxy.hostName() + QLatin1Char(':') + QString::number(route.proxy.port()) +
                 QLatin1Char(' ') + route.proxy.user();
  }
  return route;
}

std::string kernelEndMessage(WireFailure::Kind kind) {
  return kind == WireFailure::Kind::timedOut ? "Connection timed out" : "Connection reset by peer";
}

WireFailure abortedFailure() { return WireFailure{WireFailure::Kind::aborted, "Software caused connection abort"}; }

// Ends the exchanges under way on the pool's connections.
void endExchangesOf(const ConnectionPool* pool);

}  // namespace

// A socket and what it is known by. On Linux a second descriptor of the socket is kept so that, once the
// socket reports its peer gone, the kernel can still tell a reset or a time-out from an orderly close (the
// socket itself reports them alike, or as an invalid descriptor).
class Connection {
 public:
  Connection(std::unique_ptr<QTcpSocket> opened, QString origin) : socket(std::move(opened)), key(std::move(origin)) {}
  ~Connection() {
    closeDuplicate();
    if (socket) {
      socket->abort();
      socket.release()->deleteLater();
    }
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Once connected: the peer is probed while the connection is silent, and the descriptor is kept.
  void connected() {
#ifdef Q_OS_LINUX
    const int descriptor = static_cast<int>(socket->socketDescriptor());
    if (descriptor < 0) return;
    // Probes after 15 s of silence, 15 s apart; 5 unanswered in a row end the connection. They span a
    // minute: only an outage about that long swallows all of them (or their answers).
    const int on = 1, idle = 15, interval = 15, count = 5;
    ::setsockopt(descriptor, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
    if (_duplicate < 0) _duplicate = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
#endif
  }
  // How the kernel ended the connection: timed out (unanswered retransmissions or probes) or reset; nothing
  // while it is open or was closed in order. Takes the socket's pending error.
  // `seenClosed`: the socket saw the end as a close or a reset. It takes a reset's error itself, so then
  // only an error still pending can make it a time-out; a time-out reaches the socket as an error.
  std::optional<WireFailure::Kind> kernelEnd(bool seenClosed) const {
#ifdef Q_OS_LINUX
    if (_duplicate < 0) return std::nullopt;
    int error = 0;
    socklen_t errorLength = sizeof error;
    if (::getsockopt(_duplicate, SOL_SOCKET, SO_ERROR, &error, &errorLength) == 0) {
      if (error == ETIMEDOUT) return WireFailure::Kind::timedOut;
      if (error == ECONNRESET || error == EPIPE) return WireFailure::Kind::connectionReset;
    }
    tcp_info info{};
    socklen_t length = sizeof info;
    if (::getsockopt(_duplicate, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return std::nullopt;
    // An orderly close leaves the connection half open (CLOSE_WAIT); a reset or a time-out ends it at once.
    if (info.tcpi_state != TCP_CLOSE) return std::nullopt;
    // The kernel gives up while it still retransmits or probes; a reset comes while it does neither.
    if (!seenClosed && (info.tcpi_retransmits > 0 || info.tcpi_probes > 0)) return WireFailure::Kind::timedOut;
    return WireFailure::Kind::connectionReset;
#else
    return std::nullopt;
#endif
  }
  // Open, with nothing waiting to be read and no end: neither in the socket's buffers nor in the kernel's
  // (for TLS not even a raw byte), so a request sent now gets the first answer that arrives.
  bool quiet() const {
    if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesAvailable() > 0) return false;
    if (const auto* tls = qobject_cast<const QSslSocket*>(socket.get()); tls && tls->encryptedBytesAvailable() > 0) {
      return false;
    }
#ifdef Q_OS_LINUX
    char byte = 0;
    const ssize_t peeked = ::recv(static_cast<int>(socket->socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
#else
    return true;
#endif
  }

  std::unique_ptr<QTcpSocket> socket;
  const QString key;

 private:
  void closeDuplicate() {
#ifdef Q_OS_LINUX
    if (_duplicate >= 0) ::close(_duplicate);
    _duplicate = -1;
#endif
  }
  int _duplicate = -1;
};

struct ConnectionPool::Idle {
  std::unique_ptr<Connection> connection;
  std::unique_ptr<QObject> context;  // its signals and its idle timer
};

class ConnectionPool::Slot {
 public:
  // `reuse`: an idle connection of the route may serve the request.
  Slot(std::shared_ptr<ConnectionPool> pool, QString key, bool reuse)
      : _pool(std::move(pool)), _key(std::move(key)), _reuse(reuse) {}
  ~Slot() {
    if (_held) {
      _pool->release(_key, std::move(_kept));
    } else {
      std::erase(_pool->_waiting, this);
    }
  }
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

  // Only a pointer: GCC 12 destroys temporaries of a co_await expression twice.
  struct Awaiter {
    Slot* slot;
    bool await_ready() const noexcept { return slot->_held; }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { slot->_waiter = waiter; }
    void await_resume() const noexcept {}
  };
  // Waits for a place: none is taken ahead of an earlier request of the same route.
  Awaiter place() {
    const bool queued = std::any_of(_pool->_waiting.begin(), _pool->_waiting.end(),
                                    [this](const Slot* other) { return other->_key == _key; });
    _held = !queued && _pool->grant(*this);
    if (!_held) _pool->_waiting.push_back(this);
    return Awaiter{this};
  }

  // With the place, a sound idle connection of the route when one was allowed and found.
  std::unique_ptr<Connection> idle;
  // What serves the next request once the slot ends.
  void keep(std::unique_ptr<Connection> connection) { _kept = std::move(connection); }

 private:
  friend class ConnectionPool;
  std::shared_ptr<ConnectionPool> _pool;
  const QString _key;
  const bool _reuse;
  bool _held = false;
  std::unique_ptr<Connection> _kept;
  std::coroutine_handle<> _waiter;
  // Resumes the waiter, unless the slot is gone first.
  std::unique_ptr<QObject> _context = std::make_unique<QObject>();
};

namespace {

std::vector<ConnectionPool*>& livePools() {
  static std::vector<ConnectionPool*> pools;
  return pools;
}

}  // namespace

ConnectionPool::ConnectionPool() { livePools().push_back(this); }

ConnectionPool::~ConnectionPool() {
  std::erase(livePools(), this);
  close();
}

std::size_t ConnectionPool::idleCount() const { return _idle.size(); }

void ConnectionPool::networkChanged() {
  for (ConnectionPool* pool : livePools()) pool->closeIdle();
}

bool ConnectionPool::grant(Slot& slot) {
  if (slot._reuse) {
    slot.idle = takeIdle(slot._key);
    if (slot.idle) return true;
  }
  int& open = _open[slot._key];
  if (open < maxPerRoute) {
    ++open;
    return true;
  }
  // An idle connection the request cannot use makes room for a fresh one.
  const auto unused = std::find_if(_idle.begin(), _idle.end(),
                                   [&slot](const Idle& idle) { return idle.connection->key == slot._key; });
  if (unused == _idle.end()) return false;
  _idle.erase(unused);
  return true;
}

std::unique_ptr<Connection> ConnectionPool::takeIdle(const QString& key) {
  // The most recently used first: the least likely to have been closed by its server.
  for (auto it = _idle.rbegin(); it != _idle.rend();) {
    if (it->connection->key != key) {
      ++it;
      continue;
    }
    Idle idle = std::move(*it);
    it = std::make_reverse_iterator(_idle.erase(std::next(it).base()));
    idle.context.reset();
    if (idle.connection->quiet()) return std::move(idle.connection);
    --_open[key];
  }
  return nullptr;
}

void ConnectionPool::release(const QString& key, std::unique_ptr<Connection> kept) {
  if (_closed || !kept || kept->socket->state() != QAbstractSocket::ConnectedState) {
    kept.reset();
    --_open[key];
    return serve(key);
  }
  auto context = std::make_unique<QObject>();
  const Connection* connection = kept.get();
  QTcpSocket* socket = kept->socket.get();
  // Anything the server sends or does while the connection is idle ends it.
  auto drop = [self = std::weak_ptr<ConnectionPool*>(_self), connection] {
    if (const auto pool = self.lock()) (*pool)->drop(connection);
  };
  QObject::connect(socket, &QTcpSocket::readyRead, context.get(), drop, Qt::QueuedConnection);
  QObject::connect(socket, &QTcpSocket::disconnected, context.get(), drop, Qt::QueuedConnection);
  QObject::connect(socket, &QTcpSocket::errorOccurred, context.get(), drop, Qt::QueuedConnection);
  QTimer::singleShot(idleTimeoutMs, context.get(), drop);
  _idle.push_back(Idle{std::move(kept), std::move(context)});
  serve(key);
}

void ConnectionPool::drop(const Connection* connection) {
  const auto it = std::find_if(_idle.begin(), _idle.end(),
                               [connection](const Idle& idle) { return idle.connection.get() == connection; });
  if (it == _idle.end()) return;
  Idle idle = std::move(*it);
  _idle.erase(it);
  // This runs inside one of the context's own connections, or its timer.
  QObject::disconnect(idle.connection->socket.get(), nullptr, idle.context.get(), nullptr);
  idle.context.release()->deleteLater();
  --_open[idle.connection->key];
  serve(idle.connection->key);
}

void ConnectionPool::closeIdle() {
  std::vector<Idle> closing = std::move(_idle);
  _idle.clear();
  for (const Idle& idle : closing) --_open[idle.connection->key];
  for (const Idle& idle : closing) serve(idle.connection->key);
}

void ConnectionPool::close() {
  _closed = true;
  // Requests waiting for a place go on without one and fail (sendOnce).
  for (Slot* slot : std::exchange(_waiting, {})) {
    if (const std::coroutine_handle<> waiter = std::exchange(slot->_waiter, nullptr)) {
      resumeFromEventLoop(waiter, slot->_context.get());
    }
  }
  closeIdle();
  endExchangesOf(this);
}

void ConnectionPool::closeAll() {
  for (ConnectionPool* pool : std::vector<ConnectionPool*>(livePools())) pool->close();
}

// Places freed on the route go to its waiting slots, first come first served.
void ConnectionPool::serve(const QString& key) {
  std::vector<Slot*> granted;
  for (auto it = _waiting.begin(); it != _waiting.end();) {
    Slot* slot = *it;
    if (slot->_key != key) {
      ++it;
      continue;
    }
    if (!grant(*slot)) break;
    slot->_held = true;
    it = _waiting.erase(it);
    granted.push_back(slot);
  }
  for (Slot* slot : granted) {
    if (const std::coroutine_handle<> waiter = std::exchange(slot->_waiter, nullptr)) {
      resumeFromEventLoop(waiter, slot->_context.get());
    }
  }
}

namespace {

// One request and its answer over one connection: a fresh one, or a reused one handed in.
class Exchange : public std::enable_shared_from_this<Exchange> {
 public:
  // `pooled`: the connection may serve further requests; `reused`: one that has served some already.
  Exchange(const WireRequest& request, Route route, bool pooled, std::unique_ptr<Connection> reused)
      : _request(request), _route(std::move(route)), _pooled(pooled), _connection(std::move(reused)) {}
  ~Exchange() { _context.reset(); }  // no more signals reach this object
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  void start();
  // Nothing of an answer arrived before the connection closed or was reset, or the server answered that it
  // had waited too long for a request (408): it has not processed this one.
  bool endedUnanswered() const {
    if (const auto* response = std::get_if<HttpResponse>(&*_result)) return response->statusCode == 408;
    const auto* failure = std::get_if<WireFailure>(&*_result);
    return failure && !_received &&
           (failure->kind == WireFailure::Kind::closedBeforeHeaders ||
            failure->kind == WireFailure::Kind::connectionReset);
  }
  // The connection, when its answer left it fit for the next request.
  std::unique_ptr<Connection> takeReusable() { return _reusable ? std::move(_connection) : nullptr; }
  // Ends the exchange on this side: it fails as aborted and its connection closes.
  void abort() {
    if (_result) return;
    finish(abortedFailure());
    if (_connection) _connection->socket->abort();
  }

  // Only a pointer: GCC 12 destroys temporaries of a co_await expression twice.
  struct Awaiter {
    Exchange* exchange;
    bool await_ready() const noexcept { return exchange->_result.has_value(); }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { exchange->_waiter = waiter; }
    WireResult await_resume() { return std::move(*exchange->_result); }
  };

 private:
  enum class Phase { statusLine, headers, body, bodyToClose, chunkSize, chunkData, chunkEnd, trailers, done };

  QTcpSocket& socket() { return *_connection->socket; }
  void connectSignals();
  void onConnected();
  void pump();
  void onError(QAbstractSocket::SocketError error);
  void onClosed();
  void parse();
  bool readBody();
  void headersComplete();
  std::optional<std::string> takeLine(bool head);
  void fail(WireFailure::Kind kind, std::string message, int socketError = -1);
  // The kernel's own cause when it ended the connection, else the given failure.
  void failByKernelOr(WireFailure::Kind kind, std::string message, int socketError);
  void finish(WireResult result);

  WireRequest _request;
  Route _route;
  bool _pooled;
  bool _reusable = false;
  std::unique_ptr<Connection> _connection;
  std::unique_ptr<QObject> _context = std::make_unique<QObject>();
  std::unique_ptr<QObject> _resumeContext = std::make_unique<QObject>();
  std::unique_ptr<QIODevice> _body;
  int64_t _bodySent = 0;
  QByteArray _in;
  bool _received = false;
  Phase _phase = Phase::statusLine;
  int64_t _remaining = 0;
  qsizetype _headBytes = 0;
  int _headerFields = 0;
  bool _keepAlive = false;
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
  if (_connection) {
    connectSignals();
    onConnected();
    return;
  }

  if (tls) {
    _connection = std::make_unique<Connection>(std::make_unique<QSslSocket>(), _route.key);
    QObject::connect(static_cast<QSslSocket*>(&socket()), &QSslSocket::encrypted, _context.get(),
                     [this] { onConnected(); });
  } else {
    _connection = std::make_unique<Connection>(std::make_unique<QTcpSocket>(), _route.key);
    QObject::connect(&socket(), &QTcpSocket::connected, _context.get(), [this] { onConnected(); });
  }
  QObject::connect(&socket(), &QTcpSocket::connected, _context.get(), [this] { _connection->connected(); });
  connectSignals();

  QString host = _request.url.host();
  quint16 port = static_cast<quint16>(_request.url.port(tls ? 443 : 80));
  if (_route.absoluteForm) {
    host = _route.proxy.hostName();
    port = _route.proxy.port();
    socket().setProxy(QNetworkProxy::NoProxy);
  } else {
    socket().setProxy(_route.proxy);
  }
  if (tls) {
    // Peer verification with the system's certificate authorities and the URL's host name is the default.
    static_cast<QSslSocket&>(socket()).connectToHostEncrypted(host, port);
  } else {
    socket().connectToHost(host, port);
  }
}

void Exchange::connectSignals() {
  QObject* context = _context.get();
  QObject::connect(&socket(), &QTcpSocket::readyRead, context, [this] { parse(); });
  QObject::connect(&socket(), &QTcpSocket::bytesWritten, context, [this] { pump(); });
  QObject::connect(&socket(), &QTcpSocket::errorOccurred, context,
                   [this](QAbstractSocket::SocketError error) { onError(error); });
  QObject::connect(&socket(), &QTcpSocket::disconnected, context, [this] { onClosed(); });
}

void Exchange::onConnected() {
  if (_result) return;
  const auto& headers = _request.headers;
  const QByteArray target = _route.absoluteForm ? _request.url.scheme().toLatin1() + "://" +
                                                      hostHeader(_request.url) + requestTarget(_request.url)
                                                : requestTarget(_request.url);
  QByteArray head = QByteArray::fromStdString(_request.method) + ' ' + target + " HTTP/1.1\r\nHost: " +
                    hostHeader(_request.url) + "\r\n";
  for (const auto& [name, value] : headers) {
    head += QByteArray::fromStdString(name) + ": " + QByteArray::fromStdString(value) + "\r\n";
  }
  if (_request.body && !hasHeader(headers, "content-length")) {
    head += "Content-Length: " + QByteArray::number(static_cast<qint64>(_request.bodyLength)) + "\r\n";
  }
  if (!_pooled && !hasHeader(headers, "connection")) head += "Connection: close\r\n";
  if (!hasHeader(headers, "user-agent")) head += "User-Agent: Mozilla/5.0\r\n";
  if (!hasHeader(headers, "accept-language")) {
    head += "Accept-Language: " + QByteArray::fromStdString(acceptLanguage()) + "\r\n";
  }
  if (_route.absoluteForm && !_route.proxy.user().isEmpty() && !hasHeader(headers, "proxy-authorization")) {
    head += "Proxy-Authorization: Basic " +
            (_route.proxy.user() + QLatin1Char(':') + _route.proxy.password()).toUtf8().toBase64() + "\r\n";
  }
  head += "\r\n";
  socket().write(head);
  if (_result) return;
  if (_request.body) _body = _request.body();
  pump();
}

void Exchange::pump() {
  while (!_result && _body && _bodySent < _request.bodyLength && socket().bytesToWrite() < kWriteAhead) {
    const QByteArray chunk = _body->read(std::min<int64_t>(kWriteChunk, _request.bodyLength - _bodySent));
    if (chunk.isEmpty()) break;
    _bodySent += chunk.size();
    socket().write(chunk);
  }
  if (_body && _bodySent >= _request.bodyLength) _body.reset();
}

void Exchange::onError(QAbstractSocket::SocketError error) {
  if (_result) return;
  using Kind = WireFailure::Kind;
  const std::string text = socket().errorString().toStdString();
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
      return failByKernelOr(Kind::socket, text, error);
  }
}

void Exchange::onClosed() {
  if (_result) return;
  parse();
  if (_result) return;
  if (const auto end = _connection->kernelEnd(true)) {
    fail(*end, kernelEndMessage(*end), QAbstractSocket::RemoteHostClosedError);
  } else if (_phase == Phase::bodyToClose) {
    _phase = Phase::done;
    finish(std::move(_response));
  } else if (_phase == Phase::statusLine || _phase == Phase::headers) {
    fail(WireFailure::Kind::closedBeforeHeaders, "Connection closed before full header was received");
  } else {
    fail(WireFailure::Kind::closedWhileReceiving, "Connection closed while receiving data");
  }
}

// The next line without its line end, once it is complete. Lines of the head count against its bound
// whether or not their end has arrived yet.
std::optional<std::string> Exchange::takeLine(bool head) {
  const auto end = _in.indexOf('\n');
  const qsizetype length = end < 0 ? _in.size() : end + 1;
  if (head && _headBytes + length > kMaxHeadBytes) {
    fail(WireFailure::Kind::protocol, "Header too large");
    return std::nullopt;
  }
  if (length > kMaxLineBytes + 2) {
    fail(WireFailure::Kind::protocol, "Header line too long");
    return std::nullopt;
  }
  if (end < 0) return std::nullopt;
  if (head) _headBytes += length;
  std::string line(_in.constData(), static_cast<std::size_t>(end));
  _in.remove(0, end + 1);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Body bytes go from the socket straight into the answer, once.
bool Exchange::readBody() {
  auto& body = _response.bodyBytes;
  const bool toClose = _phase == Phase::bodyToClose;
  if (!_in.isEmpty()) {
    const qsizetype n = toClose ? _in.size() : static_cast<qsizetype>(std::min<int64_t>(_remaining, _in.size()));
    body.append(_in.constData(), static_cast<std::size_t>(n));
    _in.remove(0, n);
    if (!toClose) _remaining -= n;
    return true;
  }
  const qint64 available = socket().bytesAvailable();
  if (available <= 0) return false;
  const qint64 wanted = toClose ? available : std::min<int64_t>(_remaining, available);
  const std::size_t old = body.size();
  body.resize(old + static_cast<std::size_t>(wanted));
  const qint64 got = socket().read(body.data() + old, wanted);
  body.resize(old + static_cast<std::size_t>(std::max<qint64>(got, 0)));
  if (got <= 0) return false;
  _received = true;
  if (!toClose) _remaining -= got;
  return true;
}

void Exchange::parse() {
  while (!_result) {
    switch (_phase) {
      case Phase::body:
      case Phase::chunkData: {
        if (_remaining > 0 && !readBody()) return;
        if (_remaining > 0) break;
        if (_phase == Phase::chunkData) {
          _phase = Phase::chunkEnd;
        } else {
          _phase = Phase::done;
          finish(std::move(_response));
        }
        break;
      }
      case Phase::bodyToClose:
        if (!readBody()) return;
        break;
      case Phase::done:
        return;
      default: {
        // A line of the head or of the chunk framing.
        const bool head = _phase == Phase::statusLine || _phase == Phase::headers || _phase == Phase::trailers;
        auto line = takeLine(head);
        if (_result) return;
        if (!line) {
          const QByteArray more = socket().read(std::max<qint64>(socket().bytesAvailable(), 0));
          if (more.isEmpty()) return;
          _received = true;
          _in += more;
          break;
        }
        switch (_phase) {
          case Phase::statusLine: {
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
            _keepAlive = (*line)[7] != '0';
            _headerFields = 0;
            _phase = Phase::headers;
            break;
          }
          case Phase::headers:
          case Phase::trailers: {
            if (line->empty()) {
              if (_phase == Phase::headers) {
                headersComplete();
              } else {
                _phase = Phase::done;
                finish(std::move(_response));
              }
              break;
            }
            // A folded line continues the header before it; such an answer is refused.
            if (line->front() == ' ' || line->front() == '\t') {
              return fail(WireFailure::Kind::protocol, "Invalid header line (obsolete line folding)");
            }
            if (++_headerFields > kMaxHeaderFields) {
              return fail(WireFailure::Kind::protocol, "Too many header fields");
            }
            if (_phase == Phase::trailers) break;
            const auto colon = line->find(':');
            if (colon == std::string::npos || colon == 0) break;  // not a header line
            _response.addHeader(trimmed(line->substr(0, colon)), trimmed(line->substr(colon + 1)));
            break;
          }
          case Phase::chunkSize: {
            const std::string size = trimmed(line->substr(0, line->find(';')));
            uint64_t value = 0;
            const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), value, 16);
            if (size.empty() || error != std::errc() || end != size.data() + size.size() ||
                value > static_cast<uint64_t>(INT64_MAX)) {
              return fail(WireFailure::Kind::protocol, "Invalid chunk size");
            }
            _remaining = static_cast<int64_t>(value);
            if (_remaining == 0) {
              _phase = Phase::trailers;
              _headBytes = 0;
              _headerFields = 0;
            } else {
              _phase = Phase::chunkData;
            }
            break;
          }
          case Phase::chunkEnd:
            if (!line->empty()) return fail(WireFailure::Kind::protocol, "Invalid chunk end");
            _phase = Phase::chunkSize;
            break;
          default:
            break;
        }
      }
    }
  }
}

void Exchange::headersComplete() {
  const int status = _response.statusCode;
  if (status >= 100 && status < 200 && status != 101) {
    _phase = Phase::statusLine;  // an interim answer; the real one follows
    return;
  }
  if (const auto connection = _response.header("connection")) {
    const std::vector<std::string> options = listTokens(*connection);
    if (std::ranges::find(options, "close") != options.end()) {
      _keepAlive = false;
    } else if (std::ranges::find(options, "keep-alive") != options.end()) {
      _keepAlive = true;
    }
  }
  if (status == 101) _keepAlive = false;
  if (_request.method == "HEAD" || status == 101 || status == 204 || status == 304) {
    _phase = Phase::done;
    return finish(std::move(_response));
  }
  const auto coding = _response.header("transfer-encoding");
  const auto length = _response.header("content-length");
  if (coding) {
    // Two framings could each end the body elsewhere; a coding this side cannot undo leaves no body to read.
    if (length) return fail(WireFailure::Kind::protocol, "Both Content-Length and Transfer-Encoding");
    if (listTokens(*coding) != std::vector<std::string>{"chunked"}) {
      return fail(WireFailure::Kind::protocol, "Unsupported Transfer-Encoding");
    }
    _phase = Phase::chunkSize;
    return;
  }
  if (!length) {
    _keepAlive = false;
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
  _response.bodyBytes.reserve(static_cast<std::size_t>(std::min(_remaining, kMaxBodyReserve)));
  _phase = Phase::body;
}

void Exchange::fail(WireFailure::Kind kind, std::string message, int socketError) {
  finish(WireFailure{kind, std::move(message), socketError});
}

void Exchange::failByKernelOr(WireFailure::Kind kind, std::string message, int socketError) {
  // What the socket says once the kernel has ended the connection is not the cause ("Invalid socket
  // descriptor", a bare network error).
  if (const auto end = _connection ? _connection->kernelEnd(false) : std::nullopt) {
    kind = *end;
    message = kernelEndMessage(kind);
  }
  fail(kind, std::move(message), socketError);
}

void Exchange::finish(WireResult result) {
  if (_result) return;
  _result = std::move(result);
  _body.reset();
  // A connection whose answer ended where its framing says, with all of the request sent and nothing more
  // arrived, serves the next request; any other one is closed.
  if (_pooled && _connection && _keepAlive && _phase == Phase::done && _in.isEmpty() &&
      _bodySent >= (_request.body ? _request.bodyLength : 0) && socket().bytesAvailable() == 0) {
    QObject::disconnect(&socket(), nullptr, _context.get(), nullptr);  // its signals no longer reach here
    _reusable = true;
  }
  if (const std::coroutine_handle<> waiter = std::exchange(_waiter, nullptr)) {
    // The waiter resumes from the event loop, never inside the socket's own signal; not at all once this
    // exchange is gone.
    resumeFromEventLoop(waiter, _resumeContext.get());
  }
}

// While it lives, closing the pool ends the exchange that the request's variable holds.
class EndsWithPool {
 public:
  EndsWithPool(const ConnectionPool* pool, const std::shared_ptr<Exchange>& exchange)
      : _pool(pool), _exchange(exchange) {
    all().push_back(this);
  }
  ~EndsWithPool() { std::erase(all(), this); }
  EndsWithPool(const EndsWithPool&) = delete;
  EndsWithPool& operator=(const EndsWithPool&) = delete;

  static void endAllOf(const ConnectionPool* pool) {
    for (EndsWithPool* entry : std::vector<EndsWithPool*>(all())) {
      if (entry->_pool == pool && entry->_exchange) entry->_exchange->abort();
    }
  }

 private:
  static std::vector<EndsWithPool*>& all() {
    static std::vector<EndsWithPool*> entries;
    return entries;
  }
  const ConnectionPool* _pool;
  const std::shared_ptr<Exchange>& _exchange;
};

void endExchangesOf(const ConnectionPool* pool) { EndsWithPool::endAllOf(pool); }

QCoro::Task<WireResult> sendOnce(const WireRequest& request, std::shared_ptr<ConnectionPool> pool) {
  Route route = routeFor(request.url);
  if (!pool) {
    auto exchange = std::make_shared<Exchange>(request, std::move(route), false, nullptr);
    exchange->start();
    WireResult result = co_await Exchange::Awaiter{exchange.get()};
    co_return result;
  }
  // A closed pool starts nothing.
  if (pool->closed()) co_return abortedFailure();
  ConnectionPool::Slot slot(pool, route.key, isIdempotent(request.method));
  co_await slot.place();
  if (pool->closed()) co_return abortedFailure();
  const bool wasReused = slot.idle != nullptr;
  auto exchange = std::make_shared<Exchange>(request, route, true, std::move(slot.idle));
  const EndsWithPool endsWithPool(pool.get(), exchange);
  exchange->start();
  WireResult result = co_await Exchange::Awaiter{exchange.get()};
  if (wasReused && exchange->endedUnanswered() && !pool->closed()) {
    // The server closed the kept connection as the request went out: once more on a fresh one, in the
    // same place.
    exchange = std::make_shared<Exchange>(request, std::move(route), true, nullptr);
    exchange->start();
    result = co_await Exchange::Awaiter{exchange.get()};
  }
  slot.keep(exchange->takeReusable());
  co_return result;
}

// Nothing that could end a header line or start another one goes out.
std::optional<WireFailure> malformed(const WireRequest& request) {
  if (!isToken(request.method)) return protocolFailure("Invalid HTTP method");
  for (const auto& [name, value] : request.headers) {
    if (!isToken(name)) return protocolFailure("Invalid HTTP header field name");
    if (breaksLine(value)) return protocolFailure("Invalid HTTP header field value");
  }
  return std::nullopt;
}

}  // namespace

QByteArray requestTarget(const QUrl& url) {
  QByteArray target =
      url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment | QUrl::FullyEncoded);
  if (target.isEmpty() || target.startsWith('?')) target.prepend('/');
  return target;
}

QCoro::Task<WireResult> sendRequest(WireRequest request, std::shared_ptr<ConnectionPool> pool) {
  if (auto failure = malformed(request)) co_return std::move(*failure);
  // Redirects as the Qt HTTP client follows them: never from https to http, at most 50; 307 and 308 keep the
  // method and body, the others go on as GET (HEAD stays HEAD) without a body.
  for (int redirects = 0;; ++redirects) {
    QCoro::Task<WireResult> sending = sendOnce(request, pool);
    WireResult result = co_await std::move(sending);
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
