/*
 * Builds the navigation rail at the left of a page: an optional home icon at the top and a menu
 * button at the bottom, painted on the scaffold colour with a one-pixel divider at the right.
 * MenuIcon is the tile both use. It runs its tap function on a left click released inside it, or
 * on Return, Enter or Space. The menu button's tap opens a QMenu built from the item list for the
 * current route, placed against the rail's right edge and ending at the window's bottom. Each menu
 * item closes the menu and then runs its onTap through runGuarded.
 */
#include "wd_desktop/my_navigation_rail.h"

#include <exception>

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "vidarivoz/global_navigator.h"
#include "vidarivoz/svg_picture.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"
#include "wd_desktop/app_router.h"
#include "wd_desktop/logging.h"
#include "wd_desktop/win32/exe_opener.h"

namespace wd_desktop {

namespace {

// An empty function is skipped. A std::exception from the action is logged as a warning and does
// not leave the event handler.
void runGuarded(const std::function<void()>& action) {
  if (!action) return;
  try {
    action();
  } catch (const std::exception& error) {
    qCWarning(lcWdDesktop) << "menu action failed:" << error.what();
  }
}

// The login page's items open their dialog once the menu has closed.
std::function<void()> underConstructionLater() {
  // singleShot(0) queues the dialog for a later turn of the event loop. With no parent given,
  // showUnderConstructionDialog falls back to the navigator's current context.
  return [] { QTimer::singleShot(0, [] { MenuButton::showUnderConstructionDialog(); }); };
}

// One 48-pixel row of the menu: a 30 x 30 icon (or a 50-pixel gap), 20 pixels, the text.
class MenuItemRow : public QWidget {
 public:
  MenuItemRow(const MenuItem& item, QAction* action, QWidget* parent) : QWidget(parent), _action(action) {
    setFixedHeight(48);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(0);
    // An item without an icon keeps its text aligned with the others: 50 pixels stand for the
    // 30-pixel icon plus its 20-pixel gap.
    if (item.icon.empty()) {
      row->addSpacing(50);
    } else {
      auto* icon = new vidarivoz::SvgPictureView(std::make_shared<vidarivoz::SvgPicture>(item.icon),
                                                 vidarivoz::BoxFit::contain, this);
      icon->setFixedSize(30, 30);
      row->addWidget(icon);
      row->addSpacing(20);
    }
    auto* text = new QLabel(vidarivoz::qTranslated(item.textKey), this);
    text->setFont(vidarivoz::ThemeManager::current().textTheme.bodyLarge);
    row->addWidget(text, 1);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    event->accept();
    // Only a release inside the row triggers the action, so dragging out of the row before
    // releasing cancels the click.
    if (rect().contains(event->position().toPoint())) _action->trigger();
  }
  // Mouse hover lights the row through the palette's Midlight role. The keyboard choice is painted
  // separately in paintEvent.
  void enterEvent(QEnterEvent*) override {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Midlight);
  }
  void leaveEvent(QEvent*) override { setAutoFillBackground(false); }
  // The item chosen by the keyboard: lit, with a bar in the primary colour at its left edge.
  void paintEvent(QPaintEvent*) override {
    // Rows are repainted from the menu's hovered signal in buildItemMenu, so this check follows
    // the active action as it moves.
    const auto* menu = qobject_cast<const QMenu*>(parentWidget());
    if (menu == nullptr || menu->activeAction() != _action) return;
    const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();
    QPainter painter(this);
    painter.fillRect(rect(), theme.hoverColor);
    painter.fillRect(QRect(0, 0, 4, height()), theme.primaryColor);
  }

 private:
  QAction* _action;
};

}  // namespace

std::string toString(PageType type) {
  switch (type) {
    case PageType::eLogInPage:
      return "PageType.eLogInPage";
    case PageType::eHomePage:
      return "PageType.eHomePage";
    case PageType::eOtherPage:
      return "PageType.eOtherPage";
  }
  // Reached only for a value outside the three enumerators.
  return "PageType.eOtherPage";
}

// --- MenuIcon

MenuIcon::MenuIcon(std::function<void()> onTap, const std::string& icon, bool selected, QWidget* parent)
    : QWidget(parent),
      _onTap(std::move(onTap)),
      _icon(std::make_shared<vidarivoz::SvgPicture>(icon)),
      _selected(selected) {
  setCursor(Qt::PointingHandCursor);
  setFixedSize(52, 44);
  setAttribute(Qt::WA_Hover);
  // Reached by Tab only: a click leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
}

void MenuIcon::keyPressEvent(QKeyEvent* event) {
  // Keypad Enter carries KeypadModifier, so it is accepted alongside no modifier. Any other
  // modifier combination goes to the base class.
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        event->accept();
        runGuarded(_onTap);
        return;
      default:
        break;
    }
  }
  QWidget::keyPressEvent(event);
}

