/*
 * Holds a document's delivery address as an immutable value of ten optional texts: an address key,
 * three free lines, street, zip code with city, and four contact entries. fieldTable maps each
 * member to the key of the same name. The const accessors return the optionals as stored, so any
 * mix of set and missing parts is allowed.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// The delivery address of a document.
class DocumentModelDeliveryAddress {
 public:
  // No member is Required, so a record with every member empty is valid. DocumentModel then holds
  // such a record inside its own optional deliveryAddress.
  struct Fields {
    std::optional<std::string> addressKey;
    std::optional<std::string> line1;
    std::optional<std::string> line2;
    std::optional<std::string> line3;
    std::optional<std::string> street;
    // The city travels in one text together with the zip code; no member splits them.
    std::optional<std::string> zipCodeAndCity;
    std::optional<std::string> phone;
    std::optional<std::string> email;
    std::optional<std::string> mobilePhone;
    std::optional<std::string> privatePhone;

    static constexpr std::string_view className = "DocumentModelDeliveryAddress";
    // Lists the members in declaration order, using fm::optional only.
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("addressKey", &Fields::addressKey),
                        fm::optional("line1", &Fields::line1),
                        fm::optional("line2", &Fields::line2),
                        fm::optional("line3", &Fields::line3),
                        fm::optional("street", &Fields::street),
                        fm::optional("zipCodeAndCity", &Fields::zipCodeAndCity),
                        fm::optional("phone", &Fields::phone),
                        fm::optional("email", &Fields::email),
                        fm::optional("mobilePhone", &Fields::mobilePhone),
                        fm::optional("privatePhone", &Fields::privatePhone)};
    }
  };

  // Moves the given Fields in without checking any member.
  explicit DocumentModelDeliveryAddress(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& addressKey() const { return _fields.addressKey; }
  const std::optional<std::string>& line1() const { return _fields.line1; }
  const std::optional<std::string>& line2() const { return _fields.line2; }
  const std::optional<std::string>& line3() const { return _fields.line3; }
  const std::optional<std::string>& street() const { return _fields.street; }
  const std::optional<std::string>& zipCodeAndCity() const { return _fields.zipCodeAndCity; }
  const std::optional<std::string>& phone() const { return _fields.phone; }
  const std::optional<std::string>& email() const { return _fields.email; }
  const std::optional<std::string>& mobilePhone() const { return _fields.mobilePhone; }
  const std::optional<std::string>& privatePhone() const { return _fields.privatePhone; }

  WD_APP_RECORD_OPERATIONS(DocumentModelDeliveryAddress)
  WD_APP_RECORD_READER(DocumentModelDeliveryAddress)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
