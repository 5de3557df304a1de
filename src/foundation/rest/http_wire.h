#pragma once
// One HTTP/1.1 request over a connection of its own (TLS for https, with the system's certificate authorities
// and a host name check), redirects followed. Nothing is ever sent twice here: a connection that ends before
// the answer is complete is reported, so the caller alone decides whether to try again.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <QCoroTask>
#include <QUrl>

#include "foundation/http_response.h"

class QIODevice;

namespace foundation::rest {

struct WireRequest {
  QUrl url;
  std::string method;
  // Sent in this order after "Host"; "Content-Length", "Connection", "User-Agent" and "Accept-Language" are
  // added when absent.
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
    socket,    // any other socket failure, as the socket reports it
    tls,       // handshake or certificate
    protocol,  // malformed answer, bad or insecure redirect, too many redirects
  };
  Kind kind;
  std::string message;
  int socketError = -1;  // QAbstractSocket::SocketError when the socket reported one
};

using WireResult = std::variant<HttpResponse, WireFailure>;

// The request's path and query as they go on the request line ("/" for an empty path).
QByteArray requestTarget(const QUrl& url);

// Sends the request and reads the whole answer, whatever its status.
QCoro::Task<WireResult> sendRequest(WireRequest request);

}  // namespace foundation::rest
