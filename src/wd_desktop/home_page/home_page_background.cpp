/*
 * Builds the page's bottom layer. The upper third is a banner (primary colour, SVG pattern, logo
 * and clock) over a red line. The lower two thirds split into a left column and a right area: the
 * left holds the user's name, the live ticker, the logo and the program information, and the right
 * holds two rows of tiles in its lower half. One LiveTickerBloc is shared by the ticker and every
 * tile. On each resize, and on each resize or move of the two watched widgets, _clearUserPicture
 * resets margins so the content clears the rectangle UserAvatar draws on the top layer. The last
 * tile opens a menu of further modules.
 */
#include "wd_desktop/home_page/home_page_background.h"

#include <algorithm>
#include <functional>
#include <string>

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include "vidarivoz/svg_picture.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"
#include "wd_desktop/home_page/home_page_state.h"
#include "wd_desktop/home_page/live_ticker.h"
#include "wd_desktop/home_page/live_ticker_bloc.h"
#include "wd_desktop/home_page/program_info.h"
#include "wd_desktop/home_page/tile_to_pelmor.h"
#include "wd_desktop/home_page/time_and_date.h"
#include "wd_desktop/home_page/user_avatar.h"
#include "wd_desktop/home_page/user_logo.h"
#include "wd_desktop/home_page/user_name.h"
#include "wd_desktop/my_navigation_rail.h"
#include "wd_desktop/widgets/wendrake_logo.h"
#include "wd_desktop/win32/exe_opener.h"

