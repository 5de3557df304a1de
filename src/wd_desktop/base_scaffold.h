#pragma once
// The frame both pages share: the navigation rail on the left, a top strip that moves the window and
// shows the title and the window buttons, a one-pixel border, and the page's keyboard shortcuts.

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <QKeySequence>
#include <QString>
#include <QWidget>

namespace wd_desktop {

class MyNavigationRail;
class TitleWidget;
class WindowButtons;

struct BaseScaffoldOptions {
  QString title;
  QWidget* headerRow = nullptr;  // shown in a 30-pixel band at the top
  QWidget* body = nullptr;
  // Key combination -> intent, intent -> action.
  std::vector<std::pair<QKeySequence, QString>> shortcuts;
  std::map<QString, std::function<void()>> actions;
  bool showHeaderBar = false;
  bool showHomeButton = false;
};

class BaseScaffold : public QWidget {
  Q_OBJECT

 public:
  static constexpr int stripHeight = 30;

  explicit BaseScaffold(BaseScaffoldOptions options, QWidget* parent = nullptr);

  // False on the login route, else true.
  bool _shouldShowMaximizeButton() const;

  // Where the move strip lies: 30 pixels high, from the rail to the right edge.
  QRect moveStripRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Presses that no control took reach the frame; in the move strip a drag moves the window and a double
  // click maximises or restores it.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void _layoutLayers();

  BaseScaffoldOptions _options;
  QWidget* _headerBand = nullptr;
  MyNavigationRail* _rail;
  WindowButtons* _windowButtons;
  TitleWidget* _title;
  // Where a press in the move strip began (global), until it turns into a move or ends.
  std::optional<QPoint> _pressedAt;
  // While the window is moved here rather than by the window system: the press in window coordinates.
  std::optional<QPoint> _movingFrom;
};

}  // namespace wd_desktop
