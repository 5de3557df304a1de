/*
 * Paints the signed-in user's picture as a circle inside one cell of a layer over the page, loads
 * the picture when built, and takes the mouse only inside that cell; a tap hands the user to
 * ExeOpener::runMv.
 */
#include "wd_desktop/home_page/user_avatar.h"

#include <algorithm>
#include <exception>
#include <string>

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>

#include "wd_desktop/home_page/home_page_state.h"
#include "wd_desktop/win32/exe_opener.h"

namespace wd_desktop {

UserAvatar::UserAvatar(QWidget* parent, PictureRequest request)
    : TappableWidget(parent), _user(signedInUser()) {
  setObjectName(QStringLiteral("userAvatar"));
  _load(request ? std::move(request) : PictureRequest(&requestEmployeeAvatar));
}

QRect UserAvatar::cellRect() const { return cellRectFor(size()); }

QRect UserAvatar::cellRectFor(const QSize& layer) {
  const int left = layer.width() / 6;
  const int top = layer.height() * 3 / 12;
  // The cell spans a sixth to two sixths of the width and 3/12 to 5/12 of the height: a 600 by
  // 1200 layer gives x 100 to 199 and y 300 to 499.
  return QRect(QPoint(left, top), QPoint(layer.width() * 2 / 6 - 1, layer.height() * 5 / 12 - 1));
}

QCoro::Task<> UserAvatar::_load(PictureRequest request) {
  // Each load takes a new number, and the QPointer tells whether the view was deleted while the
  // request waited.
  const int generation = ++_generation;
  const QPointer<UserAvatar> self(this);
  QImage avatar = co_await loadPicture(std::move(request), _user);
  // Only the answer of the last request counts.
  if (!self || generation != self->_generation) co_return;
  self->_avatar = std::move(avatar);
  self->update();
}

void UserAvatar::paintEvent(QPaintEvent*) {
  // Until a picture arrives, or when none could be loaded, the layer paints nothing.
  if (_avatar.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect cell = cellRect();
  const QSize fitted = _avatar.size().scaled(cell.size(), Qt::KeepAspectRatio);
  const QRectF target(cell.center().x() - fitted.width() / 2.0 + 0.5,
                      cell.center().y() - fitted.height() / 2.0 + 0.5, fitted.width(), fitted.height());
  QPainterPath circle;
  // A 400 by 300 picture in a 100 by 200 cell is scaled to 100 by 75, so the circle is 75 across,
  // centred on it.
  const double diameter = std::min(target.width(), target.height());
  circle.addEllipse(
      QRectF(target.center().x() - diameter / 2, target.center().y() - diameter / 2, diameter, diameter));
  painter.setClipPath(circle);
  painter.drawImage(target, _avatar);
}

void UserAvatar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Outside its cell the layer lets the page beneath take the mouse.
  setMask(QRegion(cellRect()));
}

void UserAvatar::tapped() { ExeOpener::runMv({_user}); }

bool UserAvatar::isInTapArea(const QPoint& point) const { return cellRect().contains(point); }

}  // namespace wd_desktop
