/*
 * Holds the license, user and pass of a password sign-in as three required texts, with pass marked
 * secret through .redacted(); ExtendedAppModel3::toV1CredentialsModel reads all three to build the
 * v1 credentials body.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// The credentials of a password sign-in.
class PostTokenPasswordModel {
 public:
  struct Fields {
    foundation::Required<std::string> license;
    foundation::Required<std::string> user;
    foundation::Required<std::string> pass;

    static constexpr std::string_view className = "PostTokenPasswordModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      // All three are required, so none may be left out at construction; only pass carries
      // .redacted().
      return std::tuple{fm::required("license", &Fields::license), fm::required("user", &Fields::user),
                        fm::required("pass", &Fields::pass).redacted()};
    }
  };

  explicit PostTokenPasswordModel(Fields fields) : _fields(std::move(fields)) {}

  const std::string& license() const { return *_fields.license; }
  const std::string& user() const { return *_fields.user; }
  const std::string& pass() const { return *_fields.pass; }

  WD_APP_RECORD_OPERATIONS(PostTokenPasswordModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
