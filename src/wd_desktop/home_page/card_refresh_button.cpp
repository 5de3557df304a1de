#include "wd_desktop/home_page/card_refresh_button.h"

#include <exception>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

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
  QIcon icon;
  for (const qreal ratio : {1.0, 2.0}) {
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(0, 0, size, size).adjusted(size * 0.2, size * 0.2, -size * 0.2, -size * 0.2);
    painter.setPen(QPen(color, size / 12.0, Qt::SolidLine, Qt::RoundCap));
    // Three quarters of a circle, open at the top right, with an arrow head at its end.
    painter.drawArc(ring, 60 * 16, 300 * 16);
    QPainterPath head;
    const QPointF tip(ring.right(), ring.top() + ring.height() * 0.1);
    head.moveTo(tip + QPointF(-size * 0.22, -size * 0.02));
    head.lineTo(tip + QPointF(size * 0.04, size * 0.08));
    head.lineTo(tip + QPointF(size * 0.02, -size * 0.2));
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(head);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace wd_desktop
