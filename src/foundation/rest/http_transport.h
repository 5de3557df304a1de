#pragma once
// What every request of an API client shares (base path, default headers, upload progress) and
// the HTTP exchange itself, for both API versions.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "foundation/json_value.h"
#include "foundation/rest/api_exception.h"
#include "foundation/rest/multipart_request_file.h"

class QLoggingCategory;

namespace foundation::rest {

// Names every API package takes over as its own (using namespace foundation::rest::common).
inline namespace common {

using HeaderMap = std::map<std::string, std::string>;

// The body of a request: absent, a JSON value (a model's toJson) or a multipart request.
struct RequestBody {
  std::shared_ptr<const foundation::Json> json;
  std::shared_ptr<const MultipartRequest> multipart;

  static RequestBody fromJson(const foundation::Json& value);
  static RequestBody fromMultipart(MultipartRequest request);
  bool isAbsent() const { return !json && !multipart; }
};

}  // namespace common

using LoggingCategory = const QLoggingCategory& (*)();

class ConnectionPool;

class HttpTransport {
 public:
  // Failures are raised as the given kind of ApiException and logged in the given category.
  HttpTransport(std::string basePath, const ApiExceptionKind& failures, LoggingCategory logging);
  virtual ~HttpTransport();
  HttpTransport(const HttpTransport&) = delete;
  HttpTransport& operator=(const HttpTransport&) = delete;

  std::string basePath;
  ProgressCallback progress = [](int64_t, int64_t) {};
  HeaderMap defaultHeaderMap;

  // "" for an absent body, otherwise compact JSON.
  std::string serialize(const RequestBody& body) const;
  QCoro::Task<std::string> serializeAsync(RequestBody body) const;

 protected:
  // Everything after authentication: default headers, content type, URI, body, method dispatch. Answers come
  // back whatever their status; an unknown method and transport failures raise ApiException 400.
  QCoro::Task<foundation::HttpResponse> exchange(std::string path, std::string method, std::string queryText,
                                                 RequestBody body, HeaderMap headerParams,
                                                 HeaderMap formParams,
                                                 std::optional<std::string> contentType);

 private:
  const ApiExceptionKind& _failures;
  LoggingCategory _logging;
  // Connections kept between requests; closed with the client.
  std::shared_ptr<ConnectionPool> _connections;
};

}  // namespace foundation::rest
