#pragma once
// A loopback HTTP/1.1 server for tests: records every raw request and answers whatever the test says.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

namespace test_support {

struct RecordedRequest {
  std::string method;
  std::string target;  // raw path and query exactly as sent
  std::vector<std::pair<std::string, std::string>> headers;  // names as sent
  std::string body;

  std::string path() const;   // target before "?"
  std::string query() const;  // target after "?", "" without one
  // First header of that name, compared case-insensitively.
  std::optional<std::string> header(std::string_view name) const;
  int headerCount(std::string_view name) const;
};

struct FakeResponse {
  // dropBeforeHeaders closes the connection once the whole request is read, reset resets it (RST) then;
  // closeDelimited sends the answer without Content-Length and closes the connection after the body.
  enum class Behaviour { respond, stall, dropBeforeHeaders, dropMidHeaders, dropMidBody, closeDelimited, reset };

  int status = 200;
  std::string reason;  // derived from the status when empty
  // Content-Length is added unless one of them is Content-Length or Transfer-Encoding.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  Behaviour behaviour = Behaviour::respond;
  // When set, these bytes are the whole answer (status, headers and body are not used), written in pieces of
  // rawPieceSize bytes on successive turns of the event loop (0: all at once).
  std::optional<std::string> raw;
  std::size_t rawPieceSize = 0;

  static FakeResponse json(int status, std::string body);
  static FakeResponse text(int status, std::string body, std::string contentType = "text/plain");
  static FakeResponse withBehaviour(Behaviour behaviour);
  static FakeResponse rawBytes(std::string bytes, std::size_t pieceSize = 0);
};

class FakeHttpServer : public QObject {
 public:
  using Handler = std::function<FakeResponse(const RecordedRequest&)>;

  FakeHttpServer();
  ~FakeHttpServer() override;

  uint16_t port() const;
  // "http://127.0.0.1:<port>"
  std::string baseUrl() const;

  // Answers every request; the default answers 200 with an empty JSON object.
  void setHandler(Handler handler) { _handler = std::move(handler); }
  // Answers the next requests in order, then falls back to the handler.
  void enqueue(FakeResponse response) { _queue.push_back(std::move(response)); }

  // Every request read whole, in order of arrival (a request dropped unanswered counts too).
  const std::vector<RecordedRequest>& requests() const { return _requests; }
  // Connections accepted so far, those of them still open, and the most that were open at once.
  int connectionCount() const { return _connections; }
  int openConnectionCount() const { return _openConnections; }
  int mostOpenConnections() const { return _mostOpen; }
  const RecordedRequest& lastRequest() const;
  void clearRequests() { _requests.clear(); }

  // While holding, requests are recorded but not answered; answerOldestHeld answers the one that waits
  // longest, as it would have been answered on arrival.
  void setHolding(bool holding) { _holding = holding; }
  std::size_t heldCount() const { return _held.size(); }
  void answerOldestHeld();

  // While not reading, the server takes nothing more off its connections, so their windows close once the
  // kernel's buffers are full; reading again goes on with what has come.
  void setReading(bool reading);

  // Writes the bytes on every open connection without being asked (then ends the connection when told) and
  // returns once the client's kernel has taken all of it in, without letting the event loop run: the
  // client's sockets have not looked at them yet. False when that takes more than 10 seconds.
  bool sendUnasked(const std::string& bytes, bool thenClose);

 private:
  struct Connection;
  void onNewConnection();
  void onReadyRead(QTcpSocket* socket);
  void answer(QTcpSocket* socket, const RecordedRequest& request);
  void respond(QTcpSocket* socket, const RecordedRequest& request);

  QTcpServer _server;
  Handler _handler;
  std::vector<FakeResponse> _queue;
  std::vector<RecordedRequest> _requests;
  int _connections = 0;
  int _openConnections = 0;
  int _mostOpen = 0;
  bool _holding = false;
  bool _reading = true;
  std::deque<std::pair<QPointer<QTcpSocket>, RecordedRequest>> _held;
};

// A port on loopback where nothing listens.
uint16_t unusedPort();

}  // namespace test_support
