#pragma once

#include "pelmor_connection/models/app_record.h"

namespace vidarivoz {

// One company as the company dropdown shows it.
class FirmPickModel {
 public:
  struct Fields {
    // The text under which the server lists the company; every resource call names the company by it.
    foundation::Required<std::string> firmName;
    foundation::Required<bool> firmDataReadyToUse;

    static constexpr std::string_view className = "FirmPickModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("firmName", &Fields::firmName),
                        fm::required("firmDataReadyToUse", &Fields::firmDataReadyToUse)};
    }
  };

  explicit FirmPickModel(Fields fields) : _fields(std::move(fields)) {}

  const std::string& firmName() const { return *_fields.firmName; }
  bool firmDataReadyToUse() const { return *_fields.firmDataReadyToUse; }

  WD_APP_RECORD_OPERATIONS(FirmPickModel)
  WD_APP_RECORD_READER(FirmPickModel)

 private:
  Fields _fields;
};

}  // namespace vidarivoz