void MenuIcon::paintEvent(QPaintEvent*) {
  const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // 4 pixels of padding around a 44 x 36 tile with the 28 x 28 icon in its middle.
  const QRectF tile = QRectF(rect()).adjusted(4, 4, -4, -4);
  if (_hovered) {
    QPainterPath background;
    background.addRoundedRect(tile, 6, 6);
    painter.fillPath(background, theme.hoverColor);
  }
  if (_selected) {
    QPainterPath bar;
    // The selection bar sits in the left padding: 4 pixels wide, from y 9 to 35, centred on the
    // 44-pixel height.
    bar.addRoundedRect(QRectF(0, 9, 4, 26), 2, 2);
    painter.fillPath(bar, theme.primaryColor);
  }
  // For the 52 x 44 widget the tile spans 4..48 by 4..40 with centre (26, 22), so the icon covers
  // 12..40 by 8..36.
  const QRectF iconBounds(tile.center().x() - 14, tile.center().y() - 14, 28, 28);
  // An icon that failed to load leaves only the background and the bar.
  if (_icon->isValid()) _icon->render(painter, iconBounds);
}

void MenuIcon::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  // paintEvent draws the hover background from _hovered, so every change here needs update().
  _hovered = true;
  update();
}

void MenuIcon::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  _hovered = false;
  update();
}

void MenuIcon::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // The left press is only accepted here; the tap waits for the matching release.
    event->accept();
  } else {
    QWidget::mousePressEvent(event);
  }
}

void MenuIcon::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the widget, as after dragging away, does not tap.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  runGuarded(_onTap);
}

// --- MenuButton

MenuButton::MenuButton(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("menuButton"));
  // onTap captures this. The MenuIcon that receives a copy is a child of the button, so it does
  // not outlive it.
  _destination = {.onTap = [this] { openMenu(); }, .icon = std::string(menuIcon)};
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* icon = new MenuIcon(_destination.onTap, _destination.icon, false, this);
  icon->setObjectName(QStringLiteral("menuButtonIcon"));
  layout->addWidget(icon);
}

// eOtherPage shares the home list. The empty {} entries become separators in buildItemMenu through
// isDivider.
std::vector<MenuItem> MenuButton::getProperMenuItemsList(PageType page, QWidget* window) {
  switch (page) {
    case PageType::eOtherPage:
    case PageType::eHomePage: {
      // The window is held by a QPointer, so the quit item does nothing if the window is gone by
      // the time it runs.
      QPointer<QWidget> target(window);
      return {
          {"help_with_shortcut", "assets/icons/GlobalMessageQuestion.svg", [] { ExeOpener::showHelpDialog(); }},
          {"zentrale_with_shortcut", "assets/icons/GlobalZEModuleList.svg", [] { ExeOpener::runZe(); }},
          {"settings_menu_description", "assets/icons/GlobalSettingsList.svg", [] { ExeOpener::runSv(); }},
          {},
          {"mein_PELMOR_dialog", "assets/MenuMein PELMOR.svg", [] { ExeOpener::showDialog(""); }},
          // As the title bar's close button: the window's close handler decides.
          {"quit", "assets/icons/GlobalSignOut.svg",
           [target] {
             if (target) target->close();
           }},
      };
    }
    case PageType::eLogInPage:
      return {
          {"help_with_shortcut", "assets/icons/GlobalMessageQuestion.svg", underConstructionLater()},
          {},
          {"zoom_dialog_settings", "assets/MenuSchriftgrad.svg", underConstructionLater()},
          {"browse_modules", "", underConstructionLater()},
      };
  }
  return {};
}

void MenuButton::showUnderConstructionDialog(QWidget* parent) {
  if (parent == nullptr) parent = vidarivoz::globalNavigatorKey().currentContext();
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(QStringLiteral("underConstructionDialog"));
  // Shown with show() rather than exec(), so the call returns at once. WA_DeleteOnClose deletes
  // the dialog when it is dismissed, and setModal still blocks input to the other windows.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setModal(true);
  dialog->setWindowTitle(vidarivoz::qTranslated("Information"));
  auto* column = new QVBoxLayout(dialog);
  column->setContentsMargins(24, 20, 24, 12);
  column->setSpacing(16);
  auto* title = new QLabel(vidarivoz::qTranslated("Information"), dialog);
  title->setObjectName(QStringLiteral("underConstructionTitle"));
  title->setFont(vidarivoz::ThemeManager::current().textTheme.titleMedium);
  column->addWidget(title);
  auto* text = new QLabel(vidarivoz::qTranslated("Functionality under construction.") + QLatin1Char('\n') +
                              vidarivoz::qTranslated("Coming in next version."),
                          dialog);
  text->setObjectName(QStringLiteral("underConstructionText"));
  column->addWidget(text);
  auto* actions = new QHBoxLayout();
  actions->addStretch(1);
  auto* ok = new QPushButton(vidarivoz::qTranslated("OK"), dialog);
  ok->setObjectName(QStringLiteral("underConstructionOkButton"));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  actions->addWidget(ok);
  column->addLayout(actions);
  dialog->show();
}

