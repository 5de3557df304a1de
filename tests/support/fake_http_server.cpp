/*
 * A loopback HTTP/1.1 server for tests: it parses requests from its sockets' bytes, records each
 * one and answers it from a queue of scripted responses or else from a handler. onNewConnection
 * wires each accepted socket to onReadyRead, which keeps each socket's unparsed bytes between
 * calls and hands every complete request to answer. answer either holds the request while _holding
 * is set, for answerOldestHeld to release in arrival order, or passes it to respond. respond
 * writes a normal response or misbehaves as the response's Behaviour says: stalling, aborting,
 * resetting, sending half the headers or body, closing after the body, or sending raw bytes in
 * pieces.
 */
#include "support/fake_http_server.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <memory>

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <thread>

#include <QDeadlineTimer>

#ifndef Q_OS_WIN
#include <sys/socket.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#include <sys/ioctl.h>
#endif

namespace test_support {

namespace {

// The cast to unsigned char keeps tolower defined for bytes above 127; only ASCII letters change.
std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Unlisted codes get the reason "Status", so 418 produces the status line "HTTP/1.1 418 Status".
std::string reasonFor(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
  }
}

// Name of the dynamic property on each socket that holds bytes received but not yet parsed into a
// full request.
const char* kBufferProperty = "fakeHttpBuffer";

// Closes the connection with a reset (RST) instead of an orderly close.
void resetConnection(QTcpSocket* socket) {
#ifndef Q_OS_WIN
  // Linger on with a zero timeout makes the close discard unsent data and send a reset; on Windows
  // only abort runs.
  const linger immediately{1, 0};
  ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &immediately,
               sizeof immediately);
#endif
  socket->abort();
}

// Writes one piece, then schedules the next on a zero timer with the socket as context, so writing
// stops if the socket is deleted or disconnects; 10 bytes in pieces of 4 go out as 4, 4 and 2.
void writeInPieces(QTcpSocket* socket, std::shared_ptr<const QByteArray> bytes, qsizetype at, qsizetype piece) {
  if (socket->state() != QAbstractSocket::ConnectedState) return;
  socket->write(bytes->mid(at, piece));
  socket->flush();
  if (at + piece >= bytes->size()) return;
  QTimer::singleShot(0, socket, [socket, bytes, at, piece] { writeInPieces(socket, bytes, at + piece, piece); });
}

}  // namespace

// Without "?" find returns npos and the whole target is the path.
std::string RecordedRequest::path() const { return target.substr(0, target.find('?')); }

std::string RecordedRequest::query() const {
  const auto q = target.find('?');
  return q == std::string::npos ? std::string() : target.substr(q + 1);
}

// Names match without regard to case; the first matching header wins.
std::optional<std::string> RecordedRequest::header(std::string_view name) const {
  const std::string key = lower(name);
  for (const auto& [n, v] : headers) {
    if (lower(n) == key) return v;
  }
  return std::nullopt;
}

// Counts every header with the name, case-insensitively, so repeated headers can be checked.
int RecordedRequest::headerCount(std::string_view name) const {
  const std::string key = lower(name);
  return static_cast<int>(std::count_if(headers.begin(), headers.end(), [&](const auto& h) { return lower(h.first) == key; }));
}

FakeResponse FakeResponse::json(int status, std::string body) {
  return FakeResponse{status, {}, {{"Content-Type", "application/json; charset=utf-8"}}, std::move(body)};
}

