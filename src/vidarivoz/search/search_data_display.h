#pragma once
// One search-result row: the database icon and the bold first line, then the second and third line.

#include <memory>
#include <optional>

#include <QColor>
#include <QFont>
#include <QWidget>

#include "vidarivoz/search/search_display_model.h"
#include "vidarivoz/svg_picture.h"

namespace vidarivoz {

class ElidedLabel;

class SearchDataDisplay : public QWidget {
  Q_OBJECT

 public:
  // color: the background the row is drawn on; its lines then take the readable text colour for it.
  explicit SearchDataDisplay(SearchDisplayModel model, Qt::Alignment textAlign = Qt::AlignLeft,
                             Qt::TextElideMode overflow = Qt::ElideRight, std::optional<QColor> color = std::nullopt,
                             QWidget* parent = nullptr);

  const SearchDisplayModel& model() const { return _model; }

  // The icon of the row's database text, compared with the database texts of the API version in use in the
  // order address, document, project, article, serviced object, employee; none when no text matches. The
  // pictures are read once and shared by all rows.
  static std::shared_ptr<const SvgPicture> selectIcon(const SearchDisplayModel& model);

  QFont getFirstLineStyle() const;
  QFont getLineStyle() const;
  QColor textColor() const;

 private:
  QWidget* _createFirstLine();
  ElidedLabel* _createLine(const std::string& text, const QFont& font, const char* objectName);

  SearchDisplayModel _model;
  Qt::Alignment _textAlign;
  Qt::TextElideMode _overflow;
  std::optional<QColor> _color;
};

}  // namespace vidarivoz
