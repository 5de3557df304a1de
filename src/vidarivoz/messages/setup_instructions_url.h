#pragma once
// The setup-help link of the error dialog: a tap opens the help document that fits the locale and
// platform.

#include <string>
#include <string_view>

#include <QColor>
#include <QLabel>

namespace vidarivoz {

class SetupInstructionsUrl {
 public:
  // The link's text view.
  struct TextView {
    std::string text;
    QColor color;
    bool underline = false;
    bool operator==(const TextView&) const = default;
  };

  explicit SetupInstructionsUrl(TextView text) : _text(std::move(text)) {}

  const TextView& text() const { return _text; }
  bool operator==(const SetupInstructionsUrl&) const = default;

  // The view: the text as a tappable link (object name "setupInstructionsUrl").
  QWidget* build(QWidget* parent) const;

  // The help address for the translator's locale on this platform.
  static std::string helpAddress();
  // Polish locale: the Polish page on working with the app; else on iOS: the setup guide as PDF; else
  // the page with help on setting up the app.
  static std::string helpAddressFor(std::string_view localeName, bool isIos);

 private:
  TextView _text;
};

// The tappable link view.
class SetupInstructionsLink : public QLabel {
  Q_OBJECT

 public:
  SetupInstructionsLink(const SetupInstructionsUrl::TextView& text, QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
};

}  // namespace vidarivoz
