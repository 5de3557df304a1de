#pragma once
// One HTTP/1.1 request and its answer (TLS for https, with the system's certificate authorities and a host name
// check), redirects followed. Connections are kept per origin for a few seconds and reused only by idempotent
// methods (GET, HEAD, PUT, DELETE, OPTIONS), and only when nothing and no end waits on them; such a request
// whose reused connection closed before any byte of the answer arrived, or answered 408, is sent once more on
// a fresh connection. Anything else is never sent twice here: a connection that ends before the answer is
// complete is reported, so the caller alone decides whether to try again. Every connection probes its peer
// (TCP keep-alive): one whose peer stays silent for 90 seconds is ended. No time-out of its own is set: request
// bytes the peer does not acknowledge are sent again for as long as the system retries. A connection the peer
// resets is reported as reset, one the kernel gives up on as timed out.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include "foundation/http_response.h"

class QIODevice;

namespace foundation::rest {

struct WireRequest {
  QUrl url;
  std::string method;
  // Sent in this order after "Host"; "Content-Length", "User-Agent" and "Accept-Language" are added when
  // absent, and "Connection: close" when the request cannot keep its connection. Names must be HTTP tokens,
  // values and the method free of CR, LF and NUL: anything else fails before a byte is sent.
  std::vector<std::pair<std::string, std::string>> headers;
  // A fresh stream over the body for each attempt (a redirect may send it again); empty for no body.
  std::function<std::unique_ptr<QIODevice>()> body;
  int64_t bodyLength = 0;
};

struct WireFailure {
  enum class Kind {
    connectionRefused,
    hostNotFound,
    timedOut,
    closedBeforeHeaders,
    closedWhileReceiving,
    connectionReset,  // the peer reset the connection
    socket,    // any other socket failure, as the socket reports it
    tls,       // handshake or certificate
    protocol,  // malformed answer, bad or insecure redirect, too many redirects
    aborted,   // ended on this side: its pool was closed
  };
  Kind kind;
  std::string message;
  int socketError = -1;  // QAbstractSocket::SocketError when the socket reported one
};

using WireResult = std::variant<HttpResponse, WireFailure>;

class Connection;

// The connections of each origin (and proxy): at most `maxPerRoute` at once, in use or idle; a request that
// finds them all in use waits for one, in the order of arrival. Idle ones are kept for reuse; each closes
// after `idleTimeout`, when its peer sends anything or closes it, when the network changes, or when the pool
// is closed. Closing a pool also closes the connections in use: their requests, those waiting for a connection
// and any made later fail as aborted.
class ConnectionPool {
 public:
  static constexpr int idleTimeoutMs = 5000;
  static constexpr int maxPerRoute = 6;

  ConnectionPool();
  ~ConnectionPool();
  ConnectionPool(const ConnectionPool&) = delete;
  ConnectionPool& operator=(const ConnectionPool&) = delete;

  // One request's place among its route's connections, held while the slot lives.
  class Slot;

  void close();
  bool closed() const { return _closed; }
  // Closes every pool; the program calls it as it ends, so no request waits on a server that never answers.
  static void closeAll();
  std::size_t idleCount() const;
  // Closes the idle connections of every pool: none of them is trusted once the network has changed.
  static void networkChanged();

 private:
  struct Idle;
  bool grant(Slot& slot);
  std::unique_ptr<Connection> takeIdle(const QString& key);
  void release(const QString& key, std::unique_ptr<Connection> kept);
  void drop(const Connection* connection);
  void closeIdle();
  void serve(const QString& key);

  std::vector<Idle> _idle;
  // Per route: its idle connections and the places held by slots.
  std::map<QString, int> _open;
  // Slots waiting for a place, in order of arrival.
  std::deque<Slot*> _waiting;
  bool _closed = false;
  // What the idle connections' signals reach this pool through; gone with the pool.
  std::shared_ptr<ConnectionPool*> _self = std::make_shared<ConnectionPool*>(this);
};

// The request's path and query as they go on the request line ("/" for an empty path).
QByteArray requestTarget(const QUrl& url);

// Sends the request and reads the whole answer, whatever its status. Without a pool every request goes on a
// connection of its own ("Connection: close").
QCoro::Task<WireResult> sendRequest(WireRequest request, std::shared_ptr<ConnectionPool> pool = nullptr);

}  // namespace foundation::rest
