/*
 * Reparents the dropdown into a margin-free horizontal row and caps its width, so on a wider row
 * the dropdown stays at the left edge.
 */
#include "vidarivoz/selection_field.h"

#include <QHBoxLayout>

#include "vidarivoz/wd_dropdown_button.h"

namespace vidarivoz {

SelectionField::SelectionField(WdDropdownButtonBase* dropdown, QWidget* parent)
    : QWidget(parent), _dropdown(dropdown) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  _dropdown->setParent(this);
  _dropdown->setMaximumWidth(maxWidth);
  layout->addWidget(_dropdown, 1);
  layout->addStretch(0);  // takes what is left beyond the limit
}

}  // namespace vidarivoz
