#pragma once
// Holds what every v1 request shares and turns one operation's request into one HTTP exchange.

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "foundation/json_value.h"
#include "wd_api_v1/api_helper.h"
#include "wd_api_v1/auth/authentication.h"
#include "wd_api_v1/tools/multipart_request_file.h"

class QNetworkAccessManager;

namespace wd_api_v1 {

using HeaderMap = std::map<std::string, std::string>;

// The body of a request: absent, a JSON value (a model's toJson) or a multipart request.
struct RequestBody {
  std::shared_ptr<const foundation::Json> json;
  std::shared_ptr<const MultipartRequest> multipart;

  static RequestBody fromJson(const foundation::Json& value);
  static RequestBody fromMultipart(MultipartRequest request);
  bool isAbsent() const { return !json && !multipart; }
};

class ApiClient {
 public:
  ApiClient();
  virtual ~ApiClient();
  ApiClient(const ApiClient&) = delete;
  ApiClient& operator=(const ApiClient&) = delete;

  std::string basePath;
  ProgressCallback progress = [](int64_t, int64_t) {};
  // One long-lived HTTP client for every request of this object's life.
  QNetworkAccessManager& client() const { return *_client; }
  HeaderMap defaultHeaderMap;
  std::map<std::string, std::shared_ptr<Authentication>> authentications;

  // Returns the answer whatever its status; transport failures raise ApiException 400.
  virtual QCoro::Task<foundation::HttpResponse> invokeAPI(std::string path, std::string method,
                                                          std::vector<QueryParam> queryParams, RequestBody body,
                                                          HeaderMap headerParams, HeaderMap formParams,
                                                          std::optional<std::string> contentType,
                                                          std::vector<std::string> authNames);

  // "" for an absent body, otherwise compact JSON.
  std::string serialize(const RequestBody& body) const;
  QCoro::Task<std::string> serializeAsync(RequestBody body) const;

  // Decodes an answer body by the name of its type (see deserialize.h).
  std::any deserialize(const std::string& text, const std::string& targetType) const;
  virtual QCoro::Task<std::any> deserializeAsync(std::string text, std::string targetType) const;

  template <class T>
  std::shared_ptr<T> getAuthentication(const std::string& name) const {
    auto it = authentications.find(name);
    return it == authentications.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
  }

 protected:
  // Authentication, default headers and the content type, in that order.
  void _updateParamsForAuth(const std::vector<std::string>& authNames, std::vector<QueryParam>& queryParams,
                            HeaderMap& headerParams) const;

 private:
  std::unique_ptr<QNetworkAccessManager> _client;
};

}  // namespace wd_api_v1
