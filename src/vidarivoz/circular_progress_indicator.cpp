/*
 * Draws a 270-degree arc that turns while the widget is shown: a timer started on show and stopped
 * on hide moves the angle 12 degrees every 40 ms, and each step repaints.
 */
#include "vidarivoz/circular_progress_indicator.h"

#include <algorithm>

#include <QPainter>
#include <QTimerEvent>

#include "vidarivoz/theme/theme_manager.h"

namespace vidarivoz {

CircularProgressIndicator::CircularProgressIndicator(qreal strokeWidth, QColor color, QWidget* parent)
    : QWidget(parent),
      _strokeWidth(strokeWidth),
      _color(color.isValid() ? color : ThemeManager::current().primaryColor) {}

void CircularProgressIndicator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The stroke is subtracted so it stays inside the widget; a 36 by 36 widget with stroke 4 gives
  // a centred 32 by 32 square.
  const qreal side = std::min(width(), height()) - _strokeWidth;
  if (side <= 0) return;
  QRectF arc(0, 0, side, side);
  arc.moveCenter(QRectF(rect()).center());
  painter.setPen(QPen(_color, _strokeWidth, Qt::SolidLine, Qt::FlatCap));
  // Qt angles are in sixteenths of a degree; the start is negative, so as _angle grows the arc
  // moves clockwise.
  painter.drawArc(arc, -_angle * 16, 270 * 16);
}

void CircularProgressIndicator::timerEvent(QTimerEvent* event) {
  // Timer events that are not this widget's timer go on to QWidget.
  if (event->timerId() != _timer.timerId()) return QWidget::timerEvent(event);
  // Thirty steps of 12 degrees make a full turn, 1.2 seconds at 40 ms.
  _angle = (_angle + 12) % 360;
  update();
}

void CircularProgressIndicator::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  _timer.start(40, this);
}

void CircularProgressIndicator::hideEvent(QHideEvent* event) {
  _timer.stop();
  QWidget::hideEvent(event);
}

}  // namespace vidarivoz
