/*
 * Builds a tappable row of two label and value lines, the licence number from the plugin table and
 * the host version from the state holders, followed by a right arrow; both values are read once in
 * the constructor and never refreshed.
 */
#include "wd_desktop/home_page/program_info.h"

#include <cmath>
#include <exception>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "vidarivoz/painted_icons.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"
#include "wd_desktop/home_page/home_page_plugins.h"
#include "wd_desktop/home_page/home_page_state.h"
#include "wd_desktop/logging.h"
#include "wd_desktop/win32/exe_opener.h"

namespace wd_desktop {

namespace {

std::string currentLicenseNumber() {
  const auto& source = homePagePlugins().licenseNumber;
  // Without a plugin the licence line stays empty.
  if (!source) return {};
  try {
    return source();
  } catch (const std::exception& error) {
    // A throwing plugin is logged and shows the empty text instead of breaking the page.
    qCWarning(lcWdDesktop) << "licence number not read:" << error.what();
    return {};
  }
}

}  // namespace

ProgramInfo::ProgramInfo(double labelWidth, QWidget* parent) : TappableWidget(parent) {
  setObjectName(QStringLiteral("programInfo"));
  const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto* column = new QGridLayout();
  column->setContentsMargins(0, 0, 0, 0);
  column->setHorizontalSpacing(0);
  // The width is rounded, e.g. 120.4 gives 120 pixels, and becomes the least width of the label
  // column, so the values start at least that far in.
  column->setColumnMinimumWidth(0, static_cast<int>(std::lround(labelWidth)));
  auto addLine = [&](int line, const char* key, const std::string& value, const char* name) {
    auto* label = new QLabel(vidarivoz::qTranslated(key), this);
    label->setFont(theme.textTheme.bodyMedium);
    auto* text = new QLabel(QString::fromStdString(value), this);
    // Only the value label is named; its text is what licenseNumber() and productVersion() later
    // return.
    text->setObjectName(QLatin1String(name));
    text->setFont(theme.textTheme.bodyMedium);
    column->addWidget(label, line, 0);
    column->addWidget(text, line, 1);
    return text;
  };
  _licenseNumber = addLine(0, "License_number", currentLicenseNumber(), "programInfoLicenseNumber");
  _productVersion = addLine(1, "Product_version", hostVersionText(), "programInfoProductVersion");
  row->addLayout(column);
  row->addSpacing(16);
  auto* chevron = new QLabel(this);
  chevron->setPixmap(
      vidarivoz::keyboardArrowIcon(vidarivoz::ArrowDirection::right, theme.iconColor, 24).pixmap(24, 24));
  row->addWidget(chevron);
  // The trailing stretch keeps the lines and the arrow packed at the left when the view is wider.
  row->addStretch(1);
}

QString ProgramInfo::licenseNumber() const { return _licenseNumber->text(); }
QString ProgramInfo::productVersion() const { return _productVersion->text(); }

void ProgramInfo::tapped() { ExeOpener::showDialog(productDialog); }

}  // namespace wd_desktop
