/*
 * Wraps a child widget edge to edge and gives it the pointing-hand cursor. A null child leaves an
 * empty wrapper.
 */
#include "wd_desktop/mouse_hover.h"

#include <QVBoxLayout>

namespace wd_desktop {

MouseHover::MouseHover(QWidget* child, QWidget* parent) : QWidget(parent), _child(child) {
  setObjectName(QStringLiteral("mouseHover"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (_child != nullptr) {
    layout->addWidget(_child);
    _child->setCursor(Qt::PointingHandCursor);
  }
}

}  // namespace wd_desktop
