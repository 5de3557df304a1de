/*
 * Builds the dropdown field: an optional 24-pixel icon beside a column of label and themed combo
 * box, with the label hidden when its text is empty. The combo box's activated signal goes to the
 * virtual chosen, which the typed subclass maps back to its item. showItems refills the list under
 * a signal blocker. ThemedComboBox paints the style's box and label without the arrow, then draws
 * the theme's arrow where the style's would be.
 */
#include "vidarivoz/wd_dropdown_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QVBoxLayout>

#include "vidarivoz/painted_icons.h"
#include "vidarivoz/theme/theme_manager.h"

namespace vidarivoz {

ThemedComboBox::ThemedComboBox(QWidget* parent) : QComboBox(parent) {}

void ThemedComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // Taken before the arrow sub-control is cleared, so the themed arrow lands where the style would
  // have placed its own.
  const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
  // Clearing the flag keeps the style from drawing its own arrow under the themed one.
  option.subControls &= ~QStyle::SC_ComboBoxArrow;
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
  // The colour is read from the current theme on every paint, so it follows applyTo.
  paintKeyboardArrow(painter, arrow, ArrowDirection::down, ThemeManager::current().iconColor);
}

WdDropdownButtonBase::WdDropdownButtonBase(const InputDecoration& decoration, QWidget* parent)
    : QWidget(parent) {
  // Read once at construction; the fonts do not follow a later applyTo.
  const WdTheme theme = ThemeManager::current();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  if (decoration.prefixIcon) {
    auto* icon = new SvgPictureView(decoration.prefixIcon, BoxFit::contain, this);
    icon->setObjectName(QStringLiteral("dropdownIcon"));
    icon->setFixedSize(24, 24);
    // Bottom alignment keeps the icon beside the combo box rather than the label above it.
    row->addWidget(icon, 0, Qt::AlignBottom);
  }
  auto* column = new QVBoxLayout();
  column->setSpacing(2);
  _label = new QLabel(decoration.labelText, this);
  _label->setObjectName(QStringLiteral("dropdownLabel"));
  _label->setFont(theme.textTheme.bodySmall);
  _label->setVisible(!decoration.labelText.isEmpty());
  column->addWidget(_label);
  _comboBox = new ThemedComboBox(this);
  _comboBox->setObjectName(QStringLiteral("dropdownComboBox"));
  _comboBox->setFont(theme.textTheme.bodyLarge);
  column->addWidget(_comboBox);
  row->addLayout(column, 1);
  // activated fires only for user choices, unlike currentIndexChanged, so selections made by
  // showItems never reach chosen.
  connect(_comboBox, &QComboBox::activated, this, [this](int index) { chosen(index); });
}

void WdDropdownButtonBase::showItems(const std::vector<QString>& texts, int selected) {
  // Blocks the combo box's signals during clear and refill; setCurrentIndex(-1) leaves nothing
  // selected.
  const QSignalBlocker blocker(_comboBox);
  _comboBox->clear();
  for (const QString& text : texts) _comboBox->addItem(text);
  _comboBox->setCurrentIndex(selected);
}

}  // namespace vidarivoz
