#pragma once
// The page title in the window's top strip: centred, bold, readable on the primary colour.

#include <QLabel>

namespace wd_desktop {

class TitleWidget : public QLabel {
  Q_OBJECT

 public:
  explicit TitleWidget(const QString& title, QWidget* parent = nullptr);
};

}  // namespace wd_desktop
