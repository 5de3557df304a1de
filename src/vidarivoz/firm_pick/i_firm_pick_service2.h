#pragma once

namespace vidarivoz {

// The company-pick service an application hands to FirmPickBloc; no operation is needed yet.
class IFirmPickService2 {
 public:
  virtual ~IFirmPickService2() = default;
};

}  // namespace vidarivoz
