/*
 * An immutable delivery-address record for a project: the constructor moves in a Fields aggregate
 * and each accessor returns a const reference into it. Every member is optional, both in the
 * struct and in fieldTable, so an all-empty record is valid. The v1 project converter fills every
 * member, while the v0 one leaves a project's delivery address empty.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// The delivery address of a project.
class ProjectModelDeliveryAddress {
 public:
  // Aggregate for designated initializers; its member order is the order converters must name
  // members in.
  struct Fields {
    // Filled from the v1 addressKey, not from a member called key.
    std::optional<std::string> key;
    std::optional<std::string> contactName;
    std::optional<std::string> title;
    std::optional<std::string> line1;
    std::optional<std::string> line2;
    std::optional<std::string> line3;
    std::optional<std::string> street;
    std::optional<std::string> zipCodeAndCity;
    // Country name and code are separate texts; nothing here checks that they agree.
    std::optional<std::string> countryName;
    std::optional<std::string> countryCode;
    std::optional<std::string> phone;
    std::optional<std::string> fax;
    std::optional<std::string> mobilePhone;
    // Private phone and email sit beside the business ones; v1 fills each from its same-named
    // member.
    std::optional<std::string> privatePhone;
    std::optional<std::string> email;
    std::optional<std::string> privateEmail;
    std::optional<std::string> webpage;

    // Record name given alongside the field table.
    static constexpr std::string_view className = "ProjectModelDeliveryAddress";
    // Maps each member to its text name, all optional and in declaration order.
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("key", &Fields::key),
                        fm::optional("contactName", &Fields::contactName),
                        fm::optional("title", &Fields::title),
                        fm::optional("line1", &Fields::line1),
                        fm::optional("line2", &Fields::line2),
                        fm::optional("line3", &Fields::line3),
                        fm::optional("street", &Fields::street),
                        fm::optional("zipCodeAndCity", &Fields::zipCodeAndCity),
                        fm::optional("countryName", &Fields::countryName),
                        fm::optional("countryCode", &Fields::countryCode),
                        fm::optional("phone", &Fields::phone),
                        fm::optional("fax", &Fields::fax),
                        fm::optional("mobilePhone", &Fields::mobilePhone),
                        fm::optional("privatePhone", &Fields::privatePhone),
                        fm::optional("email", &Fields::email),
                        fm::optional("privateEmail", &Fields::privateEmail),
                        fm::optional("webpage", &Fields::webpage)};
    }
  };

  // Moves the Fields in; no member is checked or required.
  explicit ProjectModelDeliveryAddress(Fields fields) : _fields(std::move(fields)) {}

  // Accessors return the optional as stored, so callers must check each one for a value.
  const std::optional<std::string>& key() const { return _fields.key; }
  const std::optional<std::string>& contactName() const { return _fields.contactName; }
  const std::optional<std::string>& title() const { return _fields.title; }
  const std::optional<std::string>& line1() const { return _fields.line1; }
  const std::optional<std::string>& line2() const { return _fields.line2; }
  const std::optional<std::string>& line3() const { return _fields.line3; }
  const std::optional<std::string>& street() const { return _fields.street; }
  const std::optional<std::string>& zipCodeAndCity() const { return _fields.zipCodeAndCity; }
  const std::optional<std::string>& countryName() const { return _fields.countryName; }
  const std::optional<std::string>& countryCode() const { return _fields.countryCode; }
  const std::optional<std::string>& phone() const { return _fields.phone; }
  const std::optional<std::string>& fax() const { return _fields.fax; }
  const std::optional<std::string>& mobilePhone() const { return _fields.mobilePhone; }
  const std::optional<std::string>& privatePhone() const { return _fields.privatePhone; }
  const std::optional<std::string>& email() const { return _fields.email; }
  const std::optional<std::string>& privateEmail() const { return _fields.privateEmail; }
  const std::optional<std::string>& webpage() const { return _fields.webpage; }

  // Record operations from the shared macro, defined in the .cpp file.
  WD_APP_RECORD_OPERATIONS(ProjectModelDeliveryAddress)

 private:
  // Sole state, unchanged after construction.
  Fields _fields;
};

}  // namespace pelmor_connection
