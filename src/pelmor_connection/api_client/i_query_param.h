#pragma once

#include <string>

namespace pelmor_connection {

// One query parameter, the same for both interface versions.
class IQueryParam {
 public:
  IQueryParam(std::string name, std::string value) : _name(std::move(name)), _value(std::move(value)) {}
  const std::string& name() const { return _name; }
  const std::string& value() const { return _value; }
  // Name and value form-encoded, joined by "=".
  std::string toString() const;
  bool operator==(const IQueryParam&) const = default;

 private:
  std::string _name;
  std::string _value;
};

}  // namespace pelmor_connection
