#pragma once
// The application's frameless window: 900 x 600 at least. Every attempt to close it (its close button,
// the menu's quit item, the system) is held back and asks the close handler; only a true answer closes it.

#include <functional>

#include <QCoroTask>
#include <QWidget>

namespace wd_desktop {

class AppWindow : public QWidget {
  Q_OBJECT

 public:
  using CloseHandler = std::function<QCoro::Task<bool>()>;

  static constexpr QSize minimumWindowSize{900, 600};

  explicit AppWindow(QWidget* parent = nullptr);

  // None: the window closes without asking.
  void setCloseHandler(CloseHandler handler) { _closeHandler = std::move(handler); }
  // Shows the widget as the window's only content.
  void setContent(QWidget* content);

  bool isAskingToClose() const { return _asking; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QCoro::Task<> _askToClose();

  CloseHandler _closeHandler;
  bool _asking = false;
  bool _closeConfirmed = false;
};

}  // namespace wd_desktop
