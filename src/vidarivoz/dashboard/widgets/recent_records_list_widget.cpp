/*
 * Implements the non-template half of the recent-records card: keeping the buttons alive across
 * cell rebuilds and choosing which cell to show. The template subclass calls adoptParts before its
 * first showRows. showRows removes the old cell first, then builds a no-rights cell, a hint-only
 * cell or a list cell, and swaps it into the layout.
 */
#include "vidarivoz/dashboard/widgets/recent_records_list_widget.h"

#include <utility>

#include <QVBoxLayout>

#include "vidarivoz/dashboard/dashboard_support.h"
#include "vidarivoz/dashboard/widgets/empty_data_hint_widget.h"
#include "vidarivoz/dashboard/widgets/no_rights_widget.h"
#include "vidarivoz/translations/translator.h"

namespace vidarivoz {

RecentRecordsListWidget::RecentRecordsListWidget(Texts texts, QWidget* buttons, QWidget* refreshButton,
                                                 OpenRecord onOpen, QWidget* parent)
    : QWidget(parent),
      _texts(texts),
      _buttons(buttons),
      _refreshButton(refreshButton),
      _onOpen(std::move(onOpen)),
      _layout(new QVBoxLayout(this)) {
  _layout->setContentsMargins(0, 0, 0, 0);
}

void RecentRecordsListWidget::adoptParts() {
  // QPointer gives null once a part has been deleted elsewhere, so parts that are already gone are
  // skipped.
  for (QWidget* part : {_buttons.data(), _refreshButton.data()}) {
    if (part == nullptr) continue;
    // Reparenting to the card keeps a part alive while no cell holds it.
    part->setParent(this);
    part->hide();
  }
}

void RecentRecordsListWidget::releaseParts() {
  for (QWidget* part : {_buttons.data(), _refreshButton.data()}) {
    // A part without a parent is no longer deleted together with this widget.
    if (part != nullptr) part->setParent(nullptr);
  }
}

RecentRecordsListWidget::~RecentRecordsListWidget() = default;

void RecentRecordsListWidget::showRows(const std::optional<std::vector<SearchDisplayModel>>& rows,
                                       ERecentRecordsRequestStatus status) {
  const QString title = qTranslated(_texts.titleKey);
  const auto hint = [this] {
    return new EmptyDataHintWidget(qTranslated(_texts.hintKey1), qTranslated(_texts.hintKey2));
  };
  // The cell is built after the old one let go of the buttons.
  _replaceCell(nullptr);
  QWidget* cell;
  // A missing scope or a forbidden status shows the no-rights cell without buttons, whatever the
  // rows are.
  if (!dashboardCheckScope(_texts.right) || status == ERecentRecordsRequestStatus::eForbidden) {
    const QString rightName = qTranslated(_texts.rightNameKey);
    cell = new DashboardCell(title, nullptr, nullptr, [&] { return new NoRightsWidget(rightName); });
  } else if (_texts.emptyListInOwnCell && rows && rows->empty()) {
    cell = new DashboardCell(title, _buttons, nullptr, hint);
  } else {
    QWidget* emptyData = _texts.emptyListInOwnCell ? nullptr : hint();
    cell = new SearchListDashboardCell(title, _buttons, _refreshButton, _onOpen, rows, emptyData);
  }
  _replaceCell(cell);
}

void RecentRecordsListWidget::_replaceCell(QWidget* cell) {
  replaceDashboardCell(this, _layout, _cell, cell, {_buttons.data(), _refreshButton.data()});
}

}  // namespace vidarivoz
