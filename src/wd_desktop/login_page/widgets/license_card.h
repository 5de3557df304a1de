#pragma once
// The contract card of the login page: active workplaces, product version, licence number, licensee and
// the work date. It owns its PelmorStateBloc, asks it once for the active workplaces, and shows the states
// of that holder, of ContractDetailsBloc and of VersionCubit (both from the service locator) as they change.

#include <memory>
#include <vector>

#include <QWidget>

#include "foundation/subscription.h"
#include "wd_desktop/login_page/widgets/date_tile.h"

class QLabel;

namespace vidarivoz {
class VersionCubit;
}

namespace wd_desktop {

class ContractDetailsBloc;
class PelmorStateBloc;

class LicenseCard : public QWidget {
  Q_OBJECT

 public:
  // picker: the work-date tile's date picker (the modal calendar by default).
  explicit LicenseCard(QWidget* parent = nullptr, DatePicker picker = {});
  ~LicenseCard() override;

  const std::shared_ptr<PelmorStateBloc>& pelmorStateBloc() const { return _pelmorStateBloc; }

 private:
  void render();

  std::shared_ptr<PelmorStateBloc> _pelmorStateBloc;
  std::shared_ptr<ContractDetailsBloc> _contractDetailsBloc;
  std::shared_ptr<vidarivoz::VersionCubit> _versionCubit;
  QLabel* _workspace;
  QLabel* _productVersion;
  QLabel* _licenseNumber;
  QLabel* _licensee;
  std::vector<foundation::Subscription> _subscriptions;
};

}  // namespace wd_desktop
