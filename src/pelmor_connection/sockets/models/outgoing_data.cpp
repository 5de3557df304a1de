/*
 * Builds the request message for the host. The constructor derives an encoded uri and a raw url
 * from the path and the query parameters. toJson writes the fields that the frame payload carries,
 * and toString gives a form for logs with the password and secret headers hidden.
 */
#include "pelmor_connection/sockets/models/outgoing_data.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "foundation/redaction.h"
#include "foundation/uri_encoding.h"

namespace pelmor_connection {

namespace {

bool isOutgoingPathCharacter(unsigned char c) {
  static constexpr std::string_view allowed = "-._~!$&'()*+,;=:@/";
  // Letters, digits, the unreserved and sub-delimiter characters, ':', '@' and '/' pass unchanged;
  // the caller escapes any other byte.
  return std::isalnum(c) || allowed.find(static_cast<char>(c)) != std::string_view::npos;
}

// RFC 3986 path encoding; an existing valid escape stays (upper-cased).
std::string encodeOutgoingPath(const std::string& path) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto c = static_cast<unsigned char>(path[i]);
    // The test i + 2 < size makes sure both hex digits exist. "%2f" becomes "%2F", while a lone
    // "%" or "%zz" becomes "%25" and the characters after it are handled on their own.
    if (c == '%' && i + 2 < path.size() && std::isxdigit(static_cast<unsigned char>(path[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(path[i + 2]))) {
      out += '%';
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(path[i + 1])));
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(path[i + 2])));
      i += 2;
    } else if (isOutgoingPathCharacter(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // The high nibble comes first, then the low one: a space (0x20) becomes "%20" and the byte
      // 0xC3 becomes "%C3".
      out += hex[c >> 4];
      out += hex[c & 0xF];
    }
  }
  return out;
}

}  // namespace

OutgoingData::OutgoingData(std::shared_ptr<const TokenLoad> tokenLoad, std::string method, const std::string& path,
                           std::map<std::string, std::string> headers, std::shared_ptr<const foundation::Json> body,
                           const std::vector<IQueryParam>& queryParams)
    : _tokenLoad(std::move(tokenLoad)), _method(std::move(method)), _headers(std::move(headers)), _body(std::move(body)) {
  _uri = encodeOutgoingPath(path);
  _url = path;
  if (queryParams.empty()) return;
  std::vector<std::string> seen;
  std::string query;
  for (const auto& param : queryParams) {
    // Only the uri skips a name it has already seen. The parameters a=1, b=2, a=3 give the uri
    // query "a=1&b=2" but the url query "a=1&b=2&a=3".
    if (std::find(seen.begin(), seen.end(), param.name()) != seen.end()) continue;
    seen.push_back(param.name());
    if (!query.empty()) query += '&';
    query += foundation::encodeQueryComponent(param.name()) + "=" + foundation::encodeQueryComponent(param.value());
  }
  _uri += "?" + query;
  _url += "?";
  for (std::size_t i = 0; i < queryParams.size(); ++i) {
    if (i > 0) _url += '&';
    _url += queryParams[i].name() + "=" + queryParams[i].value();
  }
}

foundation::Json OutgoingData::toJson() const {
  foundation::Json json = foundation::Json::object();
  // Without a token load an empty TokenLoad is written, so "tokenLoad" is always in the object.
  json["tokenLoad"] = _tokenLoad ? _tokenLoad->toJson() : TokenLoad{}.toJson();
  json["method"] = _method;
  json["uri"] = _uri;
  json["url"] = _url;
  foundation::Json headers = foundation::Json::object();
  for (const auto& [name, value] : _headers) headers[name] = value;
  json["headers"] = std::move(headers);
  if (_body) json["body"] = *_body;
  return json;
}

std::string OutgoingData::toString() const {
  std::string headers;
  // The header values pass through foundation::redactSecrets before they are joined as "name:
  // value" pairs separated by commas.
  for (const auto& [name, value] : foundation::redactSecrets(_headers)) {
    if (!headers.empty()) headers += ", ";
    headers += name + ": " + value;
  }
  return "OutgoingData(tokenLoad: " + (_tokenLoad ? _tokenLoad->toString() : std::string("null")) + ", method: " + _method +
         ", url: " + _url + ", headers: {" + headers + "}, body: " + (_body ? "present" : "null") + ")";
}

}  // namespace pelmor_connection
