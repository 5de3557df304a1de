#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// An employee (user) who can sign in.
class EmployeeModel {
 public:
  struct Fields {
    std::optional<std::string> key;
    std::optional<std::string> name;
    std::optional<std::string> group;
    std::optional<std::string> avatar;

    static constexpr std::string_view className = "EmployeeModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("key", &Fields::key), fm::optional("name", &Fields::name),
                        fm::optional("group", &Fields::group), fm::optional("avatar", &Fields::avatar)};
    }
  };

  explicit EmployeeModel(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& key() const { return _fields.key; }
  const std::optional<std::string>& name() const { return _fields.name; }
  const std::optional<std::string>& group() const { return _fields.group; }
  const std::optional<std::string>& avatar() const { return _fields.avatar; }

  WD_APP_RECORD_OPERATIONS(EmployeeModel)

 private:
  Fields _fields;
};

// An employee as a server answer of either version describes it: key, name, group and avatar as they are.
template <class Source>
EmployeeModel employeeFromServer(const Source& source) {
  return EmployeeModel(
      {.key = source.key, .name = source.name, .group = source.group, .avatar = source.avatar});
}

}  // namespace pelmor_connection
