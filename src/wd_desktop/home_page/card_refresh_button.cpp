/*
 * A flat tool button with a painted refresh icon. A click calls the dashboard refresh hook from
 * homePagePlugins if one is set. An exception from the hook is logged instead of leaving the click
 * handler.
 */
#include "wd_desktop/home_page/card_refresh_button.h"

#include <exception>

#include <QPainter>
#include <QPainterPath>

#include "vidarivoz/painted_icons.h"
#include "vidarivoz/theme/theme_manager.h"
#include "wd_desktop/home_page/home_page_plugins.h"
#include "wd_desktop/logging.h"

namespace wd_desktop {

CardRefreshButton::CardRefreshButton(QWidget* parent) : QToolButton(parent) {
  setObjectName(QStringLiteral("cardRefreshButton"));
  setAutoRaise(true);
  setCursor(Qt::PointingHandCursor);
  setIcon(refreshIcon(vidarivoz::ThemeManager::current().iconColor));
  setIconSize(QSize(24, 24));
  connect(this, &QToolButton::clicked, this, [] {
    // Looked up at each click, so a hook set after the button was made is still used.
    const auto& refresh = homePagePlugins().refreshDashboard;
    if (!refresh) return;
    try {
      refresh();
    } catch (const std::exception& error) {
      qCWarning(lcWdDesktop) << "dashboard refresh failed:" << error.what();
    }
  });
}

QIcon CardRefreshButton::refreshIcon(const QColor& color, int size) {
  return vidarivoz::paintedIcon(size, [color, size](QPainter& painter, const QRectF& bounds) {
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything scales with size. For size 24 the ring is inset 4.8 pixels on each side and the
    // pen is 2 pixels wide.
    const QRectF ring = bounds.adjusted(size * 0.2, size * 0.2, -size * 0.2, -size * 0.2);
    painter.setPen(QPen(color, size / 12.0, Qt::SolidLine, Qt::RoundCap));
    // Three quarters of a circle, open at the top right, with an arrow head at its end.
    painter.drawArc(ring, 60 * 16, 300 * 16);
    QPainterPath head;
    // The arrow head is a filled triangle placed by offsets from this point, each a fixed fraction
    // of size.
    const QPointF tip(ring.right(), ring.top() + ring.height() * 0.1);
    head.moveTo(tip + QPointF(-size * 0.22, -size * 0.02));
    head.lineTo(tip + QPointF(size * 0.04, size * 0.08));
    head.lineTo(tip + QPointF(size * 0.02, -size * 0.2));
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(head);
  });
}

}  // namespace wd_desktop
