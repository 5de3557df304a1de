/*
 * Carries API requests to the host suite over one TCP socket at a time. invokeAPI files a
 * PendingAnswer under a fresh request id, and _send writes its frames once a socket is connected.
 * Incoming bytes pass through the frame assembler to _onFrame, which gathers the message and the
 * file chunks for each id until endTransmission builds the HttpResponse. Timeout frames, a lost
 * connection, the request timeout, closeAll and destruction complete answers with one 504
 * response. Host and port come from the INI file's [System] section.
 */
#include "pelmor_connection/sockets/socket_connection.h"

#include <charconv>
#include <coroutine>
#include <utility>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QTcpSocket>
#include <nlohmann/json.hpp>

#ifdef Q_OS_WIN
#include <winsock2.h>
using NativeSocket = SOCKET;
#else
#include <sys/socket.h>
using NativeSocket = int;
#endif

#include "foundation/errors.h"
#include "foundation/event_loop_waits.h"
#include "foundation/json_text.h"
#include "foundation/logging.h"
#include "foundation/uri_encoding.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/logging.h"
#include "pelmor_connection/sockets/frame_reader.h"

namespace pelmor_connection {

// The one-shot answer of a request. Its waiter resumes from the event loop, never inside the code that
// completes it, so a resumed caller cannot run into the connection's frame handling.
class SocketConnection::PendingAnswer : public std::enable_shared_from_this<PendingAnswer> {
 public:
  PendingAnswer() = default;
  PendingAnswer(const PendingAnswer&) = delete;
  PendingAnswer& operator=(const PendingAnswer&) = delete;

  // The first completion counts.
  void complete(foundation::HttpResponse response) {
    // A later completion, such as the destructor after a timeout, changes nothing.
    if (_response) return;
    _response = std::move(response);
    // Releasing this QObject ends the waits it owns, so the send poll and the request timer stop.
    _unanswered.reset();
    // The handle is taken out before resuming, so the answer holds no handle to a coroutine that
    // has moved on.
    const std::coroutine_handle<> waiter = std::exchange(_waiter, nullptr);
    if (waiter) foundation::resumeFromEventLoop(waiter);
  }

  struct Awaiter {
    std::shared_ptr<PendingAnswer> answer;
    // An answer completed before the caller awaits it is returned without suspending.
    bool await_ready() const noexcept { return answer->_response.has_value(); }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { answer->_waiter = waiter; }
    foundation::HttpResponse await_resume() { return std::move(*answer->_response); }
  };
  // The awaiter holds a shared_ptr, which keeps the answer alive while the caller waits, even
  // after the connection has dropped it from its map.
  Awaiter operator co_await() { return Awaiter{shared_from_this()}; }

  // The number of the connection the request's frames were written on; 0 while they wait for one.
  uint64_t sentOn = 0;

  // Lives until the answer comes: the owner of waits that matter only while it is missing.
  const QObject* unanswered() const { return _unanswered.get(); }

 private:
  std::optional<foundation::HttpResponse> _response;
  std::coroutine_handle<> _waiter;
  std::unique_ptr<QObject> _unanswered = std::make_unique<QObject>();
};

namespace {

// An empty value counts as absent, so the caller falls back to the next key or to the default.
std::optional<std::string> nonBlank(std::optional<std::string> value) {
  if (value && value->empty()) return std::nullopt;
  return value;
}

std::optional<int> socketPortFrom(const std::string& text) {
  int port = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, port);
  // The whole text must be a number from 1 to 65535: "8080" passes, while "80x", "0" and "70000"
  // give nothing.
  if (error != std::errc() || last != end || port < 1 || port > 65535) return std::nullopt;
  return port;
}

bool isMultipart(const std::optional<std::string>& contentType) {
  constexpr std::string_view multipart = "multipart/form-data";
  if (!contentType || !contentType->starts_with(multipart)) return false;
  // Accepts the bare type or the type followed by parameters: "multipart/form-data; boundary=x" is
  // multipart, "multipart/form-datax" is not.
  return contentType->size() == multipart.size() || (*contentType)[multipart.size()] == ';';
}

}  // namespace

ConnectionData connectionDataFromIni(
    const std::function<std::optional<std::string>(const std::string&)>& readKey) {
  // Keeps only the address; the flags that tell which of host and port came from the file are
  // dropped.
  return readIniConnectionData(readKey).data;
}