QMenu* buildItemMenu(const std::vector<MenuItem>& items, QWidget* parent) {
  auto* menu = new QMenu(parent);
  // A fresh menu is built on every opening and deletes itself on close, so nothing of it is kept
  // between openings.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const MenuItem& item : items) {
    if (item.isDivider()) {
      QAction* divider = menu->addSeparator();
      divider->setObjectName(QStringLiteral("menuDivider"));
      continue;
    }
    auto* action = new QWidgetAction(menu);
    action->setObjectName(QStringLiteral("menuItem_") + QString::fromStdString(item.textKey));
    action->setText(vidarivoz::qTranslated(item.textKey));
    // The row gets the action so that its click can trigger it and its paint can compare it with
    // the menu's active action.
    action->setDefaultWidget(new MenuItemRow(item, action, menu));
    // onTap is copied into the lambda, because items is only a reference for the length of this
    // call.
    const std::function<void()> onTap = item.onTap;
    QObject::connect(action, &QAction::triggered, menu, [menu, onTap] {
      menu->close();
      runGuarded(onTap);
    });
    menu->addAction(action);
  }
  // The rows show the item that the keyboard chose.
  QObject::connect(menu, &QMenu::hovered, menu, [menu] {
    for (QWidget* row : menu->findChildren<MenuItemRow*>()) row->update();
  });
  return menu;
}

QMenu* MenuButton::openMenu() {
  // Every route other than the login route gets the full list. eHomePage is never chosen here, and
  // it shares that list anyway.
  const PageType page =
      routeNameOf(this) == QLatin1String(AppRouter::loginRouteName) ? PageType::eLogInPage : PageType::eOtherPage;
  QWidget* appWindow = window();
  QMenu* menu = buildItemMenu(getProperMenuItemsList(page, appWindow), appWindow);
  menu->setObjectName(QStringLiteral("appMenu"));
  menu->setProperty("pageType", QString::fromStdString(toString(page)));
  // The fixed height depends on the list. menuPosition uses the same height to put the menu's
  // bottom at the window's bottom.
  const int height = page == PageType::eLogInPage ? loginMenuHeight : otherMenuHeight;
  menu->setFixedSize(menuWidth, height);
  // A keyboard opening is recognised by the icon's focus, which only Tab can give under MenuIcon's
  // TabFocus policy.
  const bool fromKeyboard = findChild<MenuIcon*>()->hasFocus();
  menu->popup(appWindow->mapToGlobal(menuPosition(appWindow, height)));
  if (fromKeyboard) {
    // Once the menu stands, so that its showing does not clear the choice again.
    QTimer::singleShot(0, menu, [menu] {
      // The first enabled, non-separator action becomes active, so the arrow keys start from the
      // top item.
      for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isEnabled()) continue;
        menu->setActiveAction(action);
        break;
      }
    });
  }
  return menu;
}

QPoint MenuButton::menuPosition(const QWidget* window, int menuHeight) {
  // Example: for a 600-pixel-high window and a menu of height h this is (railWidth, 600 - h) in
  // window coordinates, which openMenu maps to global ones.
  return {MyNavigationRail::railWidth, window->height() - menuHeight};
}

// --- MyNavigationRail

MyNavigationRail::MyNavigationRail(bool showHomeButton, QWidget* parent)
    : QWidget(parent), _showHomeButton(showHomeButton) {
  setObjectName(QStringLiteral("myNavigationRail"));
  setFixedWidth(railWidth);
  // The home destination is stored even when no home button is shown. It replaces the route only
  // when a router instance exists.
  _destinations.push_back({.onTap =
                               [] {
                                 if (AppRouter* router = AppRouter::instance()) router->replace(AppRoute::homeRoute);
                               },
                           .icon = std::string(homeIcon)});
  auto* column = new QVBoxLayout(this);
  // The 1-pixel right margin keeps the content off the divider that paintEvent draws.
  column->setContentsMargins(0, 0, 1, 0);
  column->setSpacing(0);
  if (_showHomeButton) {
    auto* home = new MenuIcon(_destinations.front().onTap, _destinations.front().icon, true, this);
    home->setObjectName(QStringLiteral("homeButton"));
    column->addWidget(home);
  }
  // The stretch pushes the menu button to the bottom of the rail.
  column->addStretch(1);
  column->addWidget(new MenuButton(this));
}

void MyNavigationRail::paintEvent(QPaintEvent*) {
  const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();
  QPainter painter(this);
  painter.fillRect(rect(), theme.scaffoldBackgroundColor);
  // The divider is the rightmost column of pixels, over the full height.
  painter.fillRect(QRect(railWidth - 1, 0, 1, height()), theme.dividerColor);
}

}  // namespace wd_desktop
