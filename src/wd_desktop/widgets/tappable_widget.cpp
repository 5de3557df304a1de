/*
 * A press inside the tap area arms the widget; the matching left release, also inside, fires the
 * tap, while other buttons pass on to QWidget.
 */
#include "wd_desktop/widgets/tappable_widget.h"

#include <exception>

#include <QMouseEvent>

#include "wd_desktop/logging.h"

namespace wd_desktop {

TappableWidget::TappableWidget(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void TappableWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !isInTapArea(event->position().toPoint())) {
    return QWidget::mousePressEvent(event);
  }
  _pressed = true;
  event->accept();
}

void TappableWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !_pressed) return QWidget::mouseReleaseEvent(event);
  event->accept();
  // Cleared before the area check, so a release outside ends the press without a tap.
  _pressed = false;
  if (!isInTapArea(event->position().toPoint())) return;
  try {
    tapped();
  } catch (const std::exception& error) {
    qCWarning(lcWdDesktop) << "tap action failed:" << error.what();
  }
}

}  // namespace wd_desktop