IniConnectionData readIniConnectionData(
    const std::function<std::optional<std::string>(const std::string&)>& readKey) {
  // Starts from localhost and kDefaultHostSocketPort; each is replaced only when the file gives a
  // usable value.
  IniConnectionData result{{"localhost", kDefaultHostSocketPort}};
  ConnectionData& data = result.data;
  if (const auto port = nonBlank(readKey("SocketPort"))) {
    if (const auto number = socketPortFrom(*port)) {
      data.port = *number;
      result.portFromIni = true;
    } else {
      // A port that cannot be used is warned about, the default stays, and portFromIni stays
      // false.
      qCWarning(lcPelmorConnection) << "SocketPort in" << kHalvornIniFileName.data() << "is no port; using"
                                    << kDefaultHostSocketPort;
    }
  }
  std::optional<std::string> host = nonBlank(readKey("LastConnection"));
  // The keys are tried in this order, and the first one that is not empty wins, even if its server
  // part later turns out empty.
  if (!host) host = nonBlank(readKey("SqlServerIP"));
  if (!host) host = nonBlank(readKey("SqlServer"));
  if (host) {
    // "SERVER\INSTANCE" names the server.
    if (const auto backslash = host->rfind('\\'); backslash != std::string::npos) host->resize(backslash);
    if (!host->empty()) {
      data.host = std::move(*host);
      result.hostFromIni = true;
    }
  }
  return result;
}

namespace {

std::vector<SocketConnection*>& liveConnections() {
  // Holds every connection from its constructor to its destructor, so closeAll can reach all of
  // them.
  static std::vector<SocketConnection*> connections;
  return connections;
}

}  // namespace

SocketConnection::SocketConnection(SocketConnectionSettings settings, QObject* parent)
    : QObject(parent),
      _settings(std::move(settings)),
      _clock(_settings.clock ? _settings.clock : foundation::systemClock()),
      _tokenLoad(std::make_shared<TokenLoad>()),
      _reconnectDelay(_settings.reconnectDelayMin) {
  liveConnections().push_back(this);
  // Construction connects at once only on desktop; otherwise nothing opens until connect is
  // called.
  if (ApiInfoHelper::isDesktop()) connect(_getConnectionData());
}

SocketConnection::~SocketConnection() {
  // Leaving the list first keeps closeAll from reaching an object that is being destroyed.
  std::erase(liveConnections(), this);
  // Raising the generation makes any reconnect already scheduled do nothing.
  ++_connectGeneration;
  _closeCurrentSocket();
  // The waiters resume later from the event loop with the 504 response, never inside the
  // destructor.
  for (auto& [id, answer] : _pendingRequests) answer->complete(_getErrorResponse());
}

void SocketConnection::closeAll() {
  for (SocketConnection* connection : liveConnections()) {
    // After this, every invokeAPI call answers 504 without sending anything.
    connection->_closed = true;
    // The answers resume their waiters from the event loop.
    for (auto& [id, answer] : std::exchange(connection->_pendingRequests, {})) {
      answer->complete(_getErrorResponse());
    }
  }
}

std::string SocketConnection::_halvornIniPath() const {
  // Without a configured directory the process's current directory is used, so the path depends on
  // where the program was started.
  const QDir directory(_settings.iniDirectory ? QString::fromStdString(*_settings.iniDirectory)
                                              : QDir::currentPath());
  return directory.filePath(QString::fromUtf8(kHalvornIniFileName.data())).toStdString();
}

std::optional<std::string> SocketConnection::_readHalvornIni(const std::string& key) {
  // A parsed file is reused for every key, and a refused one is not tried again. A missing or
  // unreadable file leaves both empty, so it is tried again for the next key.
  if (!_parsedIni && !_iniRefused) {
    IniFile::ReadFailure failure = IniFile::ReadFailure::missing;
    _parsedIni = IniFile::read(_halvornIniPath(), &failure);
    // A file of the wrong kind or size stays so; it is not opened again for the next key.
    if (!_parsedIni && (failure == IniFile::ReadFailure::notRegularFile ||
                        failure == IniFile::ReadFailure::tooLarge)) {
      _iniRefused = failure;
    }
  }
  if (!_parsedIni) return std::nullopt;
  return _parsedIni->value("System", key);
}

