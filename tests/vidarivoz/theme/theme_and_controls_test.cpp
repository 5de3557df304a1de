/*
 * Checks, through public behaviour, how the theme layer picks colours and sizes and how three
 * controls react to input. Covered are the text colour chosen for a background, the light and dark
 * palettes by role, and the app size read from the window mounted on the global navigator key. The
 * controls are the ribbon, the progress button and the dropdown inside a selection field. The
 * app-size test mounts a stack window and unmounts it again, so the shared key is empty for any
 * later test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "foundation/errors.h"
#include "vidarivoz/global_navigator.h"
#include "vidarivoz/progress_button.h"
#include "vidarivoz/ribbon.h"
#include "vidarivoz/selection_field.h"
#include "vidarivoz/theme/readable_text_color.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/wd_dropdown_button.h"
#include "vidarivoz/wd_icons.h"

namespace {

using vidarivoz::ReadableTextColor;
using vidarivoz::ThemeManager;

// Each pair maps an opaque background to the exact text colour expected; the two neighbouring
// greys BB and BC pin the point where the choice flips, so changing the luminance formula or its
// threshold breaks exactly those rows.
TEST(ReadableTextColor, BlackOnLightBackgroundsWhiteOnDarkOnes) {
  const std::vector<std::pair<QRgb, QRgb>> cases = {
      {0xFF0055AA, 0xFFFFFFFF},                            // primary blue
      {0xFF328700, 0xFFFFFFFF},                            // button green
      {0xFFD20000, 0xFFFFFFFF},                            // indicator red
      {0xFF000000, 0xFFFFFFFF}, {0xFFBBBBBB, 0xFFFFFFFF},  // luminance just below 0.5
      {0xFFBCBCBC, 0xFF000000},                            // just above
      {0xFFE7EFF7, 0xFF000000},                            // page background
      {0xFFFFFFFF, 0xFF000000}, {0xFFF0C800, 0xFF000000},  // communication tile yellow
  };
  for (const auto& [background, expected] : cases) {
    // Whole ARGB words are compared, so a returned colour with any alpha other than FF also fails;
    // the streamed colour name identifies the failing background.
    EXPECT_EQ(ReadableTextColor::getColor(QColor::fromRgba(background)).rgba(), expected)
        << QColor::fromRgba(background).name().toStdString();
  }
}

// The divider is checked by alpha alone because it is the one role here that carries partial
// opacity.
TEST(Theme, LightAndDarkColoursByRole) {
  const auto light = ThemeManager::lightTheme();
  EXPECT_EQ(light.primaryColor.rgba(), 0xFF0055AAu);
  EXPECT_EQ(light.colorSchemeSecondary.rgba(), 0xFF0055AAu);
  EXPECT_EQ(light.scaffoldBackgroundColor.rgba(), 0xFFE7EFF7u);
  EXPECT_EQ(light.cardColor.rgba(), 0xFFFFFFFFu);
  EXPECT_EQ(light.indicatorColor.rgba(), 0xFFD20000u);
  EXPECT_EQ(light.dividerColor.alpha(), 0x1F) << "colours keep their alpha";
  const auto dark = ThemeManager::darkTheme();
  EXPECT_EQ(dark.colorSchemeSecondary.rgba(), 0xFFFFFFFFu);
  EXPECT_EQ(dark.scaffoldBackgroundColor.rgba(), 0xFF212121u);
  EXPECT_EQ(dark.selectedRowColor.rgba(), 0xFF373737u);
  EXPECT_EQ(dark.cardColor.rgba(), 0xFF000000u);
}

TEST(Theme, AppSizeComesFromTheMountedWindow) {
  // Clears whatever another test may have mounted, so the first call sees no window and must throw
  // StateError.
  vidarivoz::globalNavigatorKey().mount(nullptr);
  EXPECT_THROW(ThemeManager::appWidth(), foundation::StateError);
  QWidget window;
  window.resize(1000, 700);
  vidarivoz::globalNavigatorKey().mount(&window);
  EXPECT_EQ(ThemeManager::appWidth(), 1000);
  EXPECT_EQ(ThemeManager::appHeight(), 700);
  // Unmounts before the stack window is destroyed, so the shared key holds no pointer to a dead
  // widget afterwards.
  vidarivoz::globalNavigatorKey().mount(nullptr);
}

TEST(Ribbon, OneLinePlusEightPixelsWholeDayTwoLinesPlusThirtyTwoTimed) {
  QFont style;
  style.setPixelSize(14);
  // Heights are built from the resolved font's own line height, so the test holds for any font the
  // platform picks; a 17-pixel line, say, gives 17 + 8 = 25 whole-day and 2 * 17 + 32 = 66 timed.
  const int line = QFontMetrics(style).height();
  const vidarivoz::Ribbon wholeDay(style, true, Qt::red);
  const vidarivoz::Ribbon timed(style, false, Qt::red);
  EXPECT_EQ(wholeDay.sizeHint(), QSize(10, line + 8));
  EXPECT_EQ(timed.sizeHint(), QSize(10, 2 * line + 32));
}

TEST(ProgressButton, IgnoresPressesWhileProcessing) {
  int presses = 0;
  vidarivoz::ProgressButton button([&] { ++presses; }, true, QStringLiteral("Anmelden"));
  button.resize(200, 48);
  button.show();
  auto* text = button.findChild<QLabel*>(vidarivoz::ProgressButton::textKey);
  auto* spinner = button.findChild<QWidget*>(QStringLiteral("progressIndicator"));
  ASSERT_NE(text, nullptr);
  ASSERT_NE(spinner, nullptr);

  // The button starts in the processing state (second argument true), so this click is swallowed,
  // and the spinner, fixed at 30 by 30, is shown in place of the label.
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(presses, 0);
  EXPECT_FALSE(text->isVisible());
  EXPECT_TRUE(spinner->isVisible());
  EXPECT_EQ(spinner->size(), QSize(30, 30));

  // Leaving the processing state swaps the widgets back and lets the next click reach the callback
  // exactly once; the label is drawn in white.
  button.setProcessing(false);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(text->isVisible());
  EXPECT_FALSE(spinner->isVisible());
  EXPECT_EQ(text->text(), QStringLiteral("Anmelden"));
  EXPECT_EQ(text->palette().color(QPalette::WindowText).rgba(), 0xFFFFFFFFu);
}

TEST(WdDropdownButton, ReportsTheUsersChoiceAndShowsTheCurrentValue) {
  std::vector<std::string> chosen;
  using Dropdown = vidarivoz::WdDropdownButton<std::string>;
  // The dropdown is created on the heap and passed to the field, and the test never deletes it; it
  // starts on value "B", so the combo box shows that item's label.
  auto* dropdown = new Dropdown(
      {.labelText = QStringLiteral("Firma"), .prefixIcon = vidarivoz::wdIcons().home()},
      {{"A", QStringLiteral("Firma A")}, {"B", QStringLiteral("Firma B")}},
      [&](const std::string& value) { chosen.push_back(value); }, std::string("B"));
  vidarivoz::SelectionField field(dropdown);
  field.resize(1200, 80);
  field.show();
  EXPECT_EQ(dropdown->comboBox()->currentText(), QStringLiteral("Firma B"));
  // With the field 1200 wide, the dropdown grows beyond 600 but stops at SelectionField::maxWidth.
  EXPECT_LE(dropdown->width(), vidarivoz::SelectionField::maxWidth);
  EXPECT_GT(dropdown->width(), 600) << "the dropdown fills the width up to the limit";

  // Emitting activated(0) acts like a user choosing the first item: the callback receives its key
  // "A" and value() follows.
  Q_EMIT dropdown->comboBox()->activated(0);
  EXPECT_EQ(chosen, std::vector<std::string>{"A"});
  EXPECT_EQ(dropdown->value(), "A");

  // A value that no item carries leaves the index at -1, and replacing the items is no user
  // choice, so the callback is not called.
  dropdown->setItems({{"C", QStringLiteral("Firma C")}}, std::string("X"));
  EXPECT_EQ(dropdown->comboBox()->currentIndex(), -1) << "a value no item has selects nothing";
  EXPECT_EQ(chosen.size(), 1u) << "showing new items reports no choice";
}

}  // namespace
