#pragma once
// The refresh icon button of the dashboard cards: asks the DashboardBloc to refresh every card.

#include <QToolButton>

namespace wd_desktop {

class CardRefreshButton : public QToolButton {
  Q_OBJECT

 public:
  explicit CardRefreshButton(QWidget* parent = nullptr);

  // The refresh icon in the colour.
  static QIcon refreshIcon(const QColor& color, int size = 24);
};

}  // namespace wd_desktop
