/*
 * Shows the logo and can recolour its near-white pixels. picture() renders the shared SVG centred
 * and aspect-fitted into a transparent image, then recolours whitish pixels; paintEvent caches
 * that image per device size.
 */
#include "wd_desktop/widgets/wendrake_logo.h"

#include <algorithm>
#include <memory>
#include <string>

#include <QPainter>

namespace wd_desktop {

namespace {

std::shared_ptr<const vidarivoz::SvgPicture> logoPicture() {
  // Parsed once and shared by every logo.
  static const auto picture = std::make_shared<const vidarivoz::SvgPicture>(std::string(WendrakeLogo::asset));
  return picture;
}

// White and the light greys of its smoothed edges.
bool isWhitish(QRgb pixel) {
  const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
  const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
  // (0xE0, 0xD8, 0xD0) has low 0xD0 and spread 0x10, so it counts; (0xFF, 0xC0, 0xFF) spreads
  // 0x3F, so it does not.
  return low >= 0xC0 && high - low <= 0x20;
}

}  // namespace

WendrakeLogo::WendrakeLogo(QWidget* parent, std::optional<QColor> whiteAs)
    : SvgPictureView(logoPicture(), vidarivoz::BoxFit::contain, parent), _whiteAs(std::move(whiteAs)) {
  setObjectName(QStringLiteral("WendrakeLogo"));
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  setMaximumSize(drawnSize, drawnSize);
}

QImage WendrakeLogo::picture(const QSize& size) const {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const std::shared_ptr<const vidarivoz::SvgPicture>& logo = SvgPictureView::picture();
  if (size.isEmpty() || !logo->isValid()) return image;
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 200×100 default size fitted into 300×300 becomes 300×150, drawn from (0, 75).
    QSizeF fitted = QSizeF(logo->defaultSize()).scaled(QSizeF(size), Qt::KeepAspectRatio);
    const QRectF bounds((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2,
                        fitted.width(), fitted.height());
    logo->render(painter, bounds);
  }
  if (!_whiteAs) return image;
  const QRgb colour = _whiteAs->rgb();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) == 0 || !isWhitish(line[x])) continue;
      // Keeping each pixel's alpha keeps the smoothed edges; ARGB32 is not premultiplied, so the
      // colour goes in unscaled.
      line[x] = qRgba(qRed(colour), qGreen(colour), qBlue(colour), qAlpha(line[x]));
    }
  }
  return image;
}

void WendrakeLogo::paintEvent(QPaintEvent* event) {
  if (!_whiteAs) {
    SvgPictureView::paintEvent(event);
    return;
  }
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = size() * ratio;
  // The per-pixel recolouring runs again only when the device size or pixel ratio changes.
  if (_drawn.size() != pixels || _drawn.devicePixelRatio() != ratio) {
    _drawn = picture(pixels);
    _drawn.setDevicePixelRatio(ratio);
  }
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), _drawn);
}

}  // namespace wd_desktop
