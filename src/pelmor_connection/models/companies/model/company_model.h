#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// A company the user can sign in to.
class CompanyModel {
 public:
  struct Fields {
    foundation::Required<std::string> name;
    foundation::Required<bool> dataReadyToUse;
    std::optional<std::string> logo;

    static constexpr std::string_view className = "CompanyModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("name", &Fields::name),
                        fm::required("dataReadyToUse", &Fields::dataReadyToUse),
                        fm::optional("logo", &Fields::logo)};
    }
  };

  explicit CompanyModel(Fields fields) : _fields(std::move(fields)) {}

  const std::string& name() const { return *_fields.name; }
  const bool& dataReadyToUse() const { return *_fields.dataReadyToUse; }
  const std::optional<std::string>& logo() const { return _fields.logo; }

  WD_APP_RECORD_OPERATIONS(CompanyModel)

 private:
  Fields _fields;
};

// A company as a server answer describes it: the name must be present (a MissingValueError naming
// `nameMember` otherwise), and a missing flag means ready to use.
CompanyModel companyFromServer(const std::optional<std::string>& name,
                               const std::optional<bool>& dataReadyToUse,
                               const std::optional<std::string>& logo, std::string_view nameMember);

}  // namespace pelmor_connection
