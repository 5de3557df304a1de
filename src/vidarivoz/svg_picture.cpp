/*
 * Loads an SVG from the Qt resource system into a renderer and draws it in a widget with a chosen
 * fit. SvgPicture owns the QSvgRenderer and can be shared through a shared pointer to const.
 * SvgPictureView sizes itself from the picture's default size and works out the target rectangle
 * on each paint.
 */
#include "vidarivoz/svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

#include "foundation/logging.h"
#include "vidarivoz/logging.h"

namespace vidarivoz {

QString assetResourcePath(std::string_view asset) {
  return QStringLiteral(":/") + QString::fromUtf8(asset.data(), static_cast<qsizetype>(asset.size()));
}

SvgPicture::SvgPicture(std::string asset)
    : _asset(std::move(asset)), _renderer(std::make_unique<QSvgRenderer>(assetResourcePath(_asset))) {
  // The renderer stretches to whatever bounds it is given; keeping the aspect ratio is left to the
  // box the view computes.
  _renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
  if (!_renderer->isValid()) qCWarning(lcVidarivoz) << "SVG asset not loaded:" << foundation::qtext(_asset);
}

SvgPicture::~SvgPicture() = default;

bool SvgPicture::isValid() const { return _renderer->isValid(); }

QSize SvgPicture::defaultSize() const { return _renderer->defaultSize(); }

void SvgPicture::render(QPainter& painter, const QRectF& bounds) const {
  _renderer->render(&painter, bounds);
}

SvgPictureView::SvgPictureView(std::shared_ptr<const SvgPicture> picture, BoxFit fit, QWidget* parent)
    : QWidget(parent), _picture(std::move(picture)), _fit(fit) {
  if (_fit == BoxFit::fitWidth) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }
}

QSize SvgPictureView::sizeHint() const {
  const QSize size = _picture ? _picture->defaultSize() : QSize();
  // With no picture, or no valid default size, the view asks for 24 by 24.
  return size.isValid() ? size : QSize(24, 24);
}

bool SvgPictureView::hasHeightForWidth() const { return _fit == BoxFit::fitWidth; }

int SvgPictureView::heightForWidth(int width) const {
  const QSize size = sizeHint();
  if (size.width() <= 0) return width;
  // For a picture of 100 by 50 and a width of 200 this gives 100; integer division rounds down.
  return width * size.height() / size.width();
}

void SvgPictureView::paintEvent(QPaintEvent*) {
  if (!_picture || !_picture->isValid()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area = rect();
  const QSizeF natural = _picture->defaultSize();
  QRectF target = area;
  // fill skips this block and uses the whole widget. contain scales the natural size to fit inside
  // it with the ratio kept and centres it: a 50 by 50 picture in a 100 by 40 area becomes 40 by 40
  // at x 30.
  if (_fit != BoxFit::fill && natural.width() > 0 && natural.height() > 0) {
    QSizeF scaled = natural;
    if (_fit == BoxFit::contain) {
      scaled.scale(area.size(), Qt::KeepAspectRatio);
    } else {
      // fitWidth fills the width and scales the height to match, centred vertically, so a tall
      // picture can reach past the top and bottom.
      scaled = QSizeF(area.width(), area.width() * natural.height() / natural.width());
    }
    target = QRectF(QPointF(0, 0), scaled);
    target.moveCenter(area.center());
  }
  _picture->render(painter, target);
}

}  // namespace vidarivoz
