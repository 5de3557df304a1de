/*
 * Builds the light and dark themes as plain values, turns a theme into a widget palette and
 * remembers the theme last applied. applyTo stores a copy in a function-local static and then sets
 * the application's palette and base font, so current returns that theme from then on. Before any
 * applyTo, current builds a fresh light theme on each call. The view size queries ask the window
 * mounted under the global navigator key and throw while none is mounted.
 */
#include "vidarivoz/theme/theme_manager.h"

#include <optional>

#include <QApplication>
#include <QWidget>

#include "foundation/errors.h"
#include "vidarivoz/global_navigator.h"

namespace vidarivoz {

namespace {

// Starts from the application's font at the moment of the call, so family and other attributes
// follow it. After applyTo that base is the applied bodyMedium, but size and weight are set anew
// here.
QFont textStyle(int pixelSize, QFont::Weight weight) {
  QFont font = QGuiApplication::font();
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

// The standard text styles: sizes in logical pixels by role.
TextTheme standardTextTheme() {
  // Each call builds every font again, so a theme built after applyTo takes its family from the
  // applied font.
  return TextTheme{
      .displayLarge = textStyle(57, QFont::Normal),
      .headlineLarge = textStyle(32, QFont::Normal),
      .titleMedium = textStyle(16, QFont::Medium),
      .bodyLarge = textStyle(16, QFont::Normal),
      .bodyMedium = textStyle(14, QFont::Normal),
      .bodySmall = textStyle(12, QFont::Normal),
      .labelLarge = textStyle(14, QFont::Medium),
      .labelMedium = textStyle(12, QFont::Medium),
  };
}

// A colour from its 32-bit ARGB value.
QColor argb(QRgb value) { return QColor::fromRgba(value); }

// kBlue is shared by most accent roles of the light theme and by the primary roles of the dark
// one.
const QColor kBlue = argb(0xFF0055AA);
const QColor kLightBackground = argb(0xFFE7EFF7);
const QColor kRed = argb(0xFFD20000);

// Empty until applyTo; the static is created on first use, so it does not depend on the order in
// which globals start.
std::optional<WdTheme>& appliedTheme() {
  static std::optional<WdTheme> theme;
  return theme;
}

// A null context means nothing is mounted; it becomes a StateError here instead of a null pointer
// for the callers.
QWidget* mountedView() {
  QWidget* view = globalNavigatorKey().currentContext();
  if (view == nullptr) throw foundation::StateError("No view is mounted under the global navigator key");
  return view;
}

}  // namespace

WdTheme ThemeManager::lightTheme() {
  // A copy, so setting the alpha leaves the shared constant unchanged.
  QColor selection = kBlue;
  selection.setAlpha(0x66);  // the standard selection: the primary colour at 40 %
  return WdTheme{
      .brightness = Brightness::light,
      .primaryColor = kBlue,
      .colorSchemePrimary = kBlue,
      .toggleableActiveColor = kBlue,
      .colorSchemeSecondary = kBlue,
      .iconColor = kBlue,
      .scaffoldBackgroundColor = kLightBackground,
      .bottomAppBarColor = kLightBackground,
      .primaryColorLight = kLightBackground,
      .primaryColorDark = argb(0xFF1976D2),
      .selectedRowColor = kBlue,
      .cardColor = QColor(Qt::white),
      .indicatorColor = kRed,
      .textCursorColor = kBlue,
      .selectionHandleColor = kBlue,
      .textSelectionColor = selection,
      .dividerColor = argb(0x1F000000),
      .hoverColor = argb(0x260055AA),  // the primary colour at 15 %
      .textColor = argb(0xDD000000),
      .textTheme = standardTextTheme(),
  };
}

WdTheme ThemeManager::darkTheme() {
  return WdTheme{
      .brightness = Brightness::dark,
      .primaryColor = kBlue,
      .colorSchemePrimary = kBlue,
      .toggleableActiveColor = kBlue,
      .colorSchemeSecondary = QColor(Qt::white),
      .iconColor = QColor(Qt::white),
      .scaffoldBackgroundColor = argb(0xFF212121),
      .bottomAppBarColor = argb(0xFF212121),
      .primaryColorLight = argb(0xFF373737),
      .primaryColorDark = QColor(Qt::black),
      .selectedRowColor = argb(0xFF373737),
      .cardColor = QColor(Qt::black),
      .indicatorColor = kRed,
      .textCursorColor = kBlue,
      .selectionHandleColor = kBlue,
      .textSelectionColor = kBlue,
      .dividerColor = argb(0x1FFFFFFF),
      .hoverColor = argb(0x1FFFFFFF),
      .textColor = QColor(Qt::white),
      .textTheme = standardTextTheme(),
  };
}

// setColor without a colour group sets the role for every group, so active, inactive and disabled
// widgets get the same colours. HighlightedText keeps textColor because the light theme's
// selection colour is translucent.
QPalette WdTheme::palette() const {
  QPalette palette;
  palette.setColor(QPalette::Window, scaffoldBackgroundColor);
  palette.setColor(QPalette::WindowText, textColor);
  palette.setColor(QPalette::Base, cardColor);
  palette.setColor(QPalette::AlternateBase, primaryColorLight);
  palette.setColor(QPalette::Text, textColor);
  palette.setColor(QPalette::PlaceholderText, dividerColor);
  palette.setColor(QPalette::Button, cardColor);
  palette.setColor(QPalette::ButtonText, textColor);
  palette.setColor(QPalette::Highlight, textSelectionColor);
  palette.setColor(QPalette::HighlightedText, textColor);
  palette.setColor(QPalette::Link, colorSchemeSecondary);
  palette.setColor(QPalette::ToolTipBase, cardColor);
  palette.setColor(QPalette::ToolTipText, textColor);
  return palette;
}

WdTheme ThemeManager::current() {
  // Returns a copy of the applied theme; changing it does not change the application.
  if (const auto& theme = appliedTheme()) return *theme;
  return lightTheme();
}

void ThemeManager::applyTo(QApplication& application, const WdTheme& theme) {
  appliedTheme() = theme;
  application.setPalette(theme.palette());
  // The base font becomes bodyMedium, which later textStyle calls start from.
  application.setFont(theme.textTheme.bodyMedium);
}

// Logical pixels of the mounted view; throws StateError while none is mounted.
int ThemeManager::appHeight() { return mountedView()->height(); }

int ThemeManager::appWidth() { return mountedView()->width(); }

}  // namespace vidarivoz
