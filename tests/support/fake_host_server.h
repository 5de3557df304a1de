#pragma once
// A loopback stand-in for the host suite's socket server. It reads request frames with the connection's own
// frame reader, records every request and answers it by route with scripted frames, pauses, splits, silence,
// dropped connections or garbage bytes.
//
//   FakeHostServer host;
//   host.route("GET", "/v1/companies", HostAnswer::json(200, R"([{"name":"A"}])"));
//   host.route("GET", "/v1/slow", HostAnswer::json(200, "{}").after(50ms).splitAt({19}));
//   host.setClock(clock);                 // pauses run on the test's clock instead of the event loop's timers
//   host.writeHalvornIni(directory);      // SocketConnection reads the port from there
//   ... host.requests().back().tokenLoad.user ...

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <nlohmann/json.hpp>

#include "foundation/clock.h"
#include "foundation/json_value.h"
#include "pelmor_connection/sockets/models/frame_type.h"
#include "pelmor_connection/sockets/models/my_uuid.h"
#include "pelmor_connection/sockets/models/token_load.h"

namespace test_support {

// One request as the host received it: the frames of one request id up to its end frame.
struct HostRequest {
  pelmor_connection::MyUuid id;
  std::vector<pelmor_connection::FrameType> frames;  // in arrival order, the end frame last
  bool hasMessage = false;                           // false when only the end frame came (multipart)
  std::string payload;                               // the jsonData payload as it arrived (Latin-1)
  pelmor_connection::TokenLoad tokenLoad;
  std::string method;
  std::string uri;
  std::string url;
  std::map<std::string, std::string> headers;
  std::optional<foundation::Json> body;

  std::string path() const;  // url before "?"
};

// One frame of an answer; the request's id is put in when it is sent.
struct HostFrame {
  pelmor_connection::FrameType type;
  std::string payload;
  // A payload length other than the payload's own, for a frame that never completes.
  std::optional<uint32_t> announcedLength = std::nullopt;

  // A jsonData frame with {"response": response, "statusCode": statusCode}.
  static HostFrame message(int statusCode, std::string_view response);
  static HostFrame fileData(std::string bytes);
  static HostFrame timeout() { return {pelmor_connection::FrameType::timeout, {}}; }
  static HostFrame end() { return {pelmor_connection::FrameType::endTransmission, {}}; }
};

// What the host does for one request: its frames, then raw bytes, then optionally closing the connection;
// all of it after a pause, and cut into pieces that go out one by one.
struct HostAnswer {
  std::vector<HostFrame> frames;
  std::string rawBytes;
  bool dropConnection = false;
  std::chrono::milliseconds delay{0};
  std::vector<std::size_t> splitOffsets;  // byte offsets into the whole answer
  std::size_t splitSize = 0;              // also cut after every so many bytes
  std::chrono::milliseconds splitPause{10};
  std::optional<std::size_t> length;  // only the first bytes go out

  // The answer message and the end frame.
  static HostAnswer json(int statusCode, std::string response);
  // The message with {"fileResponseHeader": {"Content-Length": size, headers...}}, the content as fileData
  // frames of the given sizes (whatever is left as one more), and the end frame.
  static HostAnswer file(int statusCode, const std::string& content,
                         const std::vector<std::size_t>& chunkSizes,
                         const std::vector<std::pair<std::string, std::string>>& headers = {});
  static HostAnswer timeout() { return of({HostFrame::timeout()}); }
  static HostAnswer silence() { return {}; }
  // Closes the connection without answering.
  static HostAnswer drop();
  // Bytes outside the protocol.
  static HostAnswer garbage(std::string bytes);
  // A jsonData frame that announces announcedLength payload bytes, of which only the first sentBytes come;
  // then nothing more (the connection stays open).
  static HostAnswer stalledFrame(uint32_t announcedLength, std::size_t sentBytes);
  static HostAnswer of(std::vector<HostFrame> frames);

