/*
 * Turns an API call into one HTTP exchange. It merges default and per-call headers, builds and
 * checks the URL, and encodes the body as JSON text, form fields or a multipart stream. It then
 * hands the request to the wire layer over the transport's connection pool. An answer comes back
 * whatever its status. A bad method, a dot segment, a failure while preparing the body and every
 * transport failure are raised as the configured ApiException with status 400.
 */
#include "foundation/rest/http_transport.h"

#include <variant>

#include <QBuffer>
#include <QLoggingCategory>
#include <QUrl>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/json_text.h"
#include "foundation/rest/http_wire.h"
#include "foundation/text_codec.h"
#include "foundation/transport_errors.h"
#include "foundation/uri_encoding.h"

namespace foundation::rest {

namespace {

// Compared whole against the content type argument: only exactly this string selects form
// encoding, so a type carrying parameters is serialized like any other body.
constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";

QByteArray bytes(std::string_view text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// A header map with case-insensitive names: a later entry replaces an earlier one of the same name.
class WireHeaders {
 public:
  // Keys are stored in lower case, so header names reach the wire in lower case; setting "Accept"
  // then "accept" leaves one entry, at the first one's place, with the second value.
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
  const std::vector<std::pair<std::string, std::string>>& entries() const { return _entries; }

 private:
  std::vector<std::pair<std::string, std::string>> _entries;
};

// A text body carries a charset; one is added when the content type names none.
void ensureCharset(WireHeaders& headers, std::string_view fallbackType) {
  // Example: "application/json" becomes "application/json; charset=utf-8", a missing type becomes
  // the fallback with that charset, and a type already naming a charset stays as it is.
  const auto contentType = headers.get("content-type");
  if (!contentType) {
    headers.set("content-type", std::string(fallbackType) + "; charset=utf-8");
    return;
  }
  foundation::MediaType media = foundation::MediaType::parse(*contentType);
  if (!media.parameters.contains("charset")) headers.set("content-type", *contentType + "; charset=utf-8");
}

// Pairs come out in the map's name order, each side query-encoded and joined by "&": {b: "2", a:
// "1"} gives "a=1&b=2", and no fields give an empty body.
std::string formBody(const HeaderMap& formParams) {
  std::string body;
  for (const auto& [name, value] : formParams) {
    if (!body.empty()) body += "&";
    body += foundation::encodeQueryComponent(name) + "=" + foundation::encodeQueryComponent(value);
  }
  return body;
}

// The transport failure as a typed exception, and the prefix of its message.
struct MappedFailure {
  std::shared_ptr<const std::exception> inner;
  std::string prefix;
};

MappedFailure mapFailure(const WireFailure& failure, const QUrl& url) {
  using foundation::OSError;
  using Kind = WireFailure::Kind;
  // Every mapped exception carries this trace, which names the socket error number the wire layer
  // reported.
  const std::string trace = "#0      ApiClient.invokeAPI (QAbstractSocket::SocketError " +
                            std::to_string(failure.socketError) + ")";
  auto socket = [&](std::string message, std::optional<OSError> os) {
    return MappedFailure{
        std::make_shared<foundation::SocketException>(std::move(message), std::move(os), trace),
        "Socket operation failed: "};
  };
  // Refused, lookup, time-out, reset and abort become socket exceptions with a matching OS error;
  // other socket failures keep their own message and have none.
  switch (failure.kind) {
    case Kind::connectionRefused:
      return socket("Connection refused", OSError{OSError::connectionRefused, "Connection refused"});
    case Kind::hostNotFound:
      return socket("Failed host lookup: '" + url.host().toStdString() + "'",
                    OSError{OSError::hostNotFound, "No address associated with hostname"});
    case Kind::timedOut:
      return socket("Connection timed out", OSError{OSError::timedOut, "Connection timed out"});
    case Kind::connectionReset:
      return socket("Connection reset by peer", OSError{OSError::connectionReset, "Connection reset by peer"});
    case Kind::aborted:
      return socket("Software caused connection abort",
                    OSError{OSError::connectionAborted, "Software caused connection abort"});
    case Kind::socket:
      return socket(failure.message, std::nullopt);
    case Kind::tls:
      return {std::make_shared<foundation::TlsException>(failure.message, trace),
              "TLS/SSL communication failed: "};
    // Connections that closed early and protocol errors fall through to an HTTP client exception.
    case Kind::closedBeforeHeaders:
    case Kind::closedWhileReceiving:
    case Kind::protocol:
      break;
  }
  return {std::make_shared<foundation::HttpClientException>(failure.message, trace),
          "HTTP connection failed: "};
}

bool hasDotSegment(const QUrl& url) {
  // The URL already holds an escaped dot as a plain one.
  for (const QByteArray& segment : url.path(QUrl::FullyEncoded).toLatin1().split('/')) {
    // Splitting "/a/../b" yields "", "a", "..", "b"; only a segment that is exactly one or two
    // dots matches.
    if (segment == "." || segment == "..") return true;
  }
  return false;
}

}  // namespace

RequestBody RequestBody::fromJson(const foundation::Json& value) {
  return RequestBody{std::make_shared<const foundation::Json>(value), nullptr};
}

RequestBody RequestBody::fromMultipart(MultipartRequest request) {
  return RequestBody{nullptr, std::make_shared<const MultipartRequest>(std::move(request))};
}

// The exception kind is held by reference, so it must outlive the transport; the pool is shared,
// so a request still in flight keeps it alive.
HttpTransport::HttpTransport(std::string basePath, const ApiExceptionKind& failures, LoggingCategory logging)
    : basePath(std::move(basePath)),
      _failures(failures),
      _logging(logging),
      _connections(std::make_shared<ConnectionPool>()) {}

// Closing the pool resumes requests waiting for a connection so that they fail, drops idle
// connections and aborts the exchanges under way.
HttpTransport::~HttpTransport() { _connections->close(); }

// A multipart body also yields "": it is streamed by exchange, not serialized here.
std::string HttpTransport::serialize(const RequestBody& body) const {
  if (body.json) return foundation::toJsonBodyText(*body.json);
  return {};
}

QCoro::Task<std::string> HttpTransport::serializeAsync(RequestBody body) const { co_return serialize(body); }

QCoro::Task<foundation::HttpResponse> HttpTransport::exchange(std::string path, std::string method,
                                                              std::string queryText, RequestBody body,
                                                              HeaderMap headerParams, HeaderMap formParams,
                                                              std::optional<std::string> contentType) {
  // Default headers replace per-call ones of exactly the same name, and the content type argument
  // replaces both; names that differ only in case are merged later, and the one later in the map's
  // order wins.
  for (const auto& [name, value] : defaultHeaderMap) headerParams[name] = value;
  if (contentType) headerParams["Content-Type"] = *contentType;

  const std::string urlText = basePath + path + queryText;
  // Like the platform's URI parser: what a URI cannot hold (a blank or "ä" in a path value) is escaped.
  const QUrl url(QString::fromStdString(urlText), QUrl::TolerantMode);
  // A URL the parser rejects throws FormatException directly, not an ApiException.
  if (!url.isValid()) {
    throw foundation::FormatException("Invalid URL: " + url.errorString().toStdString(), urlText);
  }

  // Methods are matched exactly in upper case, so "get" is refused; GET and HEAD never carry a
  // body, even when one is given.
  const bool sendsBody = method == "POST" || method == "PUT" || method == "DELETE" || method == "PATCH";
  if (!sendsBody && method != "GET" && method != "HEAD") {
    _failures.raise(400, "Invalid HTTP operation: " + method + " " + path);
  }
  // "." and ".." segments (also when escaped as %2E) would reach another resource than the one asked for
  // once a server or proxy resolves them; such a path is refused before anything is sent.
  if (hasDotSegment(url)) {
    _failures.raise(400, "Exception occurred: " + method + " " + path,
                    std::make_shared<foundation::FormatException>("Dot segment in the URL path", urlText),
                    std::nullopt);
  }

  // A request goes out once (an idempotent one whose kept connection had closed, once more on a fresh
  // connection): a connection that ends early is reported, and only the caller decides whether to send again.
  WireRequest wire{.url = url, .method = method};
  // A preparation failure of the library's own exception type is copied into a plain Exception
  // with its text and trace and raised after the try block; other exception types propagate
  // unchanged.
  std::shared_ptr<const std::exception> preparationFailure;
  try {
    if (body.multipart) {
      // Header parameters replace the multipart request's own headers of the same name, and the
      // encoder's content type is set last, so it replaces any given one.
      auto file = std::make_shared<MultipartRequestFile>(method, urlText, progress);
      file->fields = body.multipart->fields;
      file->files = body.multipart->files;
      file->headers = body.multipart->headers;
      for (const auto& [name, value] : headerParams) file->headers[name] = value;
      auto encoded = std::make_shared<const MultipartRequestFile::Encoded>(file->encode());
      WireHeaders headers;
      for (const auto& [name, value] : file->headers) headers.set(name, value);
      headers.set("content-type", encoded->contentType);
      wire.headers = headers.entries();
      wire.bodyLength = encoded->contentLength;
      // Each call opens a fresh stream over the shared file and its encoding, so a resend on a
      // fresh connection or after a 307 or 308 redirect starts the body over.
      wire.body = [file, encoded] { return std::unique_ptr<QIODevice>(file->bodyStream(*encoded, nullptr)); };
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
        // Example: a POST with no body and no content type sends an empty text with Content-Length
        // 0 as "text/plain; charset=utf-8".
        ensureCharset(headers, isForm ? kFormContentType : "text/plain");
        // The body callback shares these bytes and copies them into a new buffer on each call.
        auto data = std::make_shared<const QByteArray>(bytes(text));
        wire.bodyLength = data->size();
        wire.body = [data] {
          auto buffer = std::make_unique<QBuffer>();
          buffer->setData(*data);
          buffer->open(QIODevice::ReadOnly);
          return std::unique_ptr<QIODevice>(std::move(buffer));
        };
      }
      wire.headers = headers.entries();
    }
  } catch (const foundation::Exception& e) {
    preparationFailure = std::make_shared<foundation::Exception>(e.toString(), e.stackTrace());
  }
  if (preparationFailure) {
    _failures.raise(400, "Exception occurred: " + method + " " + path, preparationFailure, "");
  }

  // Named objects only: GCC 12 destroys temporaries of a co_await expression twice.
  QCoro::Task<WireResult> sending = sendRequest(std::move(wire), _connections);
  WireResult result = co_await std::move(sending);
  // Any status is returned as is, 4xx and 5xx included; what to do with it is left to the caller.
  if (auto* response = std::get_if<foundation::HttpResponse>(&result)) {
    foundation::HttpResponse answer = std::move(*response);
    co_return answer;
  }
  const auto& wireFailure = std::get<WireFailure>(result);
  const MappedFailure failure = mapFailure(wireFailure, url);
  qCDebug(_logging) << "request failed:" << QString::fromStdString(wireFailure.message);
  // The inner failure's stack trace goes along only when it is one of the library's own
  // exceptions.
  auto* ours = dynamic_cast<const foundation::Exception*>(failure.inner.get());
  _failures.raise(400, failure.prefix + method + " " + path, failure.inner,
                  ours ? ours->stackTrace() : std::nullopt);
}

}  // namespace foundation::rest
