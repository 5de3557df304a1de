#pragma once
// A view that takes taps: a left press and a release inside its tap area run tapped(). Failures of the
// tap's action are logged, never passed on.

#include <QWidget>

namespace wd_desktop {

class TappableWidget : public QWidget {
  Q_OBJECT

 public:
  explicit TappableWidget(QWidget* parent = nullptr);

 protected:
  virtual void tapped() = 0;
  // Where a tap counts; the whole view by default.
  virtual bool isInTapArea(const QPoint& point) const { return rect().contains(point); }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool _pressed = false;
};

}  // namespace wd_desktop