ConnectionData SocketConnection::_getConnectionData() {
  // The lambda reads through that cache, so the port and the three host keys share one read of the
  // file.
  const IniConnectionData read =
      readIniConnectionData([this](const std::string& key) { return _readHalvornIni(key); });
  const QString path = QString::fromStdString(_halvornIniPath());
  // A refused file is reported with its reason, and a file that exists but gives neither port nor
  // host gets a warning of its own; a missing file is silent.
  if (_iniRefused) {
    qCWarning(lcPelmorConnection).noquote()
        << "host socket:" << path
        << (*_iniRefused == IniFile::ReadFailure::tooLarge
                ? QStringLiteral("is larger than %1 bytes").arg(IniFile::maxFileBytes)
                : QStringLiteral("is no regular file"))
        << "and is read as missing; using" << read.data.port << "on" << foundation::qtext(read.data.host);
  } else if (!read.portFromIni && !read.hostFromIni && QFileInfo::exists(path)) {
    qCWarning(lcPelmorConnection).noquote()
        << "host socket:" << path << "gives no usable SocketPort or address in its section [System]; using"
        << read.data.port << "on" << foundation::qtext(read.data.host);
  }
  return read.data;
}

QCoro::Task<foundation::HttpResponse> SocketConnection::invokeAPI(
    std::string path, std::string method, std::vector<IQueryParam> queryParams,
    std::shared_ptr<const foundation::Json> body, std::map<std::string, std::string> headerParams,
    std::optional<std::string> contentType) {
  // Checked before anything is sent: the frame writer would write such a number as null.
  if (body) foundation::requireFiniteNumbers(*body);
  if (_closed) co_return _getErrorResponse();
  // Each request gets a fresh random id, and its frames and its answer are matched by that id.
  const MyUuid id;
  std::vector<DataFrame> frames;
  // For multipart form data only the endTransmission frame is built; no message frame goes with
  // it.
  if (!isMultipart(contentType)) {
    // The path is decoded before OutgoingData encodes it, so an escape already in the caller's
    // path is not escaped twice.
    OutgoingData message(_tokenLoad, std::move(method), foundation::decodeUriComponent(path),
                         std::move(headerParams), std::move(body), queryParams);
    frames.push_back(DataFrame{id, FrameType::jsonData, std::move(message)});
  }
  frames.push_back(DataFrame{id, FrameType::endTransmission, std::nullopt});

  // The map owns the answer until a frame, a timeout or a close removes it; the local copy keeps
  // it alive for the co_await below.
  std::shared_ptr<PendingAnswer>& slot = _pendingRequests[id];
  if (!slot) slot = std::make_shared<PendingAnswer>();
  const std::shared_ptr<PendingAnswer> answer = slot;
  // Both coroutines run on their own and end once unanswered() goes: _send stops waiting for a
  // socket and _verifyAfterTimeout stops its timer.
  _send(this, std::move(frames), answer->unanswered());
  _verifyAfterTimeout(this, id, answer->unanswered());
  // Only the answer is used from here on; the connection may be gone when it comes.
  co_return co_await *answer;
}

QCoro::Task<> SocketConnection::_send(QPointer<SocketConnection> self, std::vector<DataFrame> frames,
                                     const QObject* unanswered) {
  // The clock and the poll interval are copied out before the first suspension, since self can be
  // null after it.
  const std::shared_ptr<foundation::Clock> clock = self->_clock;
  const std::chrono::milliseconds poll = self->_settings.sendPollInterval;
  // The wait ends with the request: frames of a request that has completed are never written.
  while (self && self->_socket == nullptr) {
    if (!co_await clock->delay(poll, unanswered)) co_return;
  }
  if (!self) co_return;
  for (const DataFrame& frame : frames) {
    const auto pending = self->_pendingRequests.find(frame.requestId);
    // Frames of a request that was answered or cleared in the meantime are skipped.
    if (pending == self->_pendingRequests.end()) continue;
    const std::string bytes = frame.getBytes();
    // The plain write: awaiting a socket write reports a wrong count.
    if (self->_socket->write(bytes.data(), static_cast<qint64>(bytes.size())) < 0) {
      qCWarning(lcPelmorConnection) << "host socket: writing a frame failed:" << self->_socket->errorString();
    }
    // Only this connection can bring the answer.
    pending->second->sentOn = self->_openedConnections;
  }
}

QCoro::Task<> SocketConnection::_verifyAfterTimeout(QPointer<SocketConnection> self, MyUuid id,
                                                     const QObject* unanswered) {
  const std::shared_ptr<foundation::Clock> clock = self->_clock;
  // The wait ends with the answer; the connection completes every answer when it goes.
  const bool stillUnanswered = co_await clock->delay(self->_settings.requestTimeout, unanswered);
  // Timing out one request leaves the socket alone.
  if (stillUnanswered && self) self->_verifyUnhandledRequests(id);
}

