/*
 * Lays out one label-value row. The card aligns its rows by reading labelTextWidth and then
 * calling setLabelWidth.
 */
#include "wd_desktop/login_page/widgets/license_data_widget.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

namespace wd_desktop {

LicenseDataWidget::LicenseDataWidget(const QString& label, QWidget* data, bool isBold, QWidget* parent)
    : QWidget(parent), _label(new QLabel(label, this)), _data(data) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(padding, padding, padding, padding);
  row->setSpacing(0);
  _label->setObjectName("licenseDataLabel");
  _label->setFixedWidth(labelWidth);
  QFont font = _label->font();
  font.setWeight(isBold ? QFont::Bold : QFont::Normal);
  _label->setFont(font);
  row->addWidget(_label);
  // Reparenting makes the row own the value view and delete it with itself.
  _data->setParent(this);
  row->addWidget(_data, 1);
}

int LicenseDataWidget::labelTextWidth() const {
  return QFontMetrics(_label->font()).horizontalAdvance(_label->text());
}

// Widths under labelWidth are raised to it: 100 gives 120, while 150 stays 150.
void LicenseDataWidget::setLabelWidth(int width) { _label->setFixedWidth(std::max(labelWidth, width)); }

}  // namespace wd_desktop
