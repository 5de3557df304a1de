#pragma once
// The licence's companies and the chosen one. The event handlers (company-list fetch, pick and the
// start-up check) are not registered yet.

#include <cstddef>
#include <memory>
#include <string_view>

#include "foundation/state_holder.h"
#include "vidarivoz/firm_pick/firm_pick_event.h"
#include "vidarivoz/firm_pick/firm_pick_state.h"
#include "vidarivoz/firm_pick/i_firm_pick_service2.h"

namespace vidarivoz {

class FirmPickBloc : public foundation::Bloc<FirmPickEvent, FirmPickState> {
 public:
  static constexpr std::string_view storageKey = "FirmPickBloc";

  FirmPickBloc(std::shared_ptr<foundation::StateStore> store, std::shared_ptr<IFirmPickService2> service);

  // The 1-based position of the first company whose firmName is the chosen one; the list's length plus
  // 1 when there is none. The host suite takes it as the company number.
  std::size_t getFirmIndex() const;

  static foundation::Json toJson(const FirmPickState& state);
  // The whole record; else only "firm" (a text) with an empty list; else the initial state. Every step
  // that fails goes to the crash reporter.
  static FirmPickState fromJson(const foundation::Json& record);

 private:
  std::shared_ptr<IFirmPickService2> _service;
};

}  // namespace vidarivoz
