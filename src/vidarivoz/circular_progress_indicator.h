#pragma once
// A turning arc that says "busy".

#include <QBasicTimer>
#include <QColor>
#include <QWidget>

namespace vidarivoz {

class CircularProgressIndicator : public QWidget {
  Q_OBJECT

 public:
  // The colour defaults to the theme's primary colour.
  explicit CircularProgressIndicator(qreal strokeWidth = 4, QColor color = {}, QWidget* parent = nullptr);

  qreal strokeWidth() const { return _strokeWidth; }
  QSize sizeHint() const override { return {36, 36}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  qreal _strokeWidth;
  QColor _color;
  int _angle = 0;
  QBasicTimer _timer;
};

}  // namespace vidarivoz
