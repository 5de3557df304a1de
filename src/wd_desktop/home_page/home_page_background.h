#pragma once
// The home page beneath its cards: the banner with the maker's logo and the clock, the user's name with
// the ticker line, the company logo with the program information, and the ten module tiles. It owns
// the page's ticker holder.

#include <memory>
#include <vector>

#include <QWidget>

class QMenu;

namespace foundation {
class Clock;
}

namespace wd_desktop {

class LiveTickerBloc;
class TileToPelmor;

class HomePageBackground : public QWidget {
  Q_OBJECT

 public:
  static constexpr std::string_view bannerAsset = "assets/wd-pattern-abstract-mk2.svg";
  static constexpr int redLineHeight = 4;

  // The clock's time comes from the clock (the system clock when none).
  explicit HomePageBackground(QWidget* parent = nullptr, std::shared_ptr<foundation::Clock> clock = nullptr);

  const std::shared_ptr<LiveTickerBloc>& liveTickerBloc() const { return _liveTicker; }
  // The tiles, row by row.
  const std::vector<TileToPelmor*>& tiles() const { return _tiles; }

  // The More tile's menu, at the window's bottom-right corner; it deletes itself when closed.
  QMenu* openMoreMenu();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* _buildBanner(std::shared_ptr<foundation::Clock> clock);
  QWidget* _buildTiles();
  // The user picture's cell lies over the page: the logo and the clock end above it, the user's name and
  // the ticker begin below it.
  void _clearUserPicture();

  std::shared_ptr<LiveTickerBloc> _liveTicker;
  std::vector<TileToPelmor*> _tiles;
  QWidget* _userAndTicker = nullptr;
  QWidget* _logoAndClock = nullptr;
};

}  // namespace wd_desktop
