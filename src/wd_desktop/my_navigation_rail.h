#pragma once
// The navigation rail at the window's left edge: the home button (home page only) at the top, the menu
// button at the bottom. The menu's items depend on the page.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

class QMenu;

namespace vidarivoz {
class SvgPicture;
}

namespace wd_desktop {

enum class PageType { eLogInPage, eHomePage, eOtherPage };

// "PageType." followed by the value's name.
std::string toString(PageType type);

struct MyNavigationRailDestination {
  std::function<void()> onTap;
  std::string icon;  // asset name of an SVG picture
};

// A 28 x 28 icon on a rounded background that lights up under the pointer; a selected one carries a bar
// in the primary colour on its left edge. Tab reaches it, and Enter or Space taps it.
class MenuIcon : public QWidget {
  Q_OBJECT

 public:
  MenuIcon(std::function<void()> onTap, const std::string& icon, bool selected, QWidget* parent = nullptr);

  bool isSelected() const { return _selected; }
  bool isHovered() const { return _hovered; }
  QSize sizeHint() const override { return {52, 44}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void()> _onTap;
  std::shared_ptr<const vidarivoz::SvgPicture> _icon;
  bool _selected;
  bool _hovered = false;
};

// One entry of the menu: an icon (or none), a translated text and its action; or a divider.
struct MenuItem {
  std::string textKey;  // empty for a divider
  std::string icon;     // empty: a 50-pixel gap instead of the icon
  std::function<void()> onTap;

  bool isDivider() const { return textKey.empty(); }
};

// A popup menu of the items in 48-pixel rows; choosing one closes the menu and runs its action. The menu
// deletes itself when closed; the caller sizes and places it. Action names: "menuItem_" + the text key.
QMenu* buildItemMenu(const std::vector<MenuItem>& items, QWidget* parent);

class MenuButton : public QWidget {
  Q_OBJECT

 public:
  static constexpr std::string_view menuIcon = "assets/menu_hamburger.svg";
  static constexpr int menuWidth = 350;
  static constexpr int loginMenuHeight = 170;
  static constexpr int otherMenuHeight = 265;

  explicit MenuButton(QWidget* parent = nullptr);

  const MyNavigationRailDestination& menuNavigationRailDestination() const { return _destination; }

  // The items of the page's menu; the quit item closes the given window.
  static std::vector<MenuItem> getProperMenuItemsList(PageType page, QWidget* window = nullptr);
  // "Information": the feature is not there yet.
  static void showUnderConstructionDialog(QWidget* parent = nullptr);

  // Opens the menu at the bottom-left of the window, just right of the rail; returns it (it deletes
  // itself when closed). Opened from the keyboard, its first item is chosen, so arrows and Enter work.
  QMenu* openMenu();
  // Where the menu of that height stands in the window: left 52, bottom 0.
  static QPoint menuPosition(const QWidget* window, int menuHeight);

 private:
  MyNavigationRailDestination _destination;
};

class MyNavigationRail : public QWidget {
  Q_OBJECT

 public:
  static constexpr int railWidth = 52;
  static constexpr std::string_view homeIcon = "assets/GlobalHomeButton.svg";

  explicit MyNavigationRail(bool showHomeButton, QWidget* parent = nullptr);

  bool showHomeButton() const { return _showHomeButton; }
  const std::vector<MyNavigationRailDestination>& destinations() const { return _destinations; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool _showHomeButton;
  std::vector<MyNavigationRailDestination> _destinations;
};

}  // namespace wd_desktop
