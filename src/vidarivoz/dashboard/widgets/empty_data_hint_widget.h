#pragma once
// The hint a card shows in place of an empty list: a first text, then a light bulb beside a second text.

#include <string_view>

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace vidarivoz {

struct WdTheme;

enum class HintIconType { lightBulbOrange, globalMenuCharts };

// "assets/icons/LightBulbOrange.svg", "assets/icons/GlobalMenuCharts.svg".
std::string_view hintIconAsset(HintIconType type);

class EmptyDataHintWidget : public QWidget {
  Q_OBJECT

 public:
  static constexpr int iconHeight = 60;
  static constexpr QRgb lightHintTextColor = 0xFF0055AA;

  // Both texts already translated.
  EmptyDataHintWidget(const QString& hintText1, const QString& hintText2, QWidget* parent = nullptr);

  const QString& hintText1() const { return _hintText1; }
  const QString& hintText2() const { return _hintText2; }

  // The theme's medium body style: white for a theme of dark brightness, else 0xFF0055AA.
  static QFont hintTextFont(const WdTheme& theme);
  static QColor hintTextColor(const WdTheme& theme);

 private:
  QString _hintText1;
  QString _hintText2;
};

}  // namespace vidarivoz
