#pragma once
// The desktop transport: one TCP connection to the host suite's socket server. Each request goes out as
// frames with a new request id; the host's answer frames for that id come back as an HTTP answer.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include "foundation/clock.h"
#include "foundation/http_response.h"
#include "foundation/json_value.h"
#include "pelmor_connection/api_client/i_query_param.h"
#include "pelmor_connection/sockets/answer_message.h"
#include "pelmor_connection/sockets/frame_reader.h"
#include "pelmor_connection/sockets/ini_file.h"
#include "pelmor_connection/sockets/models/connection_data.h"
#include "pelmor_connection/sockets/models/data_frame.h"
#include "pelmor_connection/sockets/models/incomming_data.h"
#include "pelmor_connection/sockets/models/my_uuid.h"
#include "pelmor_connection/sockets/models/token_load.h"

class QTcpSocket;

namespace pelmor_connection {

inline constexpr int kDefaultHostSocketPort = 61496;
inline constexpr std::string_view kHalvornIniFileName = "Halvorn.ini";

struct SocketConnectionSettings {
  // Where "Halvorn.ini" is read from; the process's working directory when absent. A file there that gives
  // neither a port nor an address is logged once as a warning.
  std::optional<std::string> iniDirectory;
  // A request without an answer by then completes with the 504 answer.
  std::chrono::milliseconds requestTimeout{60'000};
  // How often frames that wait for a connection look again.
  std::chrono::milliseconds sendPollInterval{100};
  // The pause before the next connection attempt doubles from the first value up to the second. It starts
  // again from the first after a connection that brought a frame from the host or stayed open for
  // steadyConnection; a connection that the host closes at once goes on doubling it.
  std::chrono::milliseconds reconnectDelayMin{100};
  std::chrono::milliseconds reconnectDelayMax{3'200};
  std::chrono::milliseconds steadyConnection{5'000};
  // An incomplete incoming frame that gets no further bytes for this long counts as a broken stream.
  std::chrono::milliseconds stalledFrameTimeout{5'000};
  // The system clock when absent.
  std::shared_ptr<foundation::Clock> clock;
};

// The connection data from the values of the section "System" that readKey gives: "SocketPort",
// "LastConnection", "SqlServerIP" and "SqlServer" are asked in this order, each only when needed. A blank
// value counts as absent; a port that is not a decimal number from 1 to 65535 gives the default port.
ConnectionData connectionDataFromIni(
    const std::function<std::optional<std::string>(const std::string&)>& readKey);

// The same, telling whether the values gave the port and the host, or the defaults stand in for them.
struct IniConnectionData {
  ConnectionData data;
  bool portFromIni = false;
  bool hostFromIni = false;
};
IniConnectionData readIniConnectionData(
    const std::function<std::optional<std::string>(const std::string&)>& readKey);

class SocketConnection : public QObject {
 public:
  // On the desktop (ApiInfoHelper::isDesktop) reads the connection data and starts connecting.
  explicit SocketConnection(SocketConnectionSettings settings = {}, QObject* parent = nullptr);
  // Requests still waiting complete with the 504 answer.
  ~SocketConnection() override;
  SocketConnection(const SocketConnection&) = delete;
  SocketConnection& operator=(const SocketConnection&) = delete;

  // The credentials of every request; a frame reads them when it is written.
  TokenLoad& tokenLoad() { return *_tokenLoad; }
  const TokenLoad& tokenLoad() const { return *_tokenLoad; }

  // The host's answer (status, headers, body) to one request, or the 504 answer when the host gives up,
  // nothing arrives within the time-out, or the connection the request went out on ends before its answer.
  // A request that times out gets the 504 answer alone: the connection and the other requests on it go on,
  // and a late answer to it is dropped. The path may hold percent-escapes; they are decoded before sending
  // (ArgumentError for a malformed escape). A multipart request sends only its end frame.
  QCoro::Task<foundation::HttpResponse> invokeAPI(std::string path, std::string method,
                                                  std::vector<IQueryParam> queryParams,
                                                  std::shared_ptr<const foundation::Json> body,
                                                  std::map<std::string, std::string> headerParams,
                                                  std::optional<std::string> contentType);

  // Opens a connection to the host and keeps one open, reconnecting whenever it ends.
  void connect(ConnectionData data);

  // The program's end: the requests still waiting on every connection complete with the 504 answer, as when
  // the connection goes, and later requests get it at once without being sent.
  static void closeAll();

  bool isConnected() const { return _socket != nullptr; }
  // The bytes of an incoming frame that is not complete yet.
  std::size_t partialFrameBytes() const { return _frames.partialBytes(); }
  // Where the connection goes: read from "Halvorn.ini" on the desktop, or given to connect.
  const std::optional<ConnectionData>& connectionData() const { return _connectionData; }

 private:
  class PendingAnswer;
  using PendingAnswers = std::unordered_map<MyUuid, std::shared_ptr<PendingAnswer>, MyUuidHash>;

  std::string _halvornIniPath() const;
  std::optional<std::string> _readHalvornIni(const std::string& key);
  ConnectionData _getConnectionData();

  // Writes the frames of one request once a connection exists; nothing once the request has completed.
  static QCoro::Task<> _send(QPointer<SocketConnection> self, std::vector<DataFrame> frames,
                             const QObject* unanswered);
  // Answers 504 when the request's answer has not come within the request timeout.
  static QCoro::Task<> _verifyAfterTimeout(QPointer<SocketConnection> self, MyUuid id, const QObject* unanswered);
  static QCoro::Task<> _reconnectAfterDelay(QPointer<SocketConnection> self, uint64_t generation,
                                            std::chrono::milliseconds delay);
  // Runs while an incomplete frame is held; drops the connection once no bytes came for stalledFrameTimeout.
  static QCoro::Task<> _watchForStall(QPointer<SocketConnection> self);

  void _open();
  void _onReadyRead(QTcpSocket* socket);
  // A close, a read error, a stalled frame or a stream outside the protocol: drops the connection, answers
  // the requests that went out on it with the 504 answer and connects again later.
  void _onConnectionEnded(QTcpSocket* socket, const QString& reason);
  void _closeCurrentSocket();

  // Throws FrameProtocolError after handing over the complete frames before a fault in the stream.
  void _onSocketData(std::string_view bytes);
  void _onFrame(IncommingData frame);
  void _onTimeoutFrame(const MyUuid& id);
  void _onEndTransmissionFrame(const MyUuid& id);
  void _verifyUnhandledRequests(const MyUuid& id);
  // The answer of a request whose end frame came, or the 504 answer when the frames make none. Takes the
  // stored answer text; the caller drops what is left of the request.
  foundation::HttpResponse _answerFor(const MyUuid& id);
  static foundation::HttpResponse _getErrorResponse();

  SocketConnectionSettings _settings;
  std::shared_ptr<foundation::Clock> _clock;
  std::shared_ptr<TokenLoad> _tokenLoad;
  std::optional<IniFile> _parsedIni;
  // Set when "Halvorn.ini" is of a kind or size that is never read.
  std::optional<IniFile::ReadFailure> _iniRefused;
  std::optional<ConnectionData> _connectionData;

  QTcpSocket* _current = nullptr;  // the connection or the attempt under way
  QTcpSocket* _socket = nullptr;   // the same once it is open
  uint64_t _connectGeneration = 0;
  uint64_t _openedConnections = 0;  // also the number of the open one
  std::chrono::milliseconds _reconnectDelay;
  int64_t _openedAtMicros = 0;   // when the open connection opened (clock time)
  bool _frameReceived = false;   // the open connection brought a complete frame

  PendingAnswers _pendingRequests;
  std::unordered_map<MyUuid, std::vector<std::string>, MyUuidHash> _fileChunks;
  // The first answer message per request.
  std::unordered_map<MyUuid, AnswerMessage, MyUuidHash> _jsonAnswers;
  FrameAssembler _frames;
  int64_t _lastBytesMicros = 0;        // when bytes last arrived (clock time)
  bool _watchingForStall = false;
  bool _closed = false;                // by closeAll
};

}  // namespace pelmor_connection
