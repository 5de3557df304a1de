#include "vidarivoz/firm_pick/firm_pick_bloc.h"

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "vidarivoz/crash_reporter/crash_reporter.h"

namespace vidarivoz {

FirmPickBloc::FirmPickBloc(std::shared_ptr<foundation::StateStore> store,
                           std::shared_ptr<IFirmPickService2> service)
    : Bloc(FirmPickState::initial()), _service(std::move(service)) {
  hydrate(std::move(store), std::string(storageKey), &FirmPickBloc::toJson, &FirmPickBloc::fromJson);
}

std::size_t FirmPickBloc::getFirmIndex() const {
  const auto& firms = state().firmData();
  for (std::size_t i = 0; i < firms.size(); ++i) {
    if (firms[i].firmName() == state().firm()) return i + 1;
  }
  return firms.size() + 1;
}

foundation::Json FirmPickBloc::toJson(const FirmPickState& state) { return state.toJson(); }

FirmPickState FirmPickBloc::fromJson(const foundation::Json& record) {
  try {
    return FirmPickState::fromJson(record);
  } catch (const std::exception& error) {
    CrashReporter::report(error, "FirmPickBloc: reading the whole record");
  }
  try {
    const auto* firm = record.is_object() && record.contains("firm") ? &record["firm"] : nullptr;
    if (!firm || !firm->is_string()) throw foundation::TypeError("FirmPickBloc: \"firm\" must be a text");
    return FirmPickState::initial().copyWith({.firm = firm->get<std::string>()});
  } catch (const std::exception& error) {
    CrashReporter::report(error, "FirmPickBloc: reading the chosen company");
  }
  return FirmPickState::initial();
}

}  // namespace vidarivoz
