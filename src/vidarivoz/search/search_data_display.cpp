/*
 * A widget that shows a search row as three elided lines in a column, with 5 pixels above and
 * below: an optional database icon and a bold first line, then two 14-pixel lines. The icon is
 * chosen by comparing the model's database text with each known database's text in the current API
 * version. Pictures are cached in static arrays shared by all instances. Text colour comes from
 * the given background through ReadableTextColor, or from the theme.
 */
#include "vidarivoz/search/search_data_display.h"

#include <array>
#include <string_view>
#include <utility>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "pelmor_connection/models/search/enums/search_databases_enum.h"
#include "vidarivoz/elided_label.h"
#include "vidarivoz/search/display_search_result.h"
#include "vidarivoz/theme/readable_text_color.h"
#include "vidarivoz/theme/theme_manager.h"

namespace vidarivoz {

namespace {

constexpr int kIconHeight = 16;

using pelmor_connection::SearchDatabases;

// The table's order gives the indexes into sharedIcon's picture array, so the two arrays must stay
// the same length.
const std::array<std::pair<SearchDatabases, std::string_view>, 6>& iconAssets() {
  static const std::array<std::pair<SearchDatabases, std::string_view>, 6> assets{{
      {SearchDatabases::address, "assets/icons/GlobalMVModuleLIst.svg"},
      {SearchDatabases::document, "assets/icons/OrdnerBlue.svg"},
      {SearchDatabases::project, "assets/icons/GlobalProjectModuleList.svg"},
      {SearchDatabases::article, "assets/icons/GlobalASModuleList.svg"},
      {SearchDatabases::servicedObject, "assets/icons/GlobalModuleServiceList.svg"},
      {SearchDatabases::employee, "assets/icons/MVMitarbeirerList.svg"},
  }};
  return assets;
}

// Each picture is read on first use and kept for the run.
std::shared_ptr<const SvgPicture> sharedIcon(std::size_t index) {
  static std::array<std::shared_ptr<const SvgPicture>, 6> pictures;
  // A picture is loaded only when its database is first shown; databases that never appear are
  // never read.
  if (!pictures[index]) pictures[index] = std::make_shared<SvgPicture>(std::string(iconAssets()[index].second));
  return pictures[index];
}

}  // namespace

SearchDataDisplay::SearchDataDisplay(SearchDisplayModel model, Qt::Alignment textAlign, Qt::TextElideMode overflow,
                                     std::optional<QColor> color, QWidget* parent)
    : QWidget(parent), _model(std::move(model)), _textAlign(textAlign), _overflow(overflow), _color(color) {
  setObjectName("searchDataDisplay");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addSpacing(5);
  column->addWidget(_createFirstLine());
  column->addWidget(_createLine(_model.line2, getLineStyle(), "searchDataDisplayLine2"));
  column->addWidget(_createLine(_model.line3, getLineStyle(), "searchDataDisplayLine3"));
  column->addSpacing(5);
}

std::shared_ptr<const SvgPicture> SearchDataDisplay::selectIcon(const SearchDisplayModel& model) {
  if (!model.database) return nullptr;
  const pelmor_connection::ApiVersion version = DisplaySearchResult::currentApiVersion();
  const auto& assets = iconAssets();
  for (std::size_t i = 0; i < assets.size(); ++i) {
    // Texts are compared, not enum values, so the match depends on the API version. The first
    // equal entry wins, and an unlisted text shows no icon.
    if (*model.database == pelmor_connection::SearchDatabasesConverter::getString(assets[i].first, version)) {
      return sharedIcon(i);
    }
  }
  return nullptr;
}

QFont SearchDataDisplay::getFirstLineStyle() const {
  QFont font = ThemeManager::current().textTheme.bodyLarge;
  font.setWeight(QFont::Bold);
  return font;
}

QFont SearchDataDisplay::getLineStyle() const {
  QFont font = ThemeManager::current().textTheme.bodyLarge;
  // Only the pixel size is overridden; the other properties of bodyLarge stay.
  font.setPixelSize(14);
  return font;
}

QColor SearchDataDisplay::textColor() const {
  // With a background colour given, the text colour is the one ReadableTextColor picks for it
  // rather than the theme's.
  if (_color) return ReadableTextColor::getColor(*_color);
  return ThemeManager::current().textColor;
}

QWidget* SearchDataDisplay::_createFirstLine() {
  auto* line = new QWidget(this);
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // Without an icon the 6-pixel spacing is still added, so the first line keeps that indent.
  if (std::shared_ptr<const SvgPicture> icon = selectIcon(_model)) {
    auto* view = new SvgPictureView(std::move(icon), BoxFit::contain, line);
    view->setObjectName("searchDataDisplayIcon");
    view->setFixedSize(kIconHeight, kIconHeight);
    row->addWidget(view);
  }
  row->addSpacing(6);
  // A stretch of 1 gives the label all the remaining width, so it elides rather than pushing the
  // row wider.
  row->addWidget(_createLine(_model.line1, getFirstLineStyle(), "searchDataDisplayLine1"), 1);
  return line;
}

ElidedLabel* SearchDataDisplay::_createLine(const std::string& text, const QFont& font, const char* objectName) {
  auto* label = new ElidedLabel(QString::fromStdString(text), this);
  label->setObjectName(objectName);
  label->setFont(font);
  label->setElideMode(_overflow);
  // Vertical centring is always added to the given horizontal alignment.
  label->setAlignment(_textAlign | Qt::AlignVCenter);
  QPalette palette = label->palette();
  // The label draws its text with the WindowText role, so setting it on the palette colours the
  // text.
  palette.setColor(QPalette::WindowText, textColor());
  label->setPalette(palette);
  return label;
}

}  // namespace vidarivoz
