#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/json_value.h"
#include "pelmor_connection/api_client/i_query_param.h"
#include "pelmor_connection/sockets/models/token_load.h"

namespace pelmor_connection {

// One request message to the host.
class OutgoingData {
 public:
  OutgoingData(std::shared_ptr<const TokenLoad> tokenLoad, std::string method, const std::string& path,
               std::map<std::string, std::string> headers, std::shared_ptr<const foundation::Json> body,
               const std::vector<IQueryParam>& queryParams);

  const std::shared_ptr<const TokenLoad>& tokenLoad() const { return _tokenLoad; }
  const std::string& method() const { return _method; }
  // Path with RFC 3986 path encoding; query with the first value of each distinct name, form-encoded.
  const std::string& uri() const { return _uri; }
  // Path and every parameter as given, without encoding.
  const std::string& url() const { return _url; }
  const std::map<std::string, std::string>& headers() const { return _headers; }
  const std::shared_ptr<const foundation::Json>& body() const { return _body; }

  // {"tokenLoad", "method", "uri", "url", "headers", "body"}; "body" only when there is one.
  foundation::Json toJson() const;
  // For logs: no password, no secret header values.
  std::string toString() const;

 private:
  std::shared_ptr<const TokenLoad> _tokenLoad;
  std::string _method;
  std::string _uri;
  std::string _url;
  std::map<std::string, std::string> _headers;
  std::shared_ptr<const foundation::Json> _body;
};

}  // namespace pelmor_connection
