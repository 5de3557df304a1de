#include "foundation/rest/http_transport.h"

#include <QCoroNetworkReply>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/json_limits.h"
#include "foundation/text_codec.h"
#include "foundation/transport_errors.h"
#include "foundation/uri_encoding.h"

namespace foundation::rest {

namespace {

constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";

QByteArray bytes(std::string_view text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// A header map with case-insensitive names: a later entry replaces an earlier one of the same name.
class WireHeaders {
 public:
  void set(const std::string& name, const std::string& value) {
    const std::string key = foundation::toLower(name);
    for (auto& entry : _entries) {
      if (entry.first == key) {
        entry.second = value;
        return;
      }
    }
    _entries.emplace_back(key, value);
  }
  std::optional<std::string> get(std::string_view name) const {
    const std::string key = foundation::toLower(name);
    for (const auto& entry : _entries) {
      if (entry.first == key) return entry.second;
    }
    return std::nullopt;
  }
  void applyTo(QNetworkRequest& request) const {
    for (const auto& [name, value] : _entries) request.setRawHeader(bytes(name), bytes(value));
  }

 private:
  std::vector<std::pair<std::string, std::string>> _entries;
};

// A text body carries a charset; one is added when the content type names none.
void ensureCharset(WireHeaders& headers, std::string_view fallbackType) {
  const auto contentType = headers.get("content-type");
  if (!contentType) {
    headers.set("content-type", std::string(fallbackType) + "; charset=utf-8");
    return;
  }
  foundation::MediaType media = foundation::MediaType::parse(*contentType);
  if (!media.parameters.contains("charset")) headers.set("content-type", *contentType + "; charset=utf-8");
}

std::string formBody(const HeaderMap& formParams) {
  std::string body;
  for (const auto& [name, value] : formParams) {
    if (!body.empty()) body += "&";
    body += foundation::encodeQueryComponent(name) + "=" + foundation::encodeQueryComponent(value);
  }
  return body;
}

bool isHttpStatusError(QNetworkReply::NetworkError error) {
  // Qt reports 4xx and 5xx answers as errors in these two ranges; they are answers here.
  return error == QNetworkReply::NoError ||
         (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
         error == QNetworkReply::ProtocolInvalidOperationError ||
         (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

// The transport failure of a reply as a typed exception, and the prefix of its message.
struct MappedFailure {
  std::shared_ptr<const std::exception> inner;
  std::string prefix;
};

MappedFailure mapReplyError(const QNetworkReply& reply, bool headersReceived) {
  using foundation::OSError;
  const std::string text = reply.errorString().toStdString();
  const std::string trace = "#0      ApiClient.invokeAPI (QNetworkReply::NetworkError " +
                            std::to_string(static_cast<int>(reply.error())) + ")";
  auto socket = [&](std::string message, std::optional<OSError> os) {
    return MappedFailure{
        std::make_shared<foundation::SocketException>(std::move(message), std::move(os), trace),
        "Socket operation failed: "};
  };
  auto httpClient = [&](std::string message) {
    return MappedFailure{std::make_shared<foundation::HttpClientException>(std::move(message), trace),
                         "HTTP connection failed: "};
  };
  switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
      return socket("Connection refused", OSError{OSError::connectionRefused, "Connection refused"});
    case QNetworkReply::HostNotFoundError:
      return socket("Failed host lookup: '" + reply.url().host().toStdString() + "'",
                    OSError{OSError::hostNotFound, "No address associated with hostname"});
    case QNetworkReply::TimeoutError:
      return socket("Connection timed out", OSError{OSError::timedOut, "Connection timed out"});
    case QNetworkReply::RemoteHostClosedError:
      return httpClient(headersReceived ? "Connection closed while receiving data"
                                        : "Connection closed before full header was received");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
      return socket(text, std::nullopt);
    case QNetworkReply::SslHandshakeFailedError:
      return {std::make_shared<foundation::TlsException>(text, trace), "TLS/SSL communication failed: "};
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::UnknownProxyError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
      return httpClient(text);
    default:
      return {std::make_shared<foundation::Exception>(text, trace), "Exception occurred: "};
  }
}

foundation::HttpResponse toResponse(QNetworkReply& reply) {
  foundation::HttpResponse response;
  response.statusCode = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  response.reasonPhrase =
      reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
  for (const auto& [name, value] : reply.rawHeaderPairs()) {
    response.addHeader(name.toStdString(), value.toStdString());
  }
  const QByteArray body = reply.readAll();
  response.bodyBytes.assign(body.constData(), static_cast<std::size_t>(body.size()));
  return response;
}

}  // namespace

RequestBody RequestBody::fromJson(const foundation::Json& value) {
  return RequestBody{std::make_shared<const foundation::Json>(value), nullptr};
}

RequestBody RequestBody::fromMultipart(MultipartRequest request) {
  return RequestBody{nullptr, std::make_shared<const MultipartRequest>(std::move(request))};
}

HttpTransport::HttpTransport(std::string basePath, const ApiExceptionKind& failures, LoggingCategory logging)
    : basePath(std::move(basePath)),
      _client(std::make_unique<QNetworkAccessManager>()),
      _failures(failures),
      _logging(logging) {}

HttpTransport::~HttpTransport() = default;

std::string HttpTransport::serialize(const RequestBody& body) const {
  if (body.json) return foundation::toJsonBodyText(*body.json);
  return {};
}

QCoro::Task<std::string> HttpTransport::serializeAsync(RequestBody body) const { co_return serialize(body); }

QCoro::Task<foundation::HttpResponse> HttpTransport::exchange(std::string path, std::string method,
                                                              std::string queryText, RequestBody body,
                                                              HeaderMap headerParams, HeaderMap formParams,
                                                              std::optional<std::string> contentType) {
  for (const auto& [name, value] : defaultHeaderMap) headerParams[name] = value;
  if (contentType) headerParams["Content-Type"] = *contentType;

  const std::string urlText = basePath + path + queryText;
  // Like the platform's URI parser: what a URI cannot hold (a blank or "ä" in a path value) is escaped.
  const QUrl url(QString::fromStdString(urlText), QUrl::TolerantMode);
  if (!url.isValid()) {
    throw foundation::FormatException("Invalid URL: " + url.errorString().toStdString(), urlText);
  }

  const bool sendsBody = method == "POST" || method == "PUT" || method == "DELETE" || method == "PATCH";
  if (!sendsBody && method != "GET" && method != "HEAD") {
    _failures.raise(400, "Invalid HTTP operation: " + method + " " + path);
  }
  // The HTTP client resolves "." and ".." segments (also when escaped as %2E) before sending, so such a
  // path would reach another resource than the one asked for; it is refused before anything is sent.
  if (url.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyEncoded) != url.path(QUrl::FullyEncoded)) {
    _failures.raise(400, "Exception occurred: " + method + " " + path,
                    std::make_shared<foundation::FormatException>("Dot segment in the URL path", urlText),
                    std::nullopt);
  }

  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

  // The reply and any body stream are released with deleteLater once the answer is read.
  QPointer<QNetworkReply> reply;
  std::shared_ptr<const std::exception> preparationFailure;
  try {
    if (body.multipart) {
      MultipartRequestFile file(method, urlText, progress);
      file.fields = body.multipart->fields;
      file.files = body.multipart->files;
      file.headers = body.multipart->headers;
      for (const auto& [name, value] : headerParams) file.headers[name] = value;
      const auto encoded = file.encode();
      WireHeaders headers;
      for (const auto& [name, value] : file.headers) headers.set(name, value);
      headers.set("content-type", encoded.contentType);
      headers.applyTo(request);
      request.setHeader(QNetworkRequest::ContentLengthHeader,
                        QVariant::fromValue<qint64>(encoded.contentLength));
      QIODevice* stream = file.bodyStream(encoded, nullptr);
      reply = _client->sendCustomRequest(request, bytes(method), stream);
      stream->setParent(reply);
    } else {
      WireHeaders headers;
      for (const auto& [name, value] : headerParams) headers.set(name, value);
      if (sendsBody) {
        const bool isForm = contentType && *contentType == kFormContentType;
        // (GCC 12 miscompiles co_await inside a conditional expression.)
        std::string text;
        if (isForm) {
          text = formBody(formParams);
        } else {
          text = co_await serializeAsync(body);
        }
        ensureCharset(headers, isForm ? kFormContentType : "text/plain");
        headers.applyTo(request);
        reply = _client->sendCustomRequest(request, bytes(method), bytes(text));
      } else {
        headers.applyTo(request);
        reply = method == "HEAD" ? _client->head(request) : _client->get(request);
      }
    }
  } catch (const foundation::Exception& e) {
    preparationFailure = std::make_shared<foundation::Exception>(e.toString(), e.stackTrace());
  }
  if (preparationFailure) {
    _failures.raise(400, "Exception occurred: " + method + " " + path, preparationFailure, "");
  }

  co_await reply.data();
  if (!reply) _failures.raise(400, "Exception occurred: " + method + " " + path);
  reply->deleteLater();

  const bool headersReceived = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
  if (headersReceived && isHttpStatusError(reply->error())) co_return toResponse(*reply);

  const MappedFailure failure = mapReplyError(*reply, headersReceived);
  qCDebug(_logging) << "request failed:" << reply->errorString();
  auto* ours = dynamic_cast<const foundation::Exception*>(failure.inner.get());
  _failures.raise(400, failure.prefix + method + " " + path, failure.inner,
                  ours ? ours->stackTrace() : std::nullopt);
}

}  // namespace foundation::rest
