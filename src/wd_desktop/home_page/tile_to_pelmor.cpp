/*
 * Paints a module tile and sizes its title. The width comes from the tile's stretch share in its
 * layout, and the font from the screen width, shrunk until the title fits and, with a title group,
 * down to the smallest size any tile of the group needs. Entering sends the tile's texts to the
 * shared ticker bloc, leaving clears them, and a tap calls the stored action.
 */
#include "wd_desktop/home_page/tile_to_pelmor.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "vidarivoz/svg_picture.h"
#include "vidarivoz/theme/readable_text_color.h"
#include "vidarivoz/theme/theme_manager.h"
#include "wd_desktop/home_page/live_ticker_bloc.h"

namespace wd_desktop {

namespace {

constexpr double narrowestScreen = 900;
constexpr double textGrowth = 5.0 / 364.0;  // 0.013736263736263736
constexpr double smallestText = 10;
constexpr double largestText = 18;
constexpr int smallestFittedText = 6;
constexpr double pictureNominalSize = 800;
constexpr double towardsWhite = 0.33;

QColor blendTowardsWhite(const QColor& color, double amount) {
  auto channel = [amount](int value) {
    // Each channel moves the given fraction of its distance to 255: with 0.33, 0 becomes 84 and
    // 255 stays 255; alpha is kept.
    return static_cast<int>(std::lround(value + (255 - value) * amount));
  };
  return QColor(channel(color.red()), channel(color.green()), channel(color.blue()), color.alpha());
}

}  // namespace

TileToPelmor::TileToPelmor(bool isWide, QColor color, std::function<void()> onTap, QString title,
                           QString description, std::string backgroundAsset,
                           std::shared_ptr<LiveTickerBloc> liveTicker, QWidget* parent)
    : TappableWidget(parent),
      _isWide(isWide),
      _color(std::move(color)),
      _onTap(std::move(onTap)),
      _title(std::move(title)),
      _description(std::move(description)),
      _backgroundAsset(std::move(backgroundAsset)),
      _background(std::make_shared<vidarivoz::SvgPicture>(_backgroundAsset)),
      _liveTicker(std::move(liveTicker)) {
  setAttribute(Qt::WA_Hover);
  setMinimumSize(1, 1);
  // An ignored width hint makes the layout share width by stretch factors alone, e.g. 41 parts for
  // a wide tile against 20 for a normal one.
  QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Expanding);
  policy.setHorizontalStretch(share());
  setSizePolicy(policy);
}

QColor TileToPelmor::pictureColor() const { return blendTowardsWhite(_color, towardsWhite); }

QColor TileToPelmor::titleColor() const { return vidarivoz::ReadableTextColor::getColor(_color); }

double TileToPelmor::calculateTextSize(double screenWidth) {
  // Worked numbers: at 1264 pixels 10 + 364 × 5/364 = 15; from 1628 pixels on the result is held
  // at 18; below 900 it falls under 10.
  return std::min(largestText, smallestText + (screenWidth - narrowestScreen) * textGrowth);
}

double TileToPelmor::calculateTextSize() {
  try {
    return calculateTextSize(vidarivoz::ThemeManager::appWidth());
  } catch (const std::exception&) {
    // When the width cannot be read, the size for the narrowest screen, 10, is used.
    return calculateTextSize(narrowestScreen);
  }
}

namespace {

// The large title style: regular weight.
QFont titleStyle(int pixelSize) {
  QFont font = vidarivoz::ThemeManager::current().textTheme.bodyLarge;
  font.setWeight(QFont::Normal);
  font.setPixelSize(std::max(1, pixelSize));
  return font;
}

constexpr int titleFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

void TileToPelmor::setTitleGroup(std::shared_ptr<const std::vector<TileToPelmor*>> group) {
  _titleGroup = std::move(group);
  update();
}

int TileToPelmor::fittingTitleSize(int largest) const {
  const QRect room = rect().adjusted(titleInset, titleInset, -titleInset, -titleInset);
  int size = std::max(1, largest);
  // Before layout has given the tile a size, the requested size is returned unchecked.
  if (room.width() <= 0 || room.height() <= 0) return size;  // not laid out yet
  const QStringList words = _title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // Sizes step down one pixel at a time; if none above 6 fits, the loop stops at 6 and returns
  // that size without checking it.
  for (; size > smallestFittedText; --size) {
    const QFontMetrics metrics(titleStyle(size));
    const bool wordsFit = std::all_of(words.begin(), words.end(), [&](const QString& word) {
      return metrics.horizontalAdvance(word) <= room.width();
    });
    // A size fits only when each word fits the width on its own and the wrapped title is no taller
    // than the room.
    if (wordsFit && metrics.boundingRect(room, titleFlags, _title).height() <= room.height()) break;
  }
  return size;
}

QFont TileToPelmor::titleFont() const {
  // The size follows the screen, and every title of the group stays whole.
  int size = std::max(1, static_cast<int>(std::lround(calculateTextSize())));
  if (_titleGroup) {
    // Each listed tile may lower the size, so every tile of the group ends with the same smallest
    // fitting size.
    for (const TileToPelmor* tile : *_titleGroup) size = std::min(size, tile->fittingTitleSize(size));
  } else {
    size = fittingTitleSize(size);
  }
  return titleStyle(size);
}

void TileToPelmor::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area = rect();
  QPainterPath shape;
  shape.addRoundedRect(area, cornerRadius, cornerRadius);
  painter.fillPath(shape, _color);

  // The picture fitted to the tile's height at the top right, in one colour, inside the rounded shape.
  const int side = height();
  if (side > 0 && _background->isValid()) {
    const qreal ratio = devicePixelRatioF();
    QImage picture(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
      QPainter pictures(&picture);
      pictures.setRenderHint(QPainter::Antialiasing);
      const double scale = side / pictureNominalSize;
      // The picture is drawn at its nominal 800 pixels times side/800, filling the square of the
      // tile's height.
      _background->render(pictures, QRectF(0, 0, pictureNominalSize * scale, pictureNominalSize * scale));
      // SourceIn keeps only the pixels the picture covered and paints them in pictureColor(),
      // which gives the one-colour picture.
      pictures.setCompositionMode(QPainter::CompositionMode_SourceIn);
      pictures.fillRect(QRectF(0, 0, side, side), pictureColor());
    }
    painter.save();
    painter.setClipPath(shape);
    painter.drawImage(QPointF(area.right() + 1 - side, area.top()), picture);
    painter.restore();
  }

  painter.setPen(titleColor());
  painter.setFont(titleFont());
  painter.drawText(area.adjusted(titleInset, titleInset, -titleInset, -titleInset), titleFlags, _title);
}

void TileToPelmor::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  if (_liveTicker) {
    _liveTicker->add(SetTileLiveTicker{.header = _title.toStdString(), .body = _description.toStdString()});
  }
}

void TileToPelmor::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  // Leaving only drops the tile texts, so the ticker shows the greeting again.
  if (_liveTicker) _liveTicker->add(CleanTileLiveTicker{});
}

void TileToPelmor::tapped() {
  if (_onTap) _onTap();
}

}  // namespace wd_desktop
