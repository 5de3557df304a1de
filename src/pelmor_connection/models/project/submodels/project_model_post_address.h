#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// The customer address of a project.
class ProjectModelPostAddress {
 public:
  // Member order is the order converters must follow in designated initializers.
  struct Fields {
    // From v0 addressName or v1 addressKey.
    std::optional<std::string> addressName;
    std::optional<std::string> contactName;
    std::optional<std::string> addressLine1;
    std::optional<std::string> addressStreet;
    std::optional<std::string> addressZipCodeAndCity;
    std::optional<std::string> phone;
    std::optional<std::string> mobilePhone;

    static constexpr std::string_view className = "ProjectModelPostAddress";
    // Every entry is optional, so a record with no values is valid.
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("addressName", &Fields::addressName),
                        fm::optional("contactName", &Fields::contactName),
                        fm::optional("addressLine1", &Fields::addressLine1),
                        fm::optional("addressStreet", &Fields::addressStreet),
                        fm::optional("addressZipCodeAndCity", &Fields::addressZipCodeAndCity),
                        fm::optional("phone", &Fields::phone),
                        fm::optional("mobilePhone", &Fields::mobilePhone)};
    }
  };

  // Moves the Fields in without checks.
  explicit ProjectModelPostAddress(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& addressName() const { return _fields.addressName; }
  const std::optional<std::string>& contactName() const { return _fields.contactName; }
  const std::optional<std::string>& addressLine1() const { return _fields.addressLine1; }
  const std::optional<std::string>& addressStreet() const { return _fields.addressStreet; }
  const std::optional<std::string>& addressZipCodeAndCity() const { return _fields.addressZipCodeAndCity; }
  const std::optional<std::string>& phone() const { return _fields.phone; }
  const std::optional<std::string>& mobilePhone() const { return _fields.mobilePhone; }

  // Record operations from the shared macro, defined in the .cpp file.
  WD_APP_RECORD_OPERATIONS(ProjectModelPostAddress)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
