#pragma once
// The licence's companies and the one the user works in.

#include <vector>

#include "pelmor_connection/models/app_record.h"
#include "vidarivoz/firm_pick/firm_pick_model.h"

namespace vidarivoz {

class FirmPickState {
 public:
  struct Fields {
    foundation::Required<std::vector<FirmPickModel>> firmData;  // in the server's order
    foundation::Required<std::string> firm;                     // the chosen company's firmName; "" for none
    foundation::Required<bool> isProcessing;                    // a company-list request of the holder runs

    static constexpr std::string_view className = "FirmPickState";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("firmData", &Fields::firmData), fm::required("firm", &Fields::firm),
                        fm::required("isProcessing", &Fields::isProcessing)};
    }
  };

  struct Changes {
    foundation::Given<std::vector<FirmPickModel>> firmData;
    foundation::Given<std::string> firm;
    foundation::Given<bool> isProcessing;
  };

  explicit FirmPickState(Fields fields) : _fields(std::move(fields)) {}
  // No companies, none chosen, nothing running.
  static FirmPickState initial();

  const std::vector<FirmPickModel>& firmData() const { return *_fields.firmData; }
  const std::string& firm() const { return *_fields.firm; }
  bool isProcessing() const { return *_fields.isProcessing; }

  FirmPickState copyWith(Changes changes) const;

  WD_APP_RECORD_OPERATIONS(FirmPickState)
  // The whole record; throws when any key is missing or of the wrong type.
  WD_APP_RECORD_READER(FirmPickState)

 private:
  Fields _fields;
};

}  // namespace vidarivoz
