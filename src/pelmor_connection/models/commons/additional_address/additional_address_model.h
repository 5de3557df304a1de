/*
 * Holds one address as twelve optional text values in a record that does not change after it is
 * built. The nested Fields struct is both the storage and the constructor argument: callers fill
 * it with designated initializers and move it in, and the constructor stores it whole. fieldTable
 * pairs each member with a name string through foundation::model. The accessors only read from the
 * stored struct.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// An additional address of a project.
class AdditionalAddressModel {
 public:
  struct Fields {
    std::optional<std::string> description;
    std::optional<std::string> key;
    std::optional<std::string> contactName;
    std::optional<std::string> line1;
    std::optional<std::string> line2;
    std::optional<std::string> line3;
    std::optional<std::string> street;
    std::optional<std::string> zipCodeAndCity;
    std::optional<std::string> phone;
    std::optional<std::string> fax;
    std::optional<std::string> email;
    std::optional<std::string> mobilePhone;

    static constexpr std::string_view className = "AdditionalAddressModel";
    // The name strings match the member names one for one, in declaration order, and every entry
    // is fm::optional, so none of the twelve is declared required.
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("description", &Fields::description),
                        fm::optional("key", &Fields::key),
                        fm::optional("contactName", &Fields::contactName),
                        fm::optional("line1", &Fields::line1),
                        fm::optional("line2", &Fields::line2),
                        fm::optional("line3", &Fields::line3),
                        fm::optional("street", &Fields::street),
                        fm::optional("zipCodeAndCity", &Fields::zipCodeAndCity),
                        fm::optional("phone", &Fields::phone),
                        fm::optional("fax", &Fields::fax),
                        fm::optional("email", &Fields::email),
                        fm::optional("mobilePhone", &Fields::mobilePhone)};
    }
  };

  // Taking Fields by value lets a caller move a freshly built struct in, as the v1 converter does,
  // without a second copy.
  explicit AdditionalAddressModel(Fields fields) : _fields(std::move(fields)) {}

  // Each accessor returns a reference into _fields, valid only while this model lives; an absent
  // value is an empty optional, not an empty string.
  const std::optional<std::string>& description() const { return _fields.description; }
  const std::optional<std::string>& key() const { return _fields.key; }
  const std::optional<std::string>& contactName() const { return _fields.contactName; }
  const std::optional<std::string>& line1() const { return _fields.line1; }
  const std::optional<std::string>& line2() const { return _fields.line2; }
  const std::optional<std::string>& line3() const { return _fields.line3; }
  const std::optional<std::string>& street() const { return _fields.street; }
  const std::optional<std::string>& zipCodeAndCity() const { return _fields.zipCodeAndCity; }
  const std::optional<std::string>& phone() const { return _fields.phone; }
  const std::optional<std::string>& fax() const { return _fields.fax; }
  const std::optional<std::string>& email() const { return _fields.email; }
  const std::optional<std::string>& mobilePhone() const { return _fields.mobilePhone; }

  WD_APP_RECORD_OPERATIONS(AdditionalAddressModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
