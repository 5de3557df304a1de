#pragma once
// Shows the hand cursor over its child (a view that takes taps).

#include <QWidget>

namespace wd_desktop {

class MouseHover : public QWidget {
  Q_OBJECT

 public:
  explicit MouseHover(QWidget* child, QWidget* parent = nullptr);

  QWidget* child() const { return _child; }

 private:
  QWidget* _child;
};

}  // namespace wd_desktop