QCoro::Task<> SocketConnection::_reconnectAfterDelay(QPointer<SocketConnection> self, uint64_t generation,
                                                     std::chrono::milliseconds delay) {
  const std::shared_ptr<foundation::Clock> clock = self->_clock;
  // The connection owns this delay, so destroying the connection ends the wait.
  if (!co_await clock->delay(delay, self.data())) co_return;
  // A connect or another ended connection in the meantime has raised the generation, and then this
  // reconnect does nothing.
  if (self->_connectGeneration == generation) self->_open();
}

QCoro::Task<> SocketConnection::_watchForStall(QPointer<SocketConnection> self) {
  // The flag keeps _onSocketData from starting a second watcher while this one loops.
  self->_watchingForStall = true;
  const std::shared_ptr<foundation::Clock> clock = self->_clock;
  const int64_t limitMicros = std::chrono::microseconds(self->_settings.stalledFrameTimeout).count();
  while (self->_socket != nullptr && self->_frames.partialBytes() > 0) {
    // Bytes that came meanwhile move the end of the wait.
    const int64_t waitMicros = self->_lastBytesMicros + limitMicros - clock->now().microsecondsSinceEpoch();
    if (waitMicros <= 0) {
      self->_watchingForStall = false;
      // The flag is cleared first, since _onConnectionEnded clears the assembler and schedules a
      // reconnect.
      self->_onConnectionEnded(self->_socket, QStringLiteral("an incoming frame stalled after %1 of its bytes")
                                                  .arg(self->_frames.partialBytes()));
      co_return;
    }
    // Rounding up to whole milliseconds keeps the loop from waking just before the end and
    // spinning: 1500 µs waits 2 ms.
    if (!co_await clock->delay(std::chrono::milliseconds((waitMicros + 999) / 1000), self.data())) co_return;
  }
  self->_watchingForStall = false;
}

void SocketConnection::connect(ConnectionData data) {
  _connectionData = std::move(data);
  // Raising the generation cancels any pending reconnect to the old address.
  ++_connectGeneration;
  _closeCurrentSocket();
  // An explicit connect starts the backoff over at the minimum.
  _reconnectDelay = _settings.reconnectDelayMin;
  _open();
}

void SocketConnection::_open() {
  // The socket is a child of this object. _current is the socket being opened, and _socket is set
  // only once it has connected.
  auto* socket = new QTcpSocket(this);
  _current = socket;
  QObject::connect(socket, &QTcpSocket::connected, this, [this, socket] {
    // Signals from a socket that has since been replaced are ignored, since each handler compares
    // the socket with _current or _socket.
    if (socket != _current) return;
    _socket = socket;
    ++_openedConnections;
    _openedAtMicros = _clock->now().microsecondsSinceEpoch();
    // Cleared so that the steady-connection check judges this connection alone.
    _frameReceived = false;
    qCInfo(lcPelmorConnection) << "host socket connected to" << foundation::qtext(_connectionData->host)
                               << _connectionData->port;
  });
  QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { _onReadyRead(socket); });
  QObject::connect(socket, &QTcpSocket::disconnected, this,
                   [this, socket] { _onConnectionEnded(socket, QStringLiteral("closed by the host")); });
  QObject::connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
    _onConnectionEnded(socket, socket->errorString());
  });
  socket->connectToHost(foundation::qtext(_connectionData->host),
                        static_cast<quint16>(_connectionData->port));
}

