/*
 * Runs a TCP server on localhost that speaks the companion's frame protocol. onBytes assembles
 * incoming frames per request id, and on the end-of-transmission frame onRequest records the
 * request and takes an answer from the queue, the routes or the fallback. HostAnswer::bytes
 * renders an answer, queuePieces cuts it into pieces and pump writes them, with delays and pauses
 * run on a FakeClock when one is set, else on Qt timers. Each Connection owns its socket and
 * waiting pieces, and test switches for reading, hanging, closing on accept and reverse-order
 * answering alter this path.
 */
#include "support/fake_host_server.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

#include <netinet/in.h>
#include <sys/socket.h>

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include "foundation/errors.h"
#include "foundation/text_codec.h"
#include "pelmor_connection/sockets/frame_reader.h"
#include "pelmor_connection/sockets/models/data_frame.h"

namespace test_support {

using pelmor_connection::FrameType;
using pelmor_connection::MyUuid;

namespace {

// When the owner is destroyed first, the delay ends with false and the step is skipped.
QCoro::Task<> runAfter(std::shared_ptr<foundation::Clock> clock, std::chrono::milliseconds pause,
                       const QObject* owner, std::function<void()> then) {
  // Awaited as a named task: GCC 12 destroys temporaries of a co_await expression twice.
  QCoro::Task<bool> wait = clock->delay(pause, owner);
  const bool due = co_await wait;
  if (due) then();
}

// One write unit of an answer; waited records that its pause has already run, so pump writes it on
// the next pass.
struct Piece {
  std::string bytes;
  std::chrono::milliseconds pauseBefore{0};
  bool dropAfter = false;
  bool waited = false;
};

// Missing keys and non-string values both yield an empty string.
std::string textOf(const foundation::Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Fills the request's fields from its message; a message that is no JSON leaves them empty.
void readMessage(HostRequest& request) {
  foundation::Json message;
  try {
    // The payload is decoded as Latin-1 before parsing, so any byte sequence becomes text.
    message = foundation::parseJsonText(foundation::decodeLatin1(request.payload));
  } catch (const foundation::FormatException&) {
    return;
  }
  if (!message.is_object()) return;
  // tokenLoad is taken only when it is an object; any of its fields that are absent become empty
  // strings.
  if (const auto token = message.find("tokenLoad"); token != message.end() && token->is_object()) {
    request.tokenLoad = {textOf(*token, "license"), textOf(*token, "user"), textOf(*token, "pass")};
  }
  request.method = textOf(message, "method");
  request.uri = textOf(message, "uri");
  request.url = textOf(message, "url");
  if (const auto headers = message.find("headers"); headers != message.end() && headers->is_object()) {
    for (const auto& [name, value] : headers->items())
      request.headers[name] = foundation::jsonTextForm(value);
  }
  // A body present in the message is kept as parsed, whatever its JSON type.
  if (const auto body = message.find("body"); body != message.end()) request.body = *body;
}

}  // namespace

// One client connection: its incomplete frame, the requests under way and the bytes waiting to go out.
class FakeHostServer::Connection : public QObject {
 public:
  // Reparenting the socket makes deleting the connection delete the socket too.
  explicit Connection(QTcpSocket* socket, QObject* parent) : QObject(parent), socket(socket) {
    socket->setParent(this);
  }

