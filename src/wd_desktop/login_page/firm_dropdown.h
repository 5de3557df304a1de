#pragma once
// The company field of the login card: the company list of the service locator's FirmPickBloc, which it
// asks for once when it is created. A stored company no longer offered gives way to the first one.

#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "foundation/subscription.h"
#include "vidarivoz/firm_pick/firm_pick_model.h"
#include "vidarivoz/wd_dropdown_button.h"

namespace vidarivoz {
class FirmPickState;
}

namespace wd_desktop {

class FirmDropdown : public QWidget {
  Q_OBJECT

 public:
  explicit FirmDropdown(QWidget* parent = nullptr);

  vidarivoz::WdDropdownButton<std::string>* dropdown() const { return _dropdown; }

  // The stored company when some entry has exactly that name, else the first entry (picked), else none.
  static std::optional<std::string> _getFirmPreset(const vidarivoz::FirmPickState& state);

 private:
  void _build(const vidarivoz::FirmPickState& state);

  vidarivoz::WdDropdownButton<std::string>* _dropdown;
  foundation::Subscription _subscription;
};

}  // namespace wd_desktop
