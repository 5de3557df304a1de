#pragma once
// One module tile of the home page: a coloured rounded area with a one-colour background picture at
// its top right and the module's title. A tap runs the tile's action; while the mouse is over the tile,
// the page's ticker line shows the tile's title and description.

#include <functional>
#include <memory>
#include <string>

#include <QColor>
#include <QFont>
#include "wd_desktop/widgets/tappable_widget.h"

namespace vidarivoz {
class SvgPicture;
}

namespace wd_desktop {

class LiveTickerBloc;

class TileToPelmor : public TappableWidget {
  Q_OBJECT

 public:
  // Width shares of a row: a wide tile covers two tiles and the gap between them.
  static constexpr int normalShare = 20;
  static constexpr int wideShare = 41;
  static constexpr int gapShare = 1;
  static constexpr double cornerRadius = 8;
  static constexpr int titleInset = 6;

  // title and description are translated already; backgroundAsset names an SVG asset.
  TileToPelmor(bool isWide, QColor color, std::function<void()> onTap, QString title, QString description,
               std::string backgroundAsset, std::shared_ptr<LiveTickerBloc> liveTicker,
               QWidget* parent = nullptr);

  bool isWide() const { return _isWide; }
  int share() const { return _isWide ? wideShare : normalShare; }
  const QColor& color() const { return _color; }
  const QString& title() const { return _title; }
  const QString& description() const { return _description; }
  const std::string& backgroundAsset() const { return _backgroundAsset; }
  // The title's colour: readable on the tile's colour.
  QColor titleColor() const;
  // The colour of the background picture: the tile's colour a third of the way towards white.
  QColor pictureColor() const;

  // The title's font size for a screen width: 10 at 900, growing by 5/364 a pixel, at most 18.
  static double calculateTextSize(double screenWidth);
  // The same for the application's current width (900 while no window is mounted).
  static double calculateTextSize();
  // The tiles whose titles share one size (the tiles of a page); this tile alone while none are given.
  void setTitleGroup(std::shared_ptr<const std::vector<TileToPelmor*>> group);
  // The largest pixel size, at most the given one, at which the title fits the tile: every word within
  // the width, the wrapped lines within the height (6 pixels in from the edges).
  int fittingTitleSize(int largest) const;
  // The title's font: calculateTextSize(), made smaller where a title of the group would not fit its tile.
  QFont titleFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void tapped() override;

 private:
  bool _isWide;
  QColor _color;
  std::function<void()> _onTap;
  QString _title;
  QString _description;
  std::string _backgroundAsset;
  std::shared_ptr<const vidarivoz::SvgPicture> _background;
  std::shared_ptr<LiveTickerBloc> _liveTicker;
  std::shared_ptr<const std::vector<TileToPelmor*>> _titleGroup;
};

}  // namespace wd_desktop
