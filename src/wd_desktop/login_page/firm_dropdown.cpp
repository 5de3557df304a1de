/*
 * Builds the login card's company dropdown from FirmPickBloc's firm list and rebuilds it on every
 * state the bloc emits. The constructor asks the bloc for the firms, builds from the bloc's
 * current state and then listens. A choice by the user is sent to the bloc as a Pick, and so is a
 * fallback preset when the held firm is not in the list. sendToFirmPick logs failures instead of
 * passing them on.
 */
#include "wd_desktop/login_page/firm_dropdown.h"

#include <utility>

#include <QVBoxLayout>

#include "foundation/service_locator.h"
#include "vidarivoz/firm_pick/firm_pick_bloc.h"
#include "vidarivoz/selection_field.h"
#include "vidarivoz/translations/translator.h"
#include "vidarivoz/wd_icons.h"
#include "wd_desktop/logging.h"

namespace wd_desktop {

namespace {

std::shared_ptr<vidarivoz::FirmPickBloc> firmPickBloc() {
  return foundation::ServiceLocator::instance().get<vidarivoz::FirmPickBloc>();
}

void sendToFirmPick(vidarivoz::FirmPickEvent event) {
  try {
    firmPickBloc()->add(std::move(event));
  } catch (const std::exception& error) {
    qCWarning(lcWdDesktop) << "company choice:" << error.what();
  }
}

}  // namespace

FirmDropdown::FirmDropdown(QWidget* parent) : QWidget(parent) {
  _dropdown = new vidarivoz::WdDropdownButton<std::string>(
      {.labelText = vidarivoz::qTranslated("Company_name"), .prefixIcon = vidarivoz::wdIcons().home()}, {},
      [](const std::string& firm) { sendToFirmPick(vidarivoz::Pick{firm}); }, std::nullopt);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new vidarivoz::SelectionField(_dropdown, this));
  // Requested before the first build, which therefore shows whatever list the bloc already holds.
  sendToFirmPick(vidarivoz::GetFirms{});
  const auto bloc = firmPickBloc();
  _build(bloc->state());
  _subscription = bloc->listen([this](const vidarivoz::FirmPickState& state) { _build(state); });
}

void FirmDropdown::_build(const vidarivoz::FirmPickState& state) {
  std::vector<vidarivoz::WdDropdownButton<std::string>::Item> items;
  for (const auto& firm : state.firmData()) items.push_back({firm.firmName(), QString::fromStdString(firm.firmName())});
  _dropdown->setItems(std::move(items), _getFirmPreset(state));
}

std::optional<std::string> FirmDropdown::_getFirmPreset(const vidarivoz::FirmPickState& state) {
  const auto& firms = state.firmData();
  for (const auto& firm : firms) {
    // Names are compared exactly, case included.
    if (firm.firmName() == state.firm()) return firm.firmName();
  }
  if (firms.empty()) return std::nullopt;
  // When the held firm is not in the list, the first firm is sent as a Pick, so the bloc receives
  // the value the dropdown shows.
  sendToFirmPick(vidarivoz::Pick{firms.front().firmName()});
  return firms.front().firmName();
}

}  // namespace wd_desktop
