#pragma once
// The green button that turns into a spinner while its action runs (the login card's log-in button).

#include <functional>

#include <QPushButton>
#include <QString>

class QLabel;

namespace vidarivoz {

class CircularProgressIndicator;

class ProgressButton : public QPushButton {
  Q_OBJECT

 public:
  // The fill colour.
  static constexpr QRgb green = 0xFF328700;
  // The object name of the text label.
  static constexpr const char* textKey = "ProgressButton";

  ProgressButton(std::function<void()> onPressed, bool isProcessing, QString text, QWidget* parent = nullptr);

  bool isProcessing() const { return _isProcessing; }
  // While processing the button takes no presses and shows the spinner in place of its text.
  void setProcessing(bool isProcessing);
  void setText(const QString& text);

  QSize sizeHint() const override;

 private:
  std::function<void()> _onPressed;
  bool _isProcessing = false;
  QLabel* _label;
  CircularProgressIndicator* _spinner;
};

}  // namespace vidarivoz