  HostAnswer& after(std::chrono::milliseconds pause);
  HostAnswer& splitAt(std::vector<std::size_t> offsets);
  // Pieces of this many bytes (1: every byte on its own).
  HostAnswer& splitEvery(std::size_t bytes, std::chrono::milliseconds pause = std::chrono::milliseconds(1));
  HostAnswer& thenDrop();
  // Bytes outside the protocol right after the frames, written together with them.
  HostAnswer& thenGarbage(std::string bytes);
  HostAnswer& cutAfter(std::size_t bytes);

  // The frames with this id, followed by the raw bytes (cut to the length when one is set).
  std::string bytes(const pelmor_connection::MyUuid& id) const;
};

class FakeHostServer : public QObject {
 public:
  using Handler = std::function<HostAnswer(const HostRequest&)>;

  // Listens on 127.0.0.1, on the given port or a free one.
  explicit FakeHostServer(uint16_t port = 0);
  ~FakeHostServer() override;

  uint16_t port() const { return _port; }
  // <directory>/Halvorn.ini with "[System]", "SocketPort" = the port and "LastConnection" = 127.0.0.1.
  void writeHalvornIni(const std::string& directory) const;

  // Answers method and path (the request's url before "?").
  void route(std::string method, std::string path, Handler handler);
  void route(std::string method, std::string path, HostAnswer answer);
  // Requests without a route; the default answers 404 {"errorMessage":"Not Found"}.
  void setFallback(Handler handler) { _fallback = std::move(handler); }
  // The pauses of the answers (after, splitPause) wait on this clock; on the event loop's timers without one.
  void setClock(std::shared_ptr<foundation::Clock> clock) { _clock = std::move(clock); }
  // Answers the next requests in order, before any route.
  void enqueue(HostAnswer answer) { _queue.push_back(std::move(answer)); }
  // Holds the answers of the next count requests and sends them last first once all have come.
  void answerInReverseOrder(std::size_t count);

  const std::vector<HostRequest>& requests() const { return _requests; }
  std::size_t connectionCount() const { return _accepted; }  // accepted so far
  std::size_t openConnections() const;
  std::size_t protocolErrors() const { return _protocolErrors; }

  // Closes every client connection; the server goes on listening.
  void dropConnections();
  // On: closes each new connection as soon as it is accepted, before reading anything.
  void setCloseOnAccept(bool on) { _closeOnAccept = on; }
  // Off: the connections take no more bytes from their sockets, and connections accepted from then on
  // have a small receive buffer, so a client's writes stall. On again (the default): they read what waits.
  void setReading(bool on);
  // The connections open now hang, as a host whose worker for them stops: their requests are received but
  // never answered, and nothing more is sent on them. Connections accepted later are served as usual.
  void hangConnections();
  // Stops listening and closes every connection; start listens again on the same port.
  void stop();
  void start();

 private:
  class Connection;
  struct Held {
    QPointer<Connection> connection;
    pelmor_connection::MyUuid id;
    HostAnswer answer;
  };

  void onNewConnection();
  void onBytes(Connection* connection);
  void onRequest(Connection* connection, HostRequest request);
  HostAnswer answerFor(const HostRequest& request);
  void send(Connection* connection, const pelmor_connection::MyUuid& id, const HostAnswer& answer);
  void queuePieces(Connection* connection, const pelmor_connection::MyUuid& id, const HostAnswer& answer);
  void pump(Connection* connection);
  // Runs then after the pause, unless the connection has gone.
  void afterPause(Connection* connection, std::chrono::milliseconds pause, std::function<void()> then);

  std::shared_ptr<foundation::Clock> _clock;
  QTcpServer _server;
  uint16_t _port = 0;
  std::map<std::pair<std::string, std::string>, Handler> _routes;
  Handler _fallback;
  std::vector<HostAnswer> _queue;
  std::size_t _reverseCount = 0;
  std::vector<Held> _held;
  std::vector<HostRequest> _requests;
  std::size_t _accepted = 0;
  std::size_t _protocolErrors = 0;
  bool _closeOnAccept = false;
  bool _reading = true;
};

}  // namespace test_support
