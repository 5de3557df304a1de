// N sequential small GETs and N sequential small POSTs over TLS to a local server (in a thread of its own):
// the project's HTTP exchange with its connection pool against Qt's QNetworkAccessManager, which keeps its
// connections alive. Each iteration starts with a fresh pool and a fresh manager, so both open their first
// connection inside the measure. Prints the ratio (exchange / Qt) for each at the end (the median of the
// repetitions when --benchmark_repetitions is given); the goal for GET is at most 1.3. POSTs always go on a
// fresh connection in the exchange, so theirs measures a TLS handshake per request.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "foundation/rest/http_wire.h"
#include "foundation/run_sync.h"
#include "support/median_reporter.h"

namespace {

// A throw-away certificate for 127.0.0.1, trusted by this program only.
constexpr const char* kCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBmzCCAUGgAwIBAgIUdALbVvqFnwSGhwyOCPkeXf7K97AwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxNTA0NTMxNFoYDzIxMjYxMTIx
MDQ1MzE0WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQ40FsaXUj/68W2LMkdTzXZf6mxuPL6Xhe3DV1EuZlncsOwx6HoS0wO
oUY+tUrXyNpHjPSMf+Nis74p27JpKcr7o28wbTAdBgNVHQ4EFgQUyaOvuOIUUdJu
3rgW9I5Z6eCEPB4wHwYDVR0jBBgwFoAUyaOvuOIUUdJu3rgW9I5Z6eCEPB4wDwYD
VR0TAQH/BAUwAwEB/zAaBgNVHREEEzARhwR/AAABgglsb2NhbGhvc3QwCgYIKoZI
zj0EAwIDSAAwRQIgSCRsjaUauDCtRjFpZU2q0BNbb3y4kBwitmAlCVAlmMsCIQDJ
nSqdkxFXOH09AFos4otITzYtlrJHwuDjg8dpVJjP8A==
-----END CERTIFICATE-----
)";
constexpr const char* kKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgZou6pRpolzpRqXqG
I3p+ZkRFvrH8OWUE0p4Ec0T9ouyhRANCAAQ40FsaXUj/68W2LMkdTzXZf6mxuPL6
Xhe3DV1EuZlncsOwx6HoS0wOoUY+tUrXyNpHjPSMf+Nis74p27JpKcr7
-----END PRIVATE KEY-----
)";
constexpr int kRequests = 50;
const QByteArray kRequestBody = R"({"employeeAction":"reject"})";

// Answers every request with a small JSON body and keeps the connection unless asked to close it.
class TlsServer : public QTcpServer {
 public:
  TlsServer() {
    _configuration = QSslConfiguration::defaultConfiguration();
    _configuration.setLocalCertificate(QSslCertificate(QByteArray(kCertificate)));
    _configuration.setPrivateKey(QSslKey(QByteArray(kKey), QSsl::Ec));
  }