FakeResponse FakeResponse::text(int status, std::string body, std::string contentType) {
  return FakeResponse{status, {}, {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

FakeResponse FakeResponse::withBehaviour(Behaviour behaviour) {
  // The body is a non-empty JSON value, so the drop-mid-body behaviour has a half to send.
  FakeResponse response = json(200, R"({"value":"truncated body that never arrives whole"})");
  response.behaviour = behaviour;
  return response;
}

// A piece size of 0 makes respond write all the bytes at once.
FakeResponse FakeResponse::rawBytes(std::string bytes, std::size_t pieceSize) {
  FakeResponse response;
  response.raw = std::move(bytes);
  response.rawPieceSize = pieceSize;
  return response;
}

// Port 0 lets the system pick a free port; failing to listen throws, so a test never runs without
// a server.
FakeHttpServer::FakeHttpServer() : _handler([](const RecordedRequest&) { return FakeResponse::json(200, "{}"); }) {
  if (!_server.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("fake HTTP server cannot listen");
  connect(&_server, &QTcpServer::newConnection, this, &FakeHttpServer::onNewConnection);
}

FakeHttpServer::~FakeHttpServer() { _server.close(); }

uint16_t FakeHttpServer::port() const { return _server.serverPort(); }

std::string FakeHttpServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port()); }

const RecordedRequest& FakeHttpServer::lastRequest() const {
  if (_requests.empty()) throw std::logic_error("no request recorded");
  return _requests.back();
}

void FakeHttpServer::onNewConnection() {
  // Drains every pending connection; parenting to the server lets setReading and sendUnasked find
  // the sockets with findChildren.
  while (QTcpSocket* socket = _server.nextPendingConnection()) {
    socket->setParent(this);
    // With reading off, a one-byte read buffer stops the socket taking more from the kernel, so a
    // client's writes can stall.
    if (!_reading) socket->setReadBufferSize(1);
    ++_connections;
    ++_openConnections;
    _mostOpen = std::max(_mostOpen, _openConnections);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    // _mostOpen above keeps the peak of the open count this decrements.
    connect(socket, &QTcpSocket::disconnected, this, [this] { --_openConnections; });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

// Turning reading back on posts a read for each socket, since bytes that already waited may bring
// no new readyRead signal.
void FakeHttpServer::setReading(bool reading) {
  _reading = reading;
  for (QTcpSocket* socket : findChildren<QTcpSocket*>()) {
    // A socket with a full buffer of one byte reads no more from its kernel.
    socket->setReadBufferSize(reading ? 0 : 1);
    if (reading) QTimer::singleShot(0, socket, [this, socket] { onReadyRead(socket); });
  }
}

void FakeHttpServer::onReadyRead(QTcpSocket* socket) {
  // Returning before readAll leaves the bytes in the socket for a later read.
  if (!_reading) return;
  QByteArray buffer = socket->property(kBufferProperty).toByteArray() + socket->readAll();
  if (!buffer.isEmpty() && static_cast<unsigned char>(buffer[0]) == 0x16) {
    // A TLS handshake: this server speaks plain HTTP only, so the client's handshake fails.
    socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
    socket->disconnectFromHost();
    return;
  }
  // Parses as many complete requests as the buffer holds, so pipelined requests are all answered;
  // an incomplete one breaks out and stays saved.
  while (true) {
    const auto headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) break;
    const std::string head = buffer.left(headerEnd).toStdString();
    RecordedRequest request;
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    // The method runs to the first space and the target between the first and last space: "GET
    // /a?b=1 HTTP/1.1" gives "GET" and "/a?b=1".
    const auto sp1 = requestLine.find(' ');
    const auto sp2 = requestLine.rfind(' ');
    request.method = requestLine.substr(0, sp1);
    request.target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
    std::size_t contentLength = 0;
    bool chunked = false;
    // Header lines without a colon are skipped; names keep their case and order, and leading
    // spaces are trimmed from values.
    while (lineEnd != std::string::npos) {
      const std::size_t start = lineEnd + 2;
      lineEnd = head.find("\r\n", start);
      const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
      const auto colon = line.find(':');
      if (colon == std::string::npos) continue;
      std::string name = line.substr(0, colon);
      std::string value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      if (lower(name) == "content-length") contentLength = std::stoul(value);
      if (lower(name) == "transfer-encoding" && lower(value).find("chunked") != std::string::npos) chunked = true;
      request.headers.emplace_back(std::move(name), std::move(value));
    }
    qsizetype consumed = headerEnd + 4;
    // Each chunk is a hex size line, the data and a CRLF; "5\r\nhello\r\n0\r\n\r\n" gives body
    // "hello" and consumes up to the final CRLF.
    if (chunked) {
      std::string body;
      qsizetype pos = consumed;
      bool complete = false;
      while (true) {
        const auto sizeEnd = buffer.indexOf("\r\n", pos);
        if (sizeEnd < 0) break;
        const std::size_t size = std::stoul(buffer.mid(pos, sizeEnd - pos).toStdString(), nullptr, 16);
        if (buffer.size() < sizeEnd + 2 + static_cast<qsizetype>(size) + 2) break;
        body += buffer.mid(sizeEnd + 2, static_cast<qsizetype>(size)).toStdString();
        pos = sizeEnd + 2 + static_cast<qsizetype>(size) + 2;
        if (size == 0) {
          complete = true;
          break;
        }
      }
      // A request whose chunks have not all arrived stays whole in the buffer and is parsed again
      // when more bytes come.
      if (!complete) break;
      request.body = std::move(body);
      consumed = pos;
    } else {
      if (buffer.size() < consumed + static_cast<qsizetype>(contentLength)) break;
      request.body = buffer.mid(consumed, static_cast<qsizetype>(contentLength)).toStdString();
      consumed += static_cast<qsizetype>(contentLength);
    }
    buffer.remove(0, consumed);
    _requests.push_back(request);
    answer(socket, request);
    // If answering closed the socket, the rest of the buffer is dropped instead of saved.
    if (socket->state() != QAbstractSocket::ConnectedState) return;
  }
  socket->setProperty(kBufferProperty, buffer);
}

// Releases held requests oldest first; throws when none is held, and skips the answer when the
// socket is empty.
void FakeHttpServer::answerOldestHeld() {
  if (_held.empty()) throw std::logic_error("no request held");
  auto [socket, request] = std::move(_held.front());
  _held.pop_front();
  if (socket) respond(socket, request);
}

// Writes the bytes to every connected socket, and with thenClose also shuts down the write side
// outside Windows, so the client sees the end.
bool FakeHttpServer::sendUnasked(const std::string& bytes, bool thenClose) {
  std::vector<QTcpSocket*> sockets;
  for (QTcpSocket* socket : findChildren<QTcpSocket*>()) {
    if (socket->state() != QAbstractSocket::ConnectedState) continue;
    socket->write(QByteArray::fromStdString(bytes));
    socket->flush();
#ifndef Q_OS_WIN
    if (thenClose) ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
#endif
    sockets.push_back(socket);
  }
  // Taken in once acknowledged: nothing (not even the end) is left unacknowledged in the send queue.
  QDeadlineTimer deadline(10000);
  bool delivered = false;
  while (!delivered && !deadline.hasExpired()) {
    delivered = std::all_of(sockets.begin(), sockets.end(), [](QTcpSocket* socket) {
#ifdef Q_OS_LINUX
      int unacknowledged = 0;
      return ::ioctl(static_cast<int>(socket->socketDescriptor()), SIOCOUTQ, &unacknowledged) == 0 &&
             unacknowledged == 0;
#else
      return socket->bytesToWrite() == 0;
#endif
    });
    if (!delivered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Aborts only after delivery or the deadline, so the data and the end reach the client first;
  // returns whether all were delivered in time.
  if (thenClose) {
    for (QTcpSocket* socket : sockets) socket->abort();
  }
  return delivered;
}

void FakeHttpServer::answer(QTcpSocket* socket, const RecordedRequest& request) {
  if (_holding) {
    _held.emplace_back(socket, request);
    return;
  }
  respond(socket, request);
}

// A queued response is taken first, in order, and the handler is asked only when the queue is
// empty; a stall still uses up its queued entry.
void FakeHttpServer::respond(QTcpSocket* socket, const RecordedRequest& request) {
  FakeResponse response;
  if (!_queue.empty()) {
    response = std::move(_queue.front());
    _queue.erase(_queue.begin());
  } else {
    response = _handler(request);
  }
  using Behaviour = FakeResponse::Behaviour;
  // Nothing is written and the connection stays open, so the client waits.
  if (response.behaviour == Behaviour::stall) return;
  if (response.behaviour == Behaviour::dropBeforeHeaders) {
    socket->abort();
    return;
  }
  if (response.behaviour == Behaviour::reset) {
    resetConnection(socket);
    return;
  }
  if (response.raw) {
    auto bytes = std::make_shared<const QByteArray>(QByteArray::fromStdString(*response.raw));
    const auto piece = response.rawPieceSize == 0 ? bytes->size() : static_cast<qsizetype>(response.rawPieceSize);
    writeInPieces(socket, bytes, 0, piece);
    return;
  }
  std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " +
                     (response.reason.empty() ? reasonFor(response.status) : response.reason) + "\r\n";
  // Content-Length is added unless the response already frames itself or is close-delimited, where
  // the close marks the end of the body.
  bool framed = false;
  for (const auto& [name, value] : response.headers) {
    head += name + ": " + value + "\r\n";
    if (lower(name) == "content-length" || lower(name) == "transfer-encoding") framed = true;
  }
  if (!framed && response.behaviour != Behaviour::closeDelimited) head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
  head += "\r\n";
  // The partial answer is sent first and the connection closed a moment later, so the client has read it
  // (a client may resend a request whose connection closed before any answer arrived).
  auto closeSoon = [socket] {
    QTimer::singleShot(30, socket, [socket] { socket->disconnectFromHost(); });
  };
  if (response.behaviour == Behaviour::dropMidHeaders) {
    // Half the head, rounded down, goes out; a 40-byte head sends 20 bytes.
    socket->write(QByteArray::fromStdString(head.substr(0, head.size() / 2)));
    socket->flush();
    closeSoon();
    return;
  }
  // A HEAD answer keeps the headers, including the full body's Content-Length, but sends no body.
  std::string body = request.method == "HEAD" ? std::string() : response.body;
  if (response.behaviour == Behaviour::dropMidBody) {
    socket->write(QByteArray::fromStdString(head + body.substr(0, body.size() / 2)));
    socket->flush();
    closeSoon();
    return;
  }
  socket->write(QByteArray::fromStdString(head + body));
  socket->flush();
  if (response.behaviour == Behaviour::closeDelimited) closeSoon();
}

// Listens on port 0 to learn a port the system considers free, then closes, so the port is
// released before it is returned.
uint16_t unusedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const uint16_t port = probe.serverPort();
  probe.close();
  return port;
}

}  // namespace test_support
