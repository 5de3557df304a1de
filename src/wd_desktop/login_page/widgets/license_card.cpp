/*
 * Builds the contract card from five LicenseDataWidget rows and keeps their values in step with
 * three state holders. The constructor lays out the rows with a shared label width, subscribes
 * render to each holder, renders once, and then asks its own PelmorStateBloc for the active
 * workplaces. render reads all three states every time and rewrites every value label. The
 * destructor drops the subscriptions before closing the owned bloc, so render is not called while
 * the card is being torn down.
 */
#include "wd_desktop/login_page/widgets/license_card.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QLabel>
#include <QVBoxLayout>

#include "foundation/service_locator.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"
#include "wd_desktop/login_page/contract_details_bloc/contract_details_bloc.h"
#include "wd_desktop/login_page/pelmor_state_bloc/pelmor_state_bloc.h"
#include "wd_desktop/login_page/widgets/license_data_widget.h"

namespace wd_desktop {

namespace {

constexpr int labelGap = 8;

QLabel* valueLabel(const char* objectName) {
  auto* label = new QLabel;
  label->setObjectName(objectName);
  return label;
}

}  // namespace

LicenseCard::LicenseCard(QWidget* parent, DatePicker picker)
    : QWidget(parent),
      _pelmorStateBloc(std::make_shared<PelmorStateBloc>()),
      _contractDetailsBloc(foundation::ServiceLocator::instance().get<ContractDetailsBloc>()),
      _versionCubit(foundation::ServiceLocator::instance().get<vidarivoz::VersionCubit>()),
      _workspace(valueLabel("licenseWorkspace")),
      _productVersion(valueLabel("licenseProductVersion")),
      _licenseNumber(valueLabel("licenseNumber")),
      _licensee(valueLabel("licenseLicensee")) {
  setObjectName("licenseCard");
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

  // The tile is created without a parent; its LicenseDataWidget row takes it over.
  auto* dateTile = new DateTile(vidarivoz::ThemeManager::current().textTheme.bodyMedium.pixelSize(), nullptr,
                                std::move(picker));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  const std::vector<LicenseDataWidget*> rows{
      new LicenseDataWidget(vidarivoz::qTranslated("Workspace"), _workspace, false),
      new LicenseDataWidget(vidarivoz::qTranslated("Product_version"), _productVersion, false),
      new LicenseDataWidget(vidarivoz::qTranslated("License_number") + QStringLiteral(":"), _licenseNumber,
                            true),
      new LicenseDataWidget(vidarivoz::qTranslated("Licensee"), _licensee, true),
      new LicenseDataWidget(vidarivoz::qTranslated("Work_date"), dateTile, false)};
  // One label column, as wide as its longest label with a gap before the values.
  int labelColumn = 0;
  // Example: label text widths of 90 and 130 give max(98, 138) = 138. setLabelWidth then keeps
  // each box at least 120 wide.
  for (const LicenseDataWidget* row : rows)
    labelColumn = std::max(labelColumn, row->labelTextWidth() + labelGap);
  for (LicenseDataWidget* row : rows) {
    row->setLabelWidth(labelColumn);
    column->addWidget(row);
  }

  // Any change in any holder redraws every row. The subscriptions end when _subscriptions is
  // cleared in the destructor.
  _subscriptions.push_back(_pelmorStateBloc->listen([this](const PelmorState&) { render(); }));
  _subscriptions.push_back(_contractDetailsBloc->listen([this](const ContractDetailsState&) { render(); }));
  _subscriptions.push_back(_versionCubit->listen([this](const vidarivoz::VersionInfo&) { render(); }));
  render();
  // The active workplaces are asked for once, when the card is first built; a failure leaves "?".
  _pelmorStateBloc->add(GetActiveUsersCounter{});
}

LicenseCard::~LicenseCard() {
  _subscriptions.clear();
  _pelmorStateBloc->close();
}

void LicenseCard::render() {
  const auto& host = _pelmorStateBloc->state().pelmorStateModel();
  const auto& contract = _contractDetailsBloc->state().contractDetailsModel();
  const std::string activeUsers = host ? std::to_string(host->activeUsers()) : "?";
  // maxUsers is optional in the contract. With 3 active users and no contract or no limit, the
  // translation gets {"3", "?"}.
  const std::string maxUsers = contract && contract->maxUsers() ? std::to_string(*contract->maxUsers()) : "?";
  _workspace->setText(vidarivoz::qTranslated("active_workplaces", {activeUsers, maxUsers}));
  _productVersion->setText(QString::fromStdString(_versionCubit->state().toString()));
  // Without contract details, the licence number and licensee rows are empty rather than "?".
  _licenseNumber->setText(QString::fromStdString(contract ? contract->licenseNumber() : std::string()));
  _licensee->setText(QString::fromStdString(contract ? contract->licensee() : std::string()));
}

}  // namespace wd_desktop
