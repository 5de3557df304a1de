#pragma once
// The themes of the shared views: colours and text styles. The desktop application runs with the light
// theme only; the dark one is the reference for dark brightness.

#include <QColor>
#include <QFont>
#include <QPalette>

class QApplication;

namespace vidarivoz {

enum class Brightness { light, dark };

// The text styles the views use, by role.
struct TextTheme {
  QFont displayLarge;
  QFont headlineLarge;
  QFont titleMedium;
  QFont bodyLarge;
  QFont bodyMedium;
  QFont bodySmall;
  QFont labelLarge;
  QFont labelMedium;
};

struct WdTheme {
  Brightness brightness = Brightness::light;
  QColor primaryColor;
  QColor colorSchemePrimary;
  QColor toggleableActiveColor;
  QColor colorSchemeSecondary;
  QColor iconColor;
  QColor scaffoldBackgroundColor;
  QColor bottomAppBarColor;
  QColor primaryColorLight;
  QColor primaryColorDark;
  QColor selectedRowColor;
  QColor cardColor;
  QColor indicatorColor;
  QColor textCursorColor;
  QColor selectionHandleColor;
  QColor textSelectionColor;
  QColor dividerColor;
  QColor hoverColor;  // under the pointer: a control's background on the page
  QColor textColor;
  TextTheme textTheme;

  // The widget palette of the theme.
  QPalette palette() const;
};

class ThemeManager {
 public:
  ThemeManager() = delete;

  // Built anew on each call.
  static WdTheme lightTheme();
  static WdTheme darkTheme();

  // The theme of the application (the light theme until applyTo sets another).
  static WdTheme current();
  // Makes the theme the application's: its palette and its base font.
  static void applyTo(QApplication& application, const WdTheme& theme);

  // The size of the application's view in logical pixels, from the window mounted under the global
  // navigator key; throws foundation::StateError while none is mounted.
  static int appHeight();
  static int appWidth();
};

}  // namespace vidarivoz
