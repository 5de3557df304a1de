#pragma once
// The desktop's company-pick service, handed to FirmPickBloc.

#include "vidarivoz/firm_pick/i_firm_pick_service2.h"

namespace wd_desktop {

class DesktopFirmPickService : public vidarivoz::IFirmPickService2 {};

}  // namespace wd_desktop
