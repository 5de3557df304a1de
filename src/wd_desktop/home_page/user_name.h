#pragma once
// The signed-in user's name in the large body style, bold, in the primary colour.

#include <QLabel>

namespace wd_desktop {

class UserName : public QLabel {
  Q_OBJECT

 public:
  explicit UserName(const QString& name, QWidget* parent = nullptr);
};

}  // namespace wd_desktop
