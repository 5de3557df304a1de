/*
 * Writes the credentials as a JSON object with three fields for the request message, and as a log
 * line in which the password goes through foundation::redact.
 */
#include "pelmor_connection/sockets/models/token_load.h"

#include <nlohmann/json.hpp>

#include "foundation/redaction.h"

namespace pelmor_connection {

foundation::Json TokenLoad::toJson() const {
  foundation::Json json = foundation::Json::object();
  json["license"] = license;
  json["user"] = user;
  json["pass"] = pass;
  return json;
}

std::string TokenLoad::toString() const {
  return "TokenLoad(license: " + license + ", user: " + user + ", pass: " + foundation::redact(pass) + ")";
}

}  // namespace pelmor_connection