namespace wd_desktop {

namespace {

constexpr double programInfoLabelWidth = 120;
// Above the user's name, below the user picture when that reaches into the column.
constexpr int userColumnTop = 16;
// Above and below the logo and the clock, above the user picture when that reaches into the banner.
constexpr int bannerInset = 8;
// The colour of the line under the banner.
constexpr QRgb redLine = 0xFFD20000;

// The primary colour with the pattern stretched over it.
class Banner : public QWidget {
 public:
  explicit Banner(QWidget* parent)
      : QWidget(parent),
        _pattern(std::make_shared<vidarivoz::SvgPicture>(std::string(HomePageBackground::bannerAsset))) {
    setObjectName(QStringLiteral("homePageBanner"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The colour is filled first, so the pattern draws over it; an invalid pattern leaves the
    // plain colour.
    painter.fillRect(rect(), vidarivoz::ThemeManager::current().primaryColor);
    if (_pattern->isValid()) _pattern->render(painter, rect());
  }

 private:
  std::shared_ptr<const vidarivoz::SvgPicture> _pattern;
};

struct TileSpec {
  std::string title;        // translated
  std::string description;  // translated
  // A wide tile takes a larger share of its row, through TileToPelmor::share().
  bool isWide;
  QRgb color;
  std::string backgroundAsset;
  std::function<void()> onTap;
};

std::string tr(const char* key) { return vidarivoz::translated(key); }

// Two rows of five tiles. The last tile calls openMoreMenu, which is passed in so the tile reaches
// back into the widget.
std::vector<std::vector<TileSpec>> tileRows(const std::function<void()>& openMoreMenu) {
  const std::string more = tr("More") + "...";
  return {
      {
          {tr("zentrale"), tr("Zentrale_live_ticker_description"), false, 0xFF646464,
           "assets/tiles/zentrale_tile_background.svg", [] { ExeOpener::runZe(); }},
          {tr("Addresses"), tr("Adressen_live_ticker_description"), false, 0xFFD20000,
           "assets/tiles/adressen_tile_background.svg", [] { ExeOpener::runKs(); }},
          {tr("artikel"), tr("Artikel_live_ticker_description"), false, 0xFFD20000,
           "assets/tiles/artikel_tile_background.svg", [] { ExeOpener::runAs(); }},
          {tr("Documents"), tr("Documents"), true, 0xFF0055AA, "assets/tiles/belege_tile_background.svg",
           [] { ExeOpener::runOr(); }},
          {tr("Kommunikation"), tr("Kommunikation"), false, 0xFFF0C800,
           "assets/tiles/kommunikation_tile_background.svg", [] { ExeOpener::runIs(); }},
      },
      {
          {tr("modul_info_name_service"), tr("modul_info_name_service"), false, 0xFF42ADE2,
           "assets/tiles/service_tile_background.svg", [] { ExeOpener::runSr(); }},
          {tr("opos"), tr("opos"), true, 0xFF328700, "assets/tiles/offene_posten_tile_background.svg",
           [] { ExeOpener::runOp(); }},
          {tr("Nachkalkulation"), tr("Nachkalkulation"), false, 0xFFEB7800,
           "assets/tiles/nachkalkulation_tile_background.svg", [] { ExeOpener::runNz(); }},
          {"Lindar", "Lindar", false, 0xFF007878, "assets/tiles/lindar_tile_background.svg",
           [] { ExeOpener::runXl(); }},
          {more, more, false, 0xFF646464, "assets/tiles/blank_tile_background.svg", openMoreMenu},
      },
  };
}

// Two widgets one above the other, each taking half of the height.
QWidget* halves(QWidget* upper, QWidget* lower, QWidget* parent) {
  auto* both = new QWidget(parent);
  auto* column = new QVBoxLayout(both);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // Equal stretch factors give each widget half the height.
  column->addWidget(upper, 1);
  column->addWidget(lower, 1);
  return both;
}

}  // namespace

HomePageBackground::HomePageBackground(QWidget* parent, std::shared_ptr<foundation::Clock> clock)
    : QWidget(parent), _liveTicker(std::make_shared<LiveTickerBloc>()) {
  setObjectName(QStringLiteral("homePageBackground"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  // Upper third: the banner and the red line under it.
  auto* upper = new QWidget(this);
  auto* upperColumn = new QVBoxLayout(upper);
  upperColumn->setContentsMargins(0, 0, 0, 0);
  upperColumn->setSpacing(0);
  // The banner takes the upper widget's room above the fixed-height red line.
  upperColumn->addWidget(_buildBanner(std::move(clock)), 1);
  auto* line = new QWidget(upper);
  line->setObjectName(QStringLiteral("homePageRedLine"));
  line->setFixedHeight(redLineHeight);
  line->setStyleSheet(QStringLiteral("background: %1;").arg(QColor::fromRgba(redLine).name()));
  upperColumn->addWidget(line);
  // Stretch 1 here and 2 for the lower part split the height into thirds: a 900 px page gives 300
  // and 600.
  column->addWidget(upper, 1);

  // Lower two thirds: user, ticker, logo and program information on the left; the tiles on the right.
  auto* lower = new QWidget(this);
  auto* lowerRow = new QHBoxLayout(lower);
  lowerRow->setContentsMargins(0, 0, 0, 0);
  lowerRow->setSpacing(0);

  // Kept for _clearUserPicture; _logoAndClock is already set by _buildBanner above.
  auto* userAndTicker = _userAndTicker = new QWidget(lower);
  userAndTicker->setObjectName(QStringLiteral("homePageUserAndTicker"));
  auto* userColumn = new QVBoxLayout(userAndTicker);
  userColumn->setContentsMargins(16, userColumnTop, 16, 0);
  userColumn->addWidget(new UserName(QString::fromStdString(signedInUser()), userAndTicker));
  userColumn->addWidget(new LiveTicker(_liveTicker, userAndTicker), 1);

  auto* logoAndInfo = new QWidget(lower);
  auto* logoColumn = new QVBoxLayout(logoAndInfo);
  logoColumn->setContentsMargins(16, 0, 16, 16);
  logoColumn->addWidget(new UserLogo(logoAndInfo), 1);
  logoColumn->addWidget(new ProgramInfo(programInfoLabelWidth, logoAndInfo));

  lowerRow->addWidget(halves(userAndTicker, logoAndInfo, lower), 1);
  // The filter reports this column's own resizes and moves, which come after the page's resize.
  userAndTicker->installEventFilter(this);
  auto* tilesArea = new QWidget(lower);
  // The empty upper half lies under the cards layer; the tiles take the lower half of the right
  // two thirds.
  lowerRow->addWidget(halves(tilesArea, _buildTiles(), lower), 2);
  column->addWidget(lower, 2);
}

void HomePageBackground::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The columns may not be placed yet; the event filter repeats the work once they move.
  _clearUserPicture();
}

bool HomePageBackground::eventFilter(QObject* watched, QEvent* event) {
  // The columns are placed after the page's own resize.
  if ((watched == _userAndTicker || watched == _logoAndClock) &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
    _clearUserPicture();
  }
  return QWidget::eventFilter(watched, event);
}

void HomePageBackground::_clearUserPicture() {
  if (_userAndTicker == nullptr || _logoAndClock == nullptr) return;  // still being built
  // The picture's layer covers the whole page, as this one does.
  const QRect cell = UserAvatar::cellRectFor(size());
  const auto setMargin = [](QWidget* widget, int top, int bottom) {
    QLayout* layout = widget->layout();
    const QMargins margins = layout->contentsMargins();
    // Writing only on change stops the loop: new margins relayout the columns, which fire the
    // filter again, and the second call changes nothing.
    if (margins.top() != top || margins.bottom() != bottom) {
      layout->setContentsMargins(margins.left(), top, margins.right(), bottom);
    }
  };
  const int columnTop = _userAndTicker->mapTo(this, QPoint(0, 0)).y();
  // The name starts 16 px below the picture, or at 16 when the picture is above the column.
  // Example: cell bottom 320 and column top 300 give 320 + 1 + 16 - 300 = 37.
  setMargin(_userAndTicker, std::max(userColumnTop, cell.bottom() + 1 + userColumnTop - columnTop), 0);
  const int bannerBottom = _logoAndClock->mapTo(this, QPoint(0, _logoAndClock->height())).y();
  // The clock's content ends 8 px above the picture. Example: banner bottom 280 and cell top 250
  // give a bottom margin of 280 - 250 + 8 = 38, so the content stops at 242.
  setMargin(_logoAndClock, bannerInset, std::max(bannerInset, bannerBottom - cell.top() + bannerInset));
}

QWidget* HomePageBackground::_buildBanner(std::shared_ptr<foundation::Clock> clock) {
  auto* banner = new Banner(this);
  auto* row = new QHBoxLayout(banner);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto* logoAndClock = _logoAndClock = new QWidget(banner);
  logoAndClock->setObjectName(QStringLiteral("homePageLogoAndClock"));
  auto* inner = new QHBoxLayout(logoAndClock);
  inner->setContentsMargins(16, bannerInset, 0, bannerInset);
  inner->addWidget(new WendrakeLogo(logoAndClock), 1);
  inner->addWidget(new TimeAndDate(logoAndClock, std::move(clock)), 1);
  row->addWidget(logoAndClock, 1);
  logoAndClock->installEventFilter(this);
  // The logo and clock take the left third of the banner, matching the left column below.
  row->addStretch(2);
  return banner;
}

QWidget* HomePageBackground::_buildTiles() {
  auto* area = new QWidget(this);
  area->setObjectName(QStringLiteral("homePageTiles"));
  auto* column = new QVBoxLayout(area);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  bool first = true;
  for (const std::vector<TileSpec>& specs : tileRows([this] { openMoreMenu(); })) {
    // Rows are split by stretch 2 and tiles by gapShare, against a stretch of 40 for each row, so
    // the gaps scale with the area.
    if (!first) column->addStretch(2);
    first = false;
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    bool firstTile = true;
    for (const TileSpec& spec : specs) {
      if (!firstTile) row->addStretch(TileToPelmor::gapShare);
      firstTile = false;
      auto* tile = new TileToPelmor(
          spec.isWide, QColor::fromRgba(spec.color), spec.onTap, QString::fromStdString(spec.title),
          QString::fromStdString(spec.description), spec.backgroundAsset, _liveTicker, area);
      // Tiles are named tile_0, tile_1 and so on, counted across both rows.
      tile->setObjectName(QStringLiteral("tile_%1").arg(_tiles.size()));
      row->addWidget(tile, tile->share());
      _tiles.push_back(tile);
    }
    column->addLayout(row, 40);
  }
  // The titles share one size, small enough for the longest to stay whole.
  const auto group = std::make_shared<const std::vector<TileToPelmor*>>(_tiles);
  for (TileToPelmor* tile : _tiles) tile->setTitleGroup(group);
  return area;
}

QMenu* HomePageBackground::openMoreMenu() {
  QMenu* menu = buildItemMenu(
      {
          {"modul_info_Briefe_name", "assets/icons/GlobalDetailsPen.svg", [] { ExeOpener::runTe(); }},
          {"modul_info_Projekte_name", "assets/icons/GlobalProjectModuleList.svg",
           [] { ExeOpener::runPk(); }},
          {"modul_info_Mitarbeiter_name", "assets/icons/GlobalMVModuleLIst.svg", [] { ExeOpener::runMv(); }},
          {"modul_info_Kasse_name", "assets/icons/GlobalModuleKasseList.svg", [] { ExeOpener::runKm(); }},
      },
      this);
  menu->setObjectName(QStringLiteral("moreMenu"));
  menu->adjustSize();
  // Right 0, bottom 0 of the window.
  QWidget* appWindow = window();
  const QSize size = menu->sizeHint();
  menu->popup(
      appWindow->mapToGlobal(QPoint(appWindow->width() - size.width(), appWindow->height() - size.height())));
  return menu;
}

}  // namespace wd_desktop
