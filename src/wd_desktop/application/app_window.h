#pragma once
// The application's frameless window: 900 x 600 at least. Every attempt to close it (its close button,
// the menu's quit item, the system) is held back and asks the close handler; only a true answer closes it.
// A few pixels along its edges and corners resize it through the window system, with the usual cursors.

#include <functional>

#include <QCoroTask>
#include <QWidget>

namespace wd_desktop {

class AppWindow : public QWidget {
  Q_OBJECT

 public:
  using CloseHandler = std::function<QCoro::Task<bool>()>;

  static constexpr QSize minimumWindowSize{900, 600};
  // How far in from the window's edge a press resizes it.
  static constexpr int resizeMargin = 5;

  explicit AppWindow(QWidget* parent = nullptr);

  // None: the window closes without asking.
  void setCloseHandler(CloseHandler handler) { _closeHandler = std::move(handler); }
  // Shows the widget as the window's only content.
  void setContent(QWidget* content);

  bool isAskingToClose() const { return _asking; }

  // The edges that a press at the point (window coordinates) resizes; none while maximised or full screen.
  Qt::Edges resizeEdgesAt(const QPoint& point) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The native window's mouse events, before any control sees them.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QCoro::Task<> _askToClose();
  // The resize cursor over an edge, else the cursor of the control under the pointer.
  void _showCursorFor(Qt::Edges edges, const QPoint& point);

  CloseHandler _closeHandler;
  bool _asking = false;
  bool _closeConfirmed = false;
  QObject* _filteredHandle = nullptr;
  Qt::Edges _cursorEdges;
};

}  // namespace wd_desktop
