/*
 * Builds the login page and owns its two state holders. The constructor makes LogInPageBloc and
 * UsersBloc from one set of services. It lays out a heading row above a row holding the login card
 * and the contract card, and wraps everything in a BaseScaffold with a header row. A file-wide
 * counter of living pages backs isOpen. The destructor tears down the subscription and the widget
 * tree before the unique pointers release the holders those widgets use.
 */
#include "wd_desktop/login_page/login_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/service_locator.h"
#include "vidarivoz/elided_label.h"
#include "vidarivoz/theme/readable_text_color.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"
#include "vidarivoz/wd_icons.h"
#include "wd_desktop/base_scaffold.h"
#include "wd_desktop/login_page/contract_details_bloc/contract_details_bloc.h"
#include "wd_desktop/login_page/log_in_card.h"
#include "wd_desktop/login_page/log_in_page_bloc.h"
#include "wd_desktop/login_page/password_field.h"
#include "wd_desktop/login_page/users_bloc.h"
#include "wd_desktop/login_page/widgets/license_card.h"
#include "wd_desktop/widgets/wendrake_logo.h"

namespace wd_desktop {

namespace {

// The lower bound given to the heading labels through setSmallestPixelSize.
constexpr int headingSmallestPixelSize = 16;

// Returns a parentless row: 16 pixels of space, the 24 by 24 logo, 16 more pixels, the title, then
// a stretch that keeps all three at the left.
QWidget* headerRow(const vidarivoz::WdTheme& theme) {
  auto* row = new QWidget();
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addSpacing(16);
  auto* logo = new vidarivoz::SvgPictureView(vidarivoz::wdIcons().wendrakeLogo(), vidarivoz::BoxFit::contain, row);
  logo->setFixedSize(24, 24);
  layout->addWidget(logo);
  layout->addSpacing(16);
  auto* title = new QLabel(vidarivoz::qTranslated("Log_in"), row);
  title->setObjectName(QStringLiteral("LoginHeaderTitle"));
  title->setFont(theme.textTheme.titleMedium);
  QPalette palette = title->palette();
  palette.setColor(QPalette::WindowText, vidarivoz::ReadableTextColor::getColor(theme.primaryColor));
  title->setPalette(palette);
  layout->addWidget(title);
  layout->addStretch(1);
  return row;
}

// The heading shrinks to its share of the row rather than pushing the logo out.
vidarivoz::ElidedLabel* headingLabel(const QString& text, const vidarivoz::WdTheme& theme, bool bold,
                                     QWidget* parent) {
  auto* label = new vidarivoz::ElidedLabel(text, parent);
  QFont font = theme.textTheme.displayLarge;
  font.setBold(bold);
  label->setFont(font);
  label->setSmallestPixelSize(headingSmallestPixelSize);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, theme.primaryColor);
  label->setPalette(palette);
  return label;
}

// Raised by each constructor and lowered by each destructor. With two pages alive and one closed
// it is 1, so isOpen stays true.
int openLoginPages = 0;

}  // namespace

bool LoginPage::isOpen() { return openLoginPages > 0; }

LoginPage::LoginPage(LoginPageOptions options, QWidget* parent) : QWidget(parent) {
  ++openLoginPages;
  setObjectName(QStringLiteral("LoginPage"));
  const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();
  // Both holders are built from the same services.
  _logInPage = std::make_unique<LogInPageBloc>(options.services);
  _users = std::make_unique<UsersBloc>(options.services);

  // Parentless until it is handed to the scaffold as its body.
  auto* body = new QWidget();
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(24, 16, 24, 16);

  auto* top = new QHBoxLayout();
  auto* heading = new QWidget(body);
  heading->setObjectName(QStringLiteral("LoginHeading"));
  auto* headingColumn = new QVBoxLayout(heading);
  headingColumn->setContentsMargins(0, 0, 0, 0);
  auto* product = headingLabel(vidarivoz::qTranslated("Share_Page_Title"), theme, true, heading);
  product->setObjectName(QStringLiteral("LoginHeadingProduct"));
  headingColumn->addWidget(product);
  // The product of the contract details once they are there.
  const auto contractDetails = foundation::ServiceLocator::instance().get<ContractDetailsBloc>();
  const auto showProduct = [product](const ContractDetailsState& state) {
    const auto& details = state.contractDetailsModel();
    product->setText(details ? QString::fromStdString(details->product())
                             : vidarivoz::qTranslated("Share_Page_Title"));
  };
  // Shown once for the current state, then again for each later state. Without contract details
  // the translated title stays.
  showProduct(contractDetails->state());
  _contractDetails = contractDetails->listen(showProduct);
  auto* version = headingLabel(vidarivoz::qTranslated("pelmor_version"), theme, false, heading);
  version->setObjectName(QStringLiteral("LoginHeadingVersion"));
  headingColumn->addWidget(version);
  headingColumn->addStretch(1);
  // Five sixths for the heading, one sixth for the logo, whatever the texts' lengths.
  heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  top->addWidget(heading, 5);
  // On the light page the logo's white lettering takes the primary colour.
  top->addWidget(new WendrakeLogo(body, theme.primaryColor), 1);
  // Stretch 1 here against 4 for the lower row gives the heading one fifth of the spare height.
  column->addLayout(top, 1);

  auto* bottom = new QHBoxLayout();
  auto* left = new QVBoxLayout();
  _card = new LogInCard(*_logInPage, *_users, body);
  left->addWidget(_card);
  // The stretch under the card keeps it at the top of the left half.
  left->addStretch(1);
  bottom->addLayout(left, 1);
  auto* right = new QVBoxLayout();
  // The stretches above and below centre the contract card in the right half.
  right->addStretch(1);
  // The factory's widget, or a new LicenseCard, moves under the body either way.
  QWidget* contractCard = options.contractCard ? options.contractCard() : new LicenseCard();
  contractCard->setParent(body);
  right->addWidget(contractCard);
  right->addStretch(1);
  bottom->addLayout(right, 1);
  column->addLayout(bottom, 4);
  // After the log-in button Tab goes on to the contract card's date field.
  if (auto* dateField = contractCard->findChild<QLineEdit*>(QStringLiteral("dateTileText"))) {
    // findChild searches all descendants by object name. When none matches, Tab stops at the
    // log-in button.
    _card->setNextTabStop(dateField);
  }

  _scaffold = new BaseScaffold({.title = QString(),
                                .headerRow = headerRow(theme),
                                .body = body,
                                .shortcuts = {},
                                .actions = {},
                                .showHeaderBar = true,
                                .showHomeButton = false},
                               this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(_scaffold);
}

void LoginPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The frame took the focus for its shortcuts while it was shown; the page opens with the caret in
  // the password field.
  _card->passwordField()->requestFocus();
}

LoginPage::~LoginPage() {
  // The views end before the holders they listen to.
  _contractDetails = {};
  // Deleting the scaffold ends the card and its subscriptions here, before the members holding the
  // blocs are destroyed after this body.
  delete _scaffold;
  --openLoginPages;
}

}  // namespace wd_desktop
