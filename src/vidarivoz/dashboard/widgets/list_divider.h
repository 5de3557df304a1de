#pragma once
// The thin line between two rows of a card's list.

#include <vector>

#include <QWidget>

namespace vidarivoz {

class ListDivider : public QWidget {
  Q_OBJECT

 public:
  static constexpr int dividerHeight = 4;

  explicit ListDivider(QWidget* parent = nullptr);

  // The views with a new divider between each two neighbours: n views give 2n - 1 entries.
  static std::vector<QWidget*> insertDividersToWidgetList(const std::vector<QWidget*>& widgets);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vidarivoz
