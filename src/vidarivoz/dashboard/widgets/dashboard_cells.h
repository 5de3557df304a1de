#pragma once
// The frame of every dashboard card (DashboardCell) and the card of search-result rows
// (SearchListDashboardCell).

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <QFont>
#include <QFrame>
#include <QString>

#include "vidarivoz/search/search_display_model.h"

class QVBoxLayout;

namespace vidarivoz {

// Puts `next` (may be null) in the place of the owner's `current` cell in its layout. The kept parts (the
// switch and refresh buttons) go back to the owner, hidden, before the old cell is deleted.
void replaceDashboardCell(QWidget* owner, QVBoxLayout* layout, QWidget*& current, QWidget* next,
                          std::initializer_list<QWidget*> keptParts);

// Opens a record: its key and record type.
using OpenRecord = std::function<void(const std::string& key, const std::string& recordType)>;

// A rounded panel in the card colour: the buttons (when given), the title bar, then the content.
// The cell takes over the buttons, the refresh button and the content.
class DashboardCell : public QFrame {
  Q_OBJECT

 public:
  DashboardCell(const QString& title, QWidget* buttons, QWidget* refreshButton,
                const std::function<QWidget*()>& contentBuilder, QWidget* parent = nullptr);

  const QString& title() const { return _title; }
  QWidget* content() const { return _content; }

  // The title in the small headline style at the start, the refresh button (when given) at the far end.
  static QWidget* getTitleBar(const QString& title, QWidget* refreshButton);
  static QFont titleFont();
  // The title shrinks to this size before it is cut.
  static constexpr int titleSmallestPixelSize = 16;

 private:
  QString _title;
  QWidget* _content = nullptr;
};

// A DashboardCell whose content fills the rest of the card and scrolls vertically: a progress indicator
// while the rows are not loaded, the empty-data view for no rows, else the rows with dividers between.
class SearchListDashboardCell : public DashboardCell {
  Q_OBJECT

 public:
  SearchListDashboardCell(const QString& title, QWidget* buttons, QWidget* refreshButton, OpenRecord onOpen,
                          const std::optional<std::vector<SearchDisplayModel>>& rows,
                          QWidget* emptyDataWidget, QWidget* parent = nullptr);
};

// One row of the list: the row left-aligned, overflowing text cut with an ellipsis; a click opens the
// row's record.
class SearchResultTile : public QWidget {
  Q_OBJECT

 public:
  SearchResultTile(SearchDisplayModel row, OpenRecord onOpen, QWidget* parent = nullptr);

  const SearchDisplayModel& row() const { return _row; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  SearchDisplayModel _row;
  OpenRecord _onOpen;
};

}  // namespace vidarivoz