 protected:
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QSslSocket(this);
    socket->setSslConfiguration(_configuration);
    socket->setSocketDescriptor(descriptor);
    connect(socket, &QSslSocket::readyRead, socket, [socket] { answer(socket); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
  }

 private:
  static void answer(QSslSocket* socket) {
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    for (;;) {
      const qsizetype end = buffer.indexOf("\r\n\r\n");
      if (end < 0) break;
      const QByteArray head = buffer.left(end).toLower();
      qsizetype length = 0;
      const qsizetype at = head.indexOf("\r\ncontent-length:");
      if (at >= 0) {
        const qsizetype lineEnd = head.indexOf("\r\n", at + 2);
        length = head.mid(at + 17, lineEnd < 0 ? -1 : lineEnd - at - 17).trimmed().toLongLong();
      }
      if (buffer.size() < end + 4 + length) break;
      buffer.remove(0, end + 4 + length);
      socket->write(
          "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: 14\r\n\r\n"
          "{\"value\":\"ok\"}");
      if (head.contains("\r\nconnection: close")) {
        socket->disconnectFromHost();
        return;
      }
    }
    socket->setProperty("buffer", buffer);
  }

  QSslConfiguration _configuration;
};

QUrl gUrl;

void exchangeRequests(benchmark::State& state, const char* method) {
  for (auto _ : state) {
    auto pool = std::make_shared<foundation::rest::ConnectionPool>();
    for (int i = 0; i < kRequests; ++i) {
      foundation::rest::WireRequest request{.url = gUrl, .method = method};
      request.headers = {{"accept", "application/json"}};
      if (std::string_view(method) == "POST") {
        request.headers.emplace_back("content-type", "application/json; charset=utf-8");
        request.bodyLength = kRequestBody.size();
        request.body = [] {
          auto buffer = std::make_unique<QBuffer>();
          buffer->setData(kRequestBody);
          buffer->open(QIODevice::ReadOnly);
          return std::unique_ptr<QIODevice>(std::move(buffer));
        };
      }
      const auto result = foundation::runSync(foundation::rest::sendRequest(std::move(request), pool));
      const auto* response = std::get_if<foundation::HttpResponse>(&result);
      if (response == nullptr || response->statusCode != 200 || response->bodyBytes.size() != 14) {
        state.SkipWithError("no answer");
        return;
      }
    }
    pool->close();
  }
}

void qtRequests(benchmark::State& state, const char* method) {
  for (auto _ : state) {
    QNetworkAccessManager manager;
    for (int i = 0; i < kRequests; ++i) {
      QNetworkRequest request(gUrl);
      request.setRawHeader("accept", "application/json");
      QNetworkReply* reply = nullptr;
      if (std::string_view(method) == "POST") {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=utf-8");
        reply = manager.post(request, kRequestBody);
      } else {
        reply = manager.get(request);
      }
      QEventLoop loop;
      QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
      if (!reply->isFinished()) loop.exec();
      const QByteArray body = reply->readAll();
      const bool ok = reply->error() == QNetworkReply::NoError && body.size() == 14;
      delete reply;
      if (!ok) {
        state.SkipWithError("no answer");
        return;
      }
    }
  }
}

void BM_ExchangeGet(benchmark::State& state) { exchangeRequests(state, "GET"); }
void BM_QtGet(benchmark::State& state) { qtRequests(state, "GET"); }
void BM_ExchangePost(benchmark::State& state) { exchangeRequests(state, "POST"); }
void BM_QtPost(benchmark::State& state) { qtRequests(state, "POST"); }

BENCHMARK(BM_ExchangeGet)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_QtGet)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ExchangePost)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_QtPost)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
  trusting.addCaCertificate(QSslCertificate(QByteArray(kCertificate)));
  QSslConfiguration::setDefaultConfiguration(trusting);

  QThread serverThread;
  serverThread.start();
  auto* server = new TlsServer;
  server->moveToThread(&serverThread);
  quint16 port = 0;
  QMetaObject::invokeMethod(
      server,
      [server, &port] {
        server->listen(QHostAddress::LocalHost, 0);
        port = server->serverPort();
      },
      Qt::BlockingQueuedConnection);
  if (port == 0) {
    std::fprintf(stderr, "the local TLS server cannot listen\n");
    return 1;
  }
  gUrl = QUrl(QStringLiteral("https://127.0.0.1:%1/v1/companies").arg(port));

  benchmark::Initialize(&argc, argv);
  MedianReporter reporter([](const benchmark::BenchmarkReporter::Run& run) -> std::optional<double> {
    return run.GetAdjustedRealTime();
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const char* method : {"Get", "Post"}) {
    const std::optional<double> exchange = reporter.value(std::string("BM_Exchange") + method, "");
    const std::optional<double> qt = reporter.value(std::string("BM_Qt") + method, "");
    if (exchange && qt && *qt > 0) {
      std::printf("%d sequential %s over TLS: exchange / QNetworkAccessManager: %.2f%s\n", kRequests,
                  std::string_view(method) == "Get" ? "GETs" : "POSTs", *exchange / *qt,
                  std::string_view(method) == "Get" ? " (goal: at most 1.3)" : "");
    }
  }
  QMetaObject::invokeMethod(server, [server] { delete server; }, Qt::BlockingQueuedConnection);
  serverThread.quit();
  serverThread.wait();
  return 0;
}
