#pragma once
// Minimise, maximise or restore, and close, aligned to the top right of the window. Close asks the
// window to close, so that the window's close handler decides.

#include <QWidget>

class QToolButton;

namespace wd_desktop {

class WindowButtons : public QWidget {
  Q_OBJECT

 public:
  static constexpr int buttonWidth = 46;
  // Room for all three buttons.
  static constexpr int fullWidth = 3 * buttonWidth;

  explicit WindowButtons(bool showMaximizeButton, QWidget* parent = nullptr);

  bool showMaximizeButton() const { return _showMaximizeButton; }
  void setShowMaximizeButton(bool show);

  // Toggles the window between maximised and normal.
  void maximizeOrRestore();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void _rebuild();

  bool _showMaximizeButton;
  QToolButton* _minimize;
  QToolButton* _maximize;
  QToolButton* _restore;
  QToolButton* _close;
  QWidget* _watchedWindow = nullptr;
};

// Toggles the widget's window between maximised and normal.
void toggleMaximized(QWidget* window);

}  // namespace wd_desktop
