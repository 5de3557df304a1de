/*
 * Turns a SetupInstructionsUrl into a label that acts as a link. Its underline and colour come
 * from the TextView, it shows a pointing-hand cursor and a faint highlight on hover, and a left
 * click released inside it launches the help address. That address is chosen at click time through
 * helpAddressFor, from the translator's locale and whether this is an iOS build.
 */
#include "vidarivoz/messages/setup_instructions_url.h"

#include <QMouseEvent>

#include "foundation/build_settings.h"
#include "vidarivoz/messages/url_launcher.h"
#include "vidarivoz/translations/translator.h"
#include "vidarivoz/version/version_cubit/version_helper.h"

namespace vidarivoz {

QWidget* SetupInstructionsUrl::build(QWidget* parent) const {
  return new SetupInstructionsLink(_text, parent);
}

std::string SetupInstructionsUrl::helpAddressFor(std::string_view localeName, bool isIos) {
  // The locale check comes first: a Polish locale gets the Polish page on iOS too.
  if (VersionHelper::isLocalePolish(localeName)) return foundation::buildSettings::helpUrlPolish;
  if (isIos) return foundation::buildSettings::helpUrlSetupGuidePdf;
  return foundation::buildSettings::helpUrlSetup;
}

std::string SetupInstructionsUrl::helpAddress() {
#ifdef Q_OS_IOS
  // Decided at build time, not from the running device.
  constexpr bool isIos = true;
#else
  constexpr bool isIos = false;
#endif
  return helpAddressFor(Translator::instance().localeName(), isIos);
}

SetupInstructionsLink::SetupInstructionsLink(const SetupInstructionsUrl::TextView& text, QWidget* parent)
    : QLabel(QString::fromStdString(text.text), parent) {
  setObjectName(QStringLiteral("setupInstructionsUrl"));
  QFont linkFont = font();
  linkFont.setUnderline(text.underline);
  setFont(linkFont);
  // An invalid QColor, as in a default TextView, keeps the palette's normal text colour.
  if (text.color.isValid()) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, text.color);
    setPalette(colours);
  }
  setCursor(Qt::PointingHandCursor);
}

void SetupInstructionsLink::mousePressEvent(QMouseEvent* event) {
  // Accepting the left press makes this label receive the release that opens the link.
  if (event->button() == Qt::LeftButton) event->accept();
}

void SetupInstructionsLink::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the label cancels the click.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  event->accept();
  // The returned task is not awaited; any failure ends inside launchURL at the crash reporter.
  UrlLauncher::launchURL(SetupInstructionsUrl::helpAddress());
}

// Tap feedback: a light highlight while the pointer is over the link.
void SetupInstructionsLink::enterEvent(QEnterEvent* event) {
  QPalette colours = palette();
  // Black at alpha 20 of 255 darkens faintly, and only while the background fill is on.
  colours.setColor(QPalette::Window, QColor(0, 0, 0, 20));
  setPalette(colours);
  setAutoFillBackground(true);
  QLabel::enterEvent(event);
}

void SetupInstructionsLink::leaveEvent(QEvent* event) {
  // Turning the fill off hides the highlight; the colour stays in the palette for the next hover.
  setAutoFillBackground(false);
  QLabel::leaveEvent(event);
}

}  // namespace vidarivoz