void SocketConnection::_onReadyRead(QTcpSocket* socket) {
  // Data on any socket but the open one is dropped unread.
  if (socket != _socket) return;
  const QByteArray bytes = socket->readAll();
  try {
    _onSocketData(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const std::exception& e) {
    // A protocol error in the stream ends the connection as if the host had closed it, with the
    // error text as the reason.
    _onConnectionEnded(socket, QString::fromUtf8(e.what()));
  }
}

void SocketConnection::_onConnectionEnded(QTcpSocket* socket, const QString& reason) {
  // When several of a socket's end signals fire, only the first finds it current, because
  // _closeCurrentSocket clears _current.
  if (socket != _current) return;
  const bool wasOpen = socket == _socket;
  // The last bytes are still handed to _onSocketData here; a protocol error in them is dropped,
  // since the connection is ending anyway.
  if (wasOpen && socket->bytesAvailable() > 0) {
    // Frames that arrived just before the close still count.
    const QByteArray bytes = socket->readAll();
    try {
      _onSocketData(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const std::exception&) {
    }
  }
  qCInfo(lcPelmorConnection) << (wasOpen ? "host socket connection ended:" : "host socket connection failed:")
                             << reason;
  if (wasOpen) {
    // No later connection brings the answers of requests that went out on this one.
    std::vector<MyUuid> lost;
    for (const auto& [id, answer] : _pendingRequests) {
      // Requests still waiting for a socket have sentOn 0 and stay pending for the next
      // connection; those sent on an earlier connection were failed when it ended.
      if (answer->sentOn == _openedConnections) lost.push_back(id);
    }
    if (!lost.empty()) {
      qCInfo(lcPelmorConnection) << "host socket:" << lost.size()
                                 << "request(s) lost with the connection; answered as timed out";
    }
    // Each lost request is completed with the 504 response by the same path as a host timeout
    // frame.
    for (const MyUuid& id : lost) _onTimeoutFrame(id);
  }
  // Only a connection that served proves the host ready; one that a host closes at once keeps backing off.
  if (wasOpen && (_frameReceived || _clock->now().microsecondsSinceEpoch() - _openedAtMicros >=
                                        std::chrono::microseconds(_settings.steadyConnection).count())) {
    _reconnectDelay = _settings.reconnectDelayMin;
  }
  _closeCurrentSocket();
  const std::chrono::milliseconds delay = _reconnectDelay;
  // This reconnect uses the old value, and the next delay doubles up to the cap: with a minimum of
  // 1 s and a maximum of 30 s the waits are 1, 2, 4, 8, 16, 30, 30 s.
  _reconnectDelay = std::min(_reconnectDelay * 2, _settings.reconnectDelayMax);
  // A fresh generation for this reconnect, so a connect call in the meantime supersedes it.
  _reconnectAfterDelay(this, ++_connectGeneration, delay);
}

void SocketConnection::_closeCurrentSocket() {
  QTcpSocket* socket = std::exchange(_current, nullptr);
  // _socket is cleared first, so no handler treats the old socket as open.
  _socket = nullptr;
  // A partial frame of an ended stream must not prefix the next one.
  _frames.clear();
  if (socket == nullptr) return;
  // Cutting every signal to this object keeps the abort below from calling _onConnectionEnded
  // again.
  socket->disconnect(this);
  // A reset, not a close: the bytes still queued in the kernel are dropped instead of reaching the host.
  // Only while the descriptor is still the socket's own: once Qt has closed it (the host closed first), its
  // number may already belong to another socket.
  if (const qintptr descriptor = socket->socketDescriptor(); socket->isValid() && descriptor != -1) {
    // Linger on with a time of zero makes the close send a reset.
    const linger reset{1, 0};
    ::setsockopt(static_cast<NativeSocket>(descriptor), SOL_SOCKET, SO_LINGER,
                 reinterpret_cast<const char*>(&reset), sizeof reset);
  }
  socket->abort();
  // Deleted later, because this can run inside one of the socket's own signal handlers.
  socket->deleteLater();
}

void SocketConnection::_onSocketData(std::string_view bytes) {
  // Every received chunk restarts the stall deadline.
  _lastBytesMicros = _clock->now().microsecondsSinceEpoch();
  FrameAssembler::Frames read = _frames.push(bytes);
  // Any complete frame marks the connection as having served, for the backoff.
  if (!read.frames.empty()) _frameReceived = true;
  for (IncommingData& frame : read.frames) _onFrame(std::move(frame));
  // The frames before the fault are handled first; then the throw ends the connection through the
  // caller's catch.
  if (read.fault) throw FrameProtocolError(*read.fault);
  // A watcher starts only while partial bytes are left, and only one runs at a time.
  if (_frames.partialBytes() > 0 && !_watchingForStall) _watchForStall(this);
}

void SocketConnection::_onFrame(IncommingData frame) {
  const MyUuid& id = frame.requestId;
  switch (frame.frameType) {
    case FrameType::jsonData: {
      // Data for a request that no longer waits has no use; a second answer message is ignored.
      if (!_pendingRequests.contains(id) || _jsonAnswers.contains(id)) return;
      std::optional<AnswerMessage> answer = decodeAnswerMessage(frame.data);
      if (!answer) {
        qCWarning(lcPelmorConnection) << "host socket: an answer message is no JSON object; ignored";
        return;
      }
      _jsonAnswers.emplace(id, std::move(*answer));
      return;
    }
    case FrameType::fileData:
      if (!_pendingRequests.contains(id)) return;
      // Chunks are kept in the order they arrive and are joined when endTransmission comes.
      _fileChunks[id].push_back(std::move(frame.data));
      return;
    case FrameType::timeout:
      _onTimeoutFrame(id);
      return;
    case FrameType::endTransmission:
      _onEndTransmissionFrame(id);
      return;
  }
}

void SocketConnection::_onTimeoutFrame(const MyUuid& id) {
  // Any data gathered for the id is cleared, even when no request waits for it.
  _fileChunks.erase(id);
  _jsonAnswers.erase(id);
  const auto pending = _pendingRequests.find(id);
  if (pending == _pendingRequests.end()) return;
  // The answer is moved out and erased before complete runs, so the map no longer holds it when
  // its waiter resumes.
  const std::shared_ptr<PendingAnswer> answer = std::move(pending->second);
  _pendingRequests.erase(pending);
  answer->complete(_getErrorResponse());
}

void SocketConnection::_onEndTransmissionFrame(const MyUuid& id) {
  const auto pending = _pendingRequests.find(id);
  if (pending == _pendingRequests.end()) return;
  const std::shared_ptr<PendingAnswer> answer = std::move(pending->second);
  _pendingRequests.erase(pending);
  // Built before the gathered data is erased, since _answerFor reads it.
  foundation::HttpResponse response = _answerFor(id);
  _fileChunks.erase(id);
  _jsonAnswers.erase(id);
  answer->complete(std::move(response));
}

void SocketConnection::_verifyUnhandledRequests(const MyUuid& id) {
  // The request alone: the connection and the other requests on it go on, and a late answer is dropped by
  // its id.
  _onTimeoutFrame(id);
}

foundation::HttpResponse SocketConnection::_answerFor(const MyUuid& id) {
  const auto json = _jsonAnswers.find(id);
  // A missing message, or one without response text or a status code, gives the 504 answer.
  if (json == _jsonAnswers.end() || !json->second.response || !json->second.statusCode) {
    qCWarning(lcPelmorConnection) << "host socket: a request ended without a usable answer message";
    return _getErrorResponse();
  }
  foundation::HttpResponse response;
  response.statusCode = *json->second.statusCode;
  const auto chunks = _fileChunks.find(id);
  // Without file chunks, the stored response text itself is the JSON body.
  if (chunks == _fileChunks.end()) {
    response.addHeader("content-type", "application/json; charset=utf-8");
    // The stored answer is dropped right after this.
    response.bodyBytes = std::move(*json->second.response);
    return response;
  }

  // A file answer: the message holds the file's headers, the chunks its bytes.
  foundation::Json message;
  try {
    // Text that is not JSON leaves message null, which falls into the missing-header case below.
    message = foundation::parseJsonText(*json->second.response);
  } catch (const foundation::FormatException&) {
  }
  const auto header = message.is_object() ? message.find("fileResponseHeader") : message.end();
  if (!message.is_object() || header == message.end() || !header->is_object()) {
    qCWarning(lcPelmorConnection) << "host socket: a file answer without its header";
    return _getErrorResponse();
  }
  std::optional<int64_t> contentLength;
  if (const auto it = header->find("Content-Length"); it != header->end())
    contentLength = foundation::jsonInteger(*it);
  std::size_t received = 0;
  for (const std::string& chunk : chunks->second) received += chunk.size();
  // Content-Length must be an integer of zero or more that equals the chunk total: a header of
  // 1024 with chunks of 512 and 500 bytes fails.
  if (!contentLength || *contentLength < 0 || static_cast<uint64_t>(*contentLength) != received) {
    qCWarning(lcPelmorConnection) << "host socket: a file answer of" << received
                                  << "bytes does not match its Content-Length";
    return _getErrorResponse();
  }
  response.bodyBytes.reserve(received);
  for (const std::string& chunk : chunks->second) response.bodyBytes += chunk;
  // Every header field is added in its text form, Content-Length included.
  for (const auto& [name, value] : header->items()) response.addHeader(name, foundation::jsonTextForm(value));
  return response;
}

foundation::HttpResponse SocketConnection::_getErrorResponse() {
  foundation::HttpResponse response;
  // This one 504 body serves every failure: timeouts, lost connections, closes and answers that
  // cannot be used.
  response.statusCode = 504;
  response.bodyBytes = R"({"errorMessage":"Internal server error! 504 Gateway Timeout."})";
  return response;
}

}  // namespace pelmor_connection