  QTcpSocket* socket;
  pelmor_connection::FrameAssembler frames;
  // Requests whose end frame has not yet arrived, by request id; one connection can carry several
  // interleaved requests.
  std::unordered_map<MyUuid, HostRequest, pelmor_connection::MyUuidHash> underWay;
  std::deque<Piece> out;
  // pausing holds pump while a piece's pause runs; hung stops all writing on this connection.
  bool pausing = false;
  bool hung = false;
};

// Without '?', find returns npos and the whole URL is the path.
std::string HostRequest::path() const { return url.substr(0, url.find('?')); }

// The response text is stored as a JSON string under "response", so a JSON body travels escaped
// inside the outer message.
HostFrame HostFrame::message(int statusCode, std::string_view response) {
  foundation::Json message = foundation::Json::object();
  message["response"] = std::string(response);
  message["statusCode"] = statusCode;
  return {FrameType::jsonData, foundation::toJsonText(message)};
}

HostFrame HostFrame::fileData(std::string bytes) { return {FrameType::fileData, std::move(bytes)}; }

HostAnswer HostAnswer::json(int statusCode, std::string response) {
  return of({HostFrame::message(statusCode, response), HostFrame::end()});
}

// Content-Length is the full content size, and a caller header of the same name overrides it.
HostAnswer HostAnswer::file(int statusCode, const std::string& content,
                            const std::vector<std::size_t>& chunkSizes,
                            const std::vector<std::pair<std::string, std::string>>& headers) {
  foundation::Json header = foundation::Json::object();
  header["Content-Length"] = content.size();
  for (const auto& [name, value] : headers) header[name] = value;
  foundation::Json response = foundation::Json::object();
  response["fileResponseHeader"] = std::move(header);

  HostAnswer answer = of({HostFrame::message(statusCode, foundation::toJsonText(response))});
  std::size_t offset = 0;
  // 10 bytes with chunkSizes {4, 4} give frames of 4, 4 and then the remaining 2; with {20} one
  // frame of 10, since substr clamps and offset passes the end.
  for (std::size_t size : chunkSizes) {
    if (offset >= content.size()) break;
    answer.frames.push_back(HostFrame::fileData(content.substr(offset, size)));
    offset += size;
  }
  if (offset < content.size()) answer.frames.push_back(HostFrame::fileData(content.substr(offset)));
  answer.frames.push_back(HostFrame::end());
  return answer;
}

HostAnswer HostAnswer::drop() {
  HostAnswer answer;
  answer.dropConnection = true;
  return answer;
}

HostAnswer HostAnswer::garbage(std::string bytes) {
  HostAnswer answer;
  answer.rawBytes = std::move(bytes);
  return answer;
}

// The frame claims announcedLength payload bytes but only sentBytes are written, so the reader
// keeps waiting for the rest.
HostAnswer HostAnswer::stalledFrame(uint32_t announcedLength, std::size_t sentBytes) {
  return of({HostFrame{FrameType::jsonData, std::string(sentBytes, 'x'), announcedLength}});
}

HostAnswer HostAnswer::of(std::vector<HostFrame> frames) {
  HostAnswer answer;
  answer.frames = std::move(frames);
  return answer;
}

HostAnswer& HostAnswer::after(std::chrono::milliseconds pause) {
  delay = pause;
  return *this;
}

HostAnswer& HostAnswer::splitAt(std::vector<std::size_t> offsets) {
  splitOffsets = std::move(offsets);
  return *this;
}

HostAnswer& HostAnswer::splitEvery(std::size_t bytes, std::chrono::milliseconds pause) {
  splitSize = bytes;
  splitPause = pause;
  return *this;
}

HostAnswer& HostAnswer::thenDrop() {
  dropConnection = true;
  return *this;
}

HostAnswer& HostAnswer::thenGarbage(std::string bytes) {
  rawBytes += bytes;
  return *this;
}

HostAnswer& HostAnswer::cutAfter(std::size_t bytes) {
  length = bytes;
  return *this;
}

std::string HostAnswer::bytes(const MyUuid& id) const {
  std::string stream;
  for (const HostFrame& frame : frames) {
    // Frames without an announced length are encoded normally.
    if (!frame.announcedLength) {
      stream += pelmor_connection::frameBytes(frame.type, id, frame.payload);
      continue;
    }
    // A real frame's header is cut to kFrameHeaderSize and the announced length appended as four
    // little-endian bytes: 300 gives 0x2C, 0x01, 0x00, 0x00.
    std::string header = pelmor_connection::frameBytes(frame.type, id, "x");
    header.resize(pelmor_connection::kFrameHeaderSize);
    for (int k = 0; k < 4; ++k) header += static_cast<char>((*frame.announcedLength >> (8 * k)) & 0xFF);
    stream += header + frame.payload;
  }
  stream += rawBytes;
  // The cut applies after raw bytes are appended, so it can fall inside any frame or inside the
  // garbage.
  if (length && *length < stream.size()) stream.resize(*length);
  return stream;
}

FakeHostServer::FakeHostServer(uint16_t port)
    : _port(port),
      _fallback([](const HostRequest&) { return HostAnswer::json(404, R"({"errorMessage":"Not Found"})"); }) {
  QObject::connect(&_server, &QTcpServer::newConnection, this, &FakeHostServer::onNewConnection);
  start();
}

FakeHostServer::~FakeHostServer() { stop(); }

void FakeHostServer::start() {
  if (_server.isListening()) return;
  // Listens on localhost only; with port 0 the system chooses a port and _port then holds the real
  // one, which writeHalvornIni writes out.
  if (!_server.listen(QHostAddress::LocalHost, _port)) {
    throw std::runtime_error("fake host cannot listen: " + _server.errorString().toStdString());
  }
  _port = _server.serverPort();
}

void FakeHostServer::stop() {
  _server.close();
  dropConnections();
}

void FakeHostServer::dropConnections() {
  for (Connection* connection : findChildren<Connection*>(Qt::FindDirectChildrenOnly)) {
    // Signals are cut before abort so disconnected and readyRead cannot reach the deleted
    // connection.
    connection->socket->disconnect();
    connection->socket->abort();
    delete connection;
  }
}

std::size_t FakeHostServer::openConnections() const {
  return static_cast<std::size_t>(findChildren<Connection*>(Qt::FindDirectChildrenOnly).size());
}

void FakeHostServer::writeHalvornIni(const std::string& directory) const {
  std::ofstream file(directory + "/Halvorn.ini", std::ios::binary | std::ios::trunc);
  // Uses CRLF line endings; each call truncates and rewrites the file.
  file << "[System]\r\nSocketPort=" << _port << "\r\nLastConnection=127.0.0.1\r\n";
  if (!file) throw std::runtime_error("cannot write Halvorn.ini into " + directory);
}

void FakeHostServer::route(std::string method, std::string path, Handler handler) {
  _routes[{std::move(method), std::move(path)}] = std::move(handler);
}

void FakeHostServer::route(std::string method, std::string path, HostAnswer answer) {
  // The answer is copied into the handler, so every matching request receives the same answer.
  route(std::move(method), std::move(path), [answer](const HostRequest&) { return answer; });
}

// The next count answers are held; once count have arrived they are sent last-first and the mode
// turns off.
void FakeHostServer::answerInReverseOrder(std::size_t count) {
  _reverseCount = count;
  _held.clear();
}

void FakeHostServer::setReading(bool on) {
  _reading = on;
  // The size is set on the listening socket, so only connections accepted afterwards inherit it.
  if (!on) {
    // Inherited by the connections accepted later; an explicit size also stops the kernel growing it.
    const int bytes = 16 * 1024;
    ::setsockopt(static_cast<int>(_server.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
  }
  for (Connection* connection : findChildren<Connection*>(Qt::FindDirectChildrenOnly)) {
    // Qt's own buffer holds at most one byte while off.
    connection->socket->setReadBufferSize(on ? 0 : 1);
    if (on) onBytes(connection);
  }
}

void FakeHostServer::hangConnections() {
  for (Connection* connection : findChildren<Connection*>(Qt::FindDirectChildrenOnly)) connection->hung = true;
}

void FakeHostServer::onNewConnection() {
  while (QTcpSocket* socket = _server.nextPendingConnection()) {
    ++_accepted;
    // Accepted connections are counted even when closed at once.
    if (_closeOnAccept) {
      // An orderly close: the client has its connection and then loses it.
      socket->close();
      socket->deleteLater();
      continue;
    }
    auto* connection = new Connection(socket, this);
    if (!_reading) socket->setReadBufferSize(1);
    QObject::connect(socket, &QTcpSocket::readyRead, connection, [this, connection] { onBytes(connection); });
    // A peer that closes removes its connection later through deleteLater, which lowers
    // openConnections.
    QObject::connect(socket, &QTcpSocket::disconnected, connection, &QObject::deleteLater);
  }
}

void FakeHostServer::onBytes(Connection* connection) {
  // While reading is off, bytes stay in the socket, so the client's writes back up.
  if (!_reading) return;
  const QByteArray bytes = connection->socket->readAll();
  pelmor_connection::FrameAssembler::Frames read =
      connection->frames.push(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  // A frame fault counts as a protocol error and aborts the connection, discarding its unfinished
  // requests.
  if (read.fault) {
    ++_protocolErrors;
    connection->socket->abort();
    return;
  }
  for (pelmor_connection::IncommingData& frame : read.frames) {
    // The first frame of an id creates its entry; try_emplace returns the existing entry for later
    // frames.
    HostRequest& request = connection->underWay.try_emplace(frame.requestId).first->second;
    request.id = frame.requestId;
    request.frames.push_back(frame.frameType);
    // Only the first jsonData frame is parsed as the message; later ones appear only in frames.
    if (frame.frameType == FrameType::jsonData && !request.hasMessage) {
      request.hasMessage = true;
      request.payload = std::move(frame.data);
      readMessage(request);
    }
    if (frame.frameType == FrameType::endTransmission) {
      // Moved out before erase, since erase destroys the referenced request.
      HostRequest complete = std::move(request);
      connection->underWay.erase(frame.requestId);
      onRequest(connection, std::move(complete));
    }
  }
}

void FakeHostServer::onRequest(Connection* connection, HostRequest request) {
  _requests.push_back(request);
  // A hung connection still has its request recorded, but it never gets an answer.
  if (connection->hung) return;
  HostAnswer answer = answerFor(request);
  if (_reverseCount == 0) {
    send(connection, request.id, answer);
    return;
  }
  _held.push_back({connection, request.id, std::move(answer)});
  if (_held.size() < _reverseCount) return;
  std::vector<Held> held = std::move(_held);
  _held.clear();
  _reverseCount = 0;
  for (auto it = held.rbegin(); it != held.rend(); ++it) {
    if (it->connection) send(it->connection, it->id, it->answer);
  }
}

HostAnswer FakeHostServer::answerFor(const HostRequest& request) {
  // Queued answers are used once each, in order, before any route and for any request.
  if (!_queue.empty()) {
    HostAnswer answer = std::move(_queue.front());
    _queue.erase(_queue.begin());
    return answer;
  }
  // Routes match the method and the path without its query exactly.
  if (const auto route = _routes.find({request.method, request.path()}); route != _routes.end()) {
    return route->second(request);
  }
  return _fallback(request);
}

void FakeHostServer::send(Connection* connection, const MyUuid& id, const HostAnswer& answer) {
  if (answer.delay.count() > 0) {
    // The answer is copied into the callback so it outlives this call.
    afterPause(connection, answer.delay, [this, connection, id, answer] { queuePieces(connection, id, answer); });
  } else {
    queuePieces(connection, id, answer);
  }
}

void FakeHostServer::queuePieces(Connection* connection, const MyUuid& id, const HostAnswer& answer) {
  const std::string bytes = answer.bytes(id);
  std::vector<std::size_t> cuts;
  for (std::size_t offset : answer.splitOffsets) {
    // Offsets at 0, or at or past the end, make no cut.
    if (offset > 0 && offset < bytes.size()) cuts.push_back(offset);
  }
  for (std::size_t offset = answer.splitSize; answer.splitSize > 0 && offset < bytes.size();
       offset += answer.splitSize) {
    cuts.push_back(offset);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  // 100 bytes with splitOffsets {30} and splitEvery(40) give cuts 30, 40, 80, 100 and pieces of
  // 30, 10, 40 and 20 bytes; every piece but the first waits splitPause.
  cuts.push_back(bytes.size());

  std::size_t start = 0;
  for (std::size_t cut : cuts) {
    if (cut <= start) continue;
    Piece piece{bytes.substr(start, cut - start)};
    if (start > 0) piece.pauseBefore = answer.splitPause;
    connection->out.push_back(std::move(piece));
    start = cut;
  }
  // The drop marker has no bytes and closes the connection after the pieces before it are written.
  if (answer.dropConnection) connection->out.push_back(Piece{{}, {}, true});
  pump(connection);
}

void FakeHostServer::afterPause(Connection* connection, std::chrono::milliseconds pause,
                                std::function<void()> then) {
  // Both paths tie the step to the connection, so it does not run once the connection is
  // destroyed.
  if (_clock) {
    (void)runAfter(_clock, pause, connection, std::move(then));
  } else {
    QTimer::singleShot(pause, connection, std::move(then));
  }
}

// Writes the waiting pieces in order; a piece with a pause waits for it first, holding back those after it.
void FakeHostServer::pump(Connection* connection) {
  while (!connection->hung && !connection->pausing && !connection->out.empty()) {
    Piece& piece = connection->out.front();
    // The waited flag lets the same piece be written after its pause instead of pausing again.
    if (piece.pauseBefore.count() > 0 && !piece.waited) {
      piece.waited = true;
      connection->pausing = true;
      afterPause(connection, piece.pauseBefore, [this, connection] {
        connection->pausing = false;
        pump(connection);
      });
      return;
    }
    if (!piece.bytes.empty()) {
      connection->socket->write(piece.bytes.data(), static_cast<qint64>(piece.bytes.size()));
      connection->socket->flush();
    }
    const bool drop = piece.dropAfter;
    connection->out.pop_front();
    if (drop) {
      connection->out.clear();
      // Remaining pieces are discarded; disconnectFromHost closes only after the socket has
      // written what it holds.
      connection->socket->disconnectFromHost();
      return;
    }
  }
}

}  // namespace test_support
