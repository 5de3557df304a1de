/*
 * Builds the dashboard's cards. replaceDashboardCell swaps a card's current cell and keeps shared
 * controls alive. DashboardCell stacks optional buttons, then a title bar with the refresh button,
 * then content built once by a callback. SearchListDashboardCell's content is a scrolling list
 * that shows a spinner, an empty-data view or SearchResultTile rows. Each tile calls the open
 * callback on a left click.
 */
#include "vidarivoz/dashboard/widgets/dashboard_cells.h"

#include <exception>
#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "vidarivoz/circular_progress_indicator.h"
#include "vidarivoz/dashboard/widgets/list_divider.h"
#include "vidarivoz/elided_label.h"
#include "vidarivoz/logging.h"
#include "vidarivoz/search/search_data_display.h"
#include "vidarivoz/theme/theme_manager.h"

namespace vidarivoz {

void replaceDashboardCell(QWidget* owner, QVBoxLayout* layout, QWidget*& current, QWidget* next,
                          std::initializer_list<QWidget*> keptParts) {
  if (current != nullptr) {
    // Kept parts move to the owner before the old cell is deleted, because deleting a widget
    // deletes its children; with no current cell there is nothing to move.
    for (QWidget* part : keptParts) {
      if (part == nullptr) continue;
      part->hide();
      part->setParent(owner);
    }
    QWidget* old = current;
    // Cleared before teardown so current never points at the cell being removed.
    current = nullptr;
    layout->removeWidget(old);
    old->hide();
    old->setParent(nullptr);
    // Deletion waits for the event loop, so code still running in an event of the old cell's
    // widgets is not left on a deleted object.
    old->deleteLater();
  }
  // A null next only clears the card, which is how render empties it before building.
  if (next == nullptr) return;
  current = next;
  layout->addWidget(next);
  // Shown now rather than on the layout's next round, so the card never shows nothing.
  next->show();
}

// --- DashboardCell

DashboardCell::DashboardCell(const QString& title, QWidget* buttons, QWidget* refreshButton,
                             const std::function<QWidget*()>& contentBuilder, QWidget* parent)
    : QFrame(parent), _title(title) {
  setObjectName(QStringLiteral("dashboardCell"));
  setAttribute(Qt::WA_StyledBackground, true);
  setStyleSheet(QStringLiteral("QFrame#dashboardCell { background: %1; border-radius: 8px; }")
                    .arg(ThemeManager::current().cardColor.name(QColor::HexArgb)));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(4);
  if (buttons != nullptr) {
    // Shown again here, since replaceDashboardCell hid it when it left the previous cell.
    buttons->show();
    column->addWidget(buttons);
  }
  column->addWidget(getTitleBar(title, refreshButton));
  // The builder runs once, here; a missing builder or null result leaves only the buttons and
  // title bar, and content gets all spare height.
  if (contentBuilder) _content = contentBuilder();
  if (_content != nullptr) column->addWidget(_content, 1);
}

QFont DashboardCell::titleFont() {
  // The small headline: the headline style at 24 logical pixels.
  QFont font = ThemeManager::current().textTheme.headlineLarge;
  font.setPixelSize(24);
  return font;
}

QWidget* DashboardCell::getTitleBar(const QString& title, QWidget* refreshButton) {
  auto* bar = new QWidget();
  bar->setObjectName(QStringLiteral("dashboardCellTitleBar"));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  // A title longer than the card is wide gets smaller, down to the body size, and only then ends with an
  // ellipsis instead of being clipped.
  auto* label = new ElidedLabel(title);
  label->setObjectName(QStringLiteral("dashboardCellTitle"));
  label->setFont(titleFont());
  label->setSmallestPixelSize(titleSmallestPixelSize);
  row->addWidget(label, 1);
  if (refreshButton != nullptr) {
    // Hidden by replaceDashboardCell when it left the previous cell, so it is shown again here.
    refreshButton->show();
    row->addWidget(refreshButton, 0, Qt::AlignRight | Qt::AlignVCenter);
  }
  return bar;
}

// --- SearchListDashboardCell

namespace {

QWidget* rowListContent(const OpenRecord& onOpen, const std::optional<std::vector<SearchDisplayModel>>& rows,
                        QWidget* emptyDataWidget) {
  auto* scroll = new QScrollArea();
  scroll->setObjectName(QStringLiteral("searchListScrollArea"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The scroll bar's own context menu is the toolkit's, in English.
  scroll->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  auto* list = new QWidget();
  list->setObjectName(QStringLiteral("searchListContent"));
  list->setAutoFillBackground(false);
  auto* column = new QVBoxLayout(list);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // No rows yet: a spinner centred between two stretches.
  if (!rows) {
    auto* spinner = new CircularProgressIndicator();
    spinner->setObjectName(QStringLiteral("dashboardProgressIndicator"));
    column->addStretch(1);
    column->addWidget(spinner, 0, Qt::AlignCenter);
    column->addStretch(1);
  } else if (rows->empty()) {
    if (emptyDataWidget != nullptr) column->addWidget(emptyDataWidget);
    column->addStretch(1);
  } else {
    std::vector<QWidget*> tiles;
    // One tile per row in row order, each sharing the same open callback.
    for (const SearchDisplayModel& row : *rows) tiles.push_back(new SearchResultTile(row, onOpen));
    for (QWidget* widget : ListDivider::insertDividersToWidgetList(tiles)) column->addWidget(widget);
    column->addStretch(1);
  }
  // An empty-data view that is not shown ends with the list.
  if (emptyDataWidget != nullptr && emptyDataWidget->parent() == nullptr) {
    emptyDataWidget->setParent(list);
    emptyDataWidget->hide();
  }
  scroll->setWidget(list);
  // The card's colour shows through the list.
  list->setAutoFillBackground(false);
  scroll->viewport()->setAutoFillBackground(false);
  return scroll;
}

}  // namespace

SearchListDashboardCell::SearchListDashboardCell(const QString& title, QWidget* buttons,
                                                 QWidget* refreshButton, OpenRecord onOpen,
                                                 const std::optional<std::vector<SearchDisplayModel>>& rows,
                                                 QWidget* emptyDataWidget, QWidget* parent)
    : DashboardCell(
          title, buttons, refreshButton, [&] { return rowListContent(onOpen, rows, emptyDataWidget); },
          parent) {}

// --- SearchResultTile

SearchResultTile::SearchResultTile(SearchDisplayModel row, OpenRecord onOpen, QWidget* parent)
    : QWidget(parent), _row(std::move(row)), _onOpen(std::move(onOpen)) {
  setObjectName(QStringLiteral("searchResultTile"));
  setCursor(Qt::PointingHandCursor);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->addWidget(new SearchDataDisplay(_row, Qt::AlignLeft, Qt::ElideRight), 1);
}

void SearchResultTile::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  // A release outside the tile, after pressing inside and dragging out, opens nothing, and neither
  // does any button other than the left one.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  if (!_onOpen) return;
  // A failing open action is logged and not passed on, so no exception leaves the event handler.
  try {
    _onOpen(_row.key, _row.recordType);
  } catch (const std::exception& error) {
    qCWarning(lcVidarivoz) << "opening the record failed:" << error.what();
  }
}

}  // namespace vidarivoz
