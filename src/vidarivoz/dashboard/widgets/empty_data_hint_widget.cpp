/*
 * Builds the empty-list hint: a word-wrapped first text above a row holding a fixed-size icon and
 * the second text. Both texts are styled from the theme that is current at construction. The icon
 * pictures are read once and shared by every hint.
 */
#include "vidarivoz/dashboard/widgets/empty_data_hint_widget.h"

#include <memory>
#include <string>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "vidarivoz/svg_picture.h"
#include "vidarivoz/theme/theme_manager.h"

namespace vidarivoz {

std::string_view hintIconAsset(HintIconType type) {
  switch (type) {
    case HintIconType::lightBulbOrange:
      return "assets/icons/LightBulbOrange.svg";
    case HintIconType::globalMenuCharts:
      return "assets/icons/GlobalMenuCharts.svg";
  }
  // Reached only for a value outside the enumeration, such as one cast from an integer; it falls
  // back to the light bulb.
  return "assets/icons/LightBulbOrange.svg";
}

namespace {

QLabel* hintTextPart(const QString& text, const char* name, const WdTheme& theme) {
  auto* label = new QLabel(text);
  label->setObjectName(QLatin1String(name));
  label->setWordWrap(true);
  label->setFont(EmptyDataHintWidget::hintTextFont(theme));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, EmptyDataHintWidget::hintTextColor(theme));
  label->setPalette(palette);
  return label;
}

// The hint's picture, read once and shared by all hints.
std::shared_ptr<const SvgPicture> hintIcon(HintIconType type) {
  // Function-local statics load both pictures on the first call, whichever type is asked for, and
  // keep them for the life of the process.
  static const auto lightBulb =
      std::make_shared<const SvgPicture>(std::string(hintIconAsset(HintIconType::lightBulbOrange)));
  static const auto charts =
      std::make_shared<const SvgPicture>(std::string(hintIconAsset(HintIconType::globalMenuCharts)));
  return type == HintIconType::globalMenuCharts ? charts : lightBulb;
}

}  // namespace

EmptyDataHintWidget::EmptyDataHintWidget(const QString& hintText1, const QString& hintText2, QWidget* parent)
    : QWidget(parent), _hintText1(hintText1), _hintText2(hintText2) {
  setObjectName(QStringLiteral("emptyDataHintWidget"));
  // The theme is read only here, so a later theme change does not restyle a hint that already
  // exists.
  const WdTheme theme = ThemeManager::current();
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  column->addWidget(hintTextPart(hintText1, "hintText1", theme));
  auto* row = new QHBoxLayout();
  auto* icon = new SvgPictureView(hintIcon(HintIconType::lightBulbOrange), BoxFit::contain);
  icon->setObjectName(QStringLiteral("hintIcon"));
  // The icon is a square of iconHeight (60) pixels and sits at the top, so a long second text
  // grows downward beside it.
  icon->setFixedSize(iconHeight, iconHeight);
  row->addWidget(icon, 0, Qt::AlignTop);
  // Stretch 1 gives the text all the spare width of the row, while the icon keeps its fixed size.
  row->addWidget(hintTextPart(hintText2, "hintText2", theme), 1);
  column->addLayout(row);
  column->addStretch(1);
}

QFont EmptyDataHintWidget::hintTextFont(const WdTheme& theme) { return theme.textTheme.bodyMedium; }

QColor EmptyDataHintWidget::hintTextColor(const WdTheme& theme) {
  // Compares the brightness with the dark theme's brightness rather than the theme itself, so any
  // theme of dark brightness gets white text.
  return theme.brightness == ThemeManager::darkTheme().brightness ? QColor(Qt::white)
                                                                  : QColor::fromRgba(lightHintTextColor);
}

}  // namespace vidarivoz
