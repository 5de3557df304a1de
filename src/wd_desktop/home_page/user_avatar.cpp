#include "wd_desktop/home_page/user_avatar.h"

#include <algorithm>
#include <exception>

#include <QByteArray>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>

#include "foundation/service_locator.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "wd_desktop/logging.h"
#include "wd_desktop/win32/exe_opener.h"

namespace wd_desktop {

namespace {

std::string signedInUser() {
  auto& locator = foundation::ServiceLocator::instance();
  if (!locator.isRegistered<vidarivoz::LogInBloc>()) return {};
  try {
    return locator.get<vidarivoz::LogInBloc>()->state().user();
  } catch (const std::exception& error) {
    qCWarning(lcWdDesktop) << "signed-in user not read:" << error.what();
    return {};
  }
}

}  // namespace

QImage decodeBase64Picture(const std::string& base64) {
  const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(base64));
  if (!decoded) return {};
  QImage image;
  if (!image.loadFromData(*decoded)) return {};
  return image;
}

UserAvatar::UserAvatar(QWidget* parent, PictureRequest request) : QWidget(parent), _user(signedInUser()) {
  setObjectName(QStringLiteral("userAvatar"));
  setCursor(Qt::PointingHandCursor);
  _load(request ? std::move(request) : PictureRequest(&requestEmployeeAvatar));
}

QRect UserAvatar::cellRect() const {
  const int left = width() / 6;
  const int top = height() * 3 / 12;
  return QRect(QPoint(left, top), QPoint(width() * 2 / 6 - 1, height() * 5 / 12 - 1));
}

QCoro::Task<> UserAvatar::_load(PictureRequest request) {
  const int generation = ++_generation;
  const QPointer<UserAvatar> self(this);
  std::optional<std::string> avatar;
  try {
    avatar = co_await request(_user);
  } catch (const std::exception& error) {
    qCDebug(lcWdDesktop) << "no avatar:" << error.what();
  }
  // Only the answer of the last request counts.
  if (!self || generation != self->_generation) co_return;
  self->_avatar = avatar ? decodeBase64Picture(*avatar) : QImage();
  self->update();
}

void UserAvatar::paintEvent(QPaintEvent*) {
  if (_avatar.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect cell = cellRect();
  const QSize fitted = _avatar.size().scaled(cell.size(), Qt::KeepAspectRatio);
  const QRectF target(cell.center().x() - fitted.width() / 2.0 + 0.5, cell.center().y() - fitted.height() / 2.0 + 0.5,
                      fitted.width(), fitted.height());
  QPainterPath circle;
  const double diameter = std::min(target.width(), target.height());
  circle.addEllipse(QRectF(target.center().x() - diameter / 2, target.center().y() - diameter / 2, diameter, diameter));
  painter.setClipPath(circle);
  painter.drawImage(target, _avatar);
}

void UserAvatar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Outside its cell the layer lets the page beneath take the mouse.
  setMask(QRegion(cellRect()));
}

void UserAvatar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  _pressed = true;
  event->accept();
}

void UserAvatar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  event->accept();
  const bool tapped = _pressed && cellRect().contains(event->position().toPoint());
  _pressed = false;
  if (tapped) ExeOpener::runMv({_user});
}

}  // namespace wd_desktop
