/*
 * Paints chevron arrows with QPainter and turns them into icons. paintedIcon calls a paint
 * callback at pixel ratios 1 and 2, each into a transparent pixmap of the given logical size, and
 * adds both pixmaps to one QIcon. keyboardArrowIcon supplies a callback that draws an open chevron
 * pointing right, down or up.
 */
#include "vidarivoz/painted_icons.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vidarivoz {

void paintKeyboardArrow(QPainter& painter, const QRectF& bounds, ArrowDirection direction,
                        const QColor& color) {
  const qreal side = std::min(bounds.width(), bounds.height());
  const QPointF c = bounds.center();
  // For 20-pixel bounds: side 20, half 5, rise 2.5, so a down arrow runs from (5, 7.5) through
  // (10, 12.5) to (15, 7.5).
  const qreal half = side * 0.25;
  QPainterPath path;
  if (direction == ArrowDirection::right) {
    const qreal rise = half / 2;
    path.moveTo(c.x() - rise, c.y() - half);
    path.lineTo(c.x() + rise, c.y());
    path.lineTo(c.x() - rise, c.y() + half);
  } else {
    // Any direction other than right or down gets a negative rise and is drawn pointing up.
    const qreal rise = direction == ArrowDirection::down ? half / 2 : -half / 2;
    path.moveTo(c.x() - half, c.y() - rise);
    path.lineTo(c.x(), c.y() + rise);
    path.lineTo(c.x() + half, c.y() - rise);
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The pen is a twelfth of the side, but at least 1.5; at 20 pixels that gives about 1.67.
  painter.setPen(QPen(color, std::max<qreal>(1.5, side / 12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.restore();
}

QIcon keyboardArrowIcon(ArrowDirection direction, const QColor& color, int size) {
  return paintedIcon(size, [direction, color](QPainter& painter, const QRectF& bounds) {
    paintKeyboardArrow(painter, bounds, direction, color);
  });
}

QIcon paintedIcon(int size, const std::function<void(QPainter&, const QRectF&)>& paint) {
  QIcon icon;
  for (const qreal ratio : {1.0, 2.0}) {
    // At ratio 2 the pixmap has 40 by 40 device pixels for a size of 20, but painting still uses
    // logical coordinates from 0 to size.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(painter, QRectF(0, 0, size, size));
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace vidarivoz
