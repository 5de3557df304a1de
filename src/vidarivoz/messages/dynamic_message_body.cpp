/*
 * Builds the error dialog's body: a wrapped message label, a raised "More" button made of a label
 * and an arrow, and a rounded box below it that holds either the setup-help link or the details
 * text. The constructor lays these out once. Each click on the button flips _isExpanded and calls
 * render(), which paints the arrow up or down, shows or hides the box and, when the body sits in a
 * QDialog, resizes that dialog to fit. The constructor ends with a render() call, so the box
 * starts hidden and the arrow points down.
 */
#include "vidarivoz/messages/dynamic_message_body.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "vidarivoz/painted_icons.h"
#include "vidarivoz/theme/readable_text_color.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"

namespace vidarivoz {

namespace {

// A push button whose content is the layout it holds.
class ContentButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
  // The label and the arrow, with the row's margins, decide the button's size; without a layout
  // the plain button size is used.
  QSize sizeHint() const override {
    return layout() != nullptr ? layout()->sizeHint() : QPushButton::sizeHint();
  }
  // Keeps the column from squeezing the button below what its content needs.
  QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace

DynamicMessageBody::DynamicMessageBody(QString message, QString details,
                                       std::optional<SetupInstructionsUrl> setupInstructionsUrl,
                                       QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("dynamicMessageBody"));
  const WdTheme theme = ThemeManager::current();
  // Maximum vertically: the body is never taller than its size hint, so it does not take spare
  // height in the dialog.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  column->setAlignment(Qt::AlignTop | Qt::AlignLeft);

  auto* text = new QLabel(message, this);
  text->setObjectName(QStringLiteral("messageText"));
  text->setWordWrap(true);
  column->addWidget(text);

  // A raised button: the label, then the arrow.
  _moreButton = new ContentButton(this);
  _moreButton->setObjectName(QStringLiteral("moreButton"));
  // A text colour that stays readable on the primary colour; render() uses the same one for the
  // arrow.
  const QColor onPrimary = ReadableTextColor::getColor(theme.primaryColor);
  _moreButton->setStyleSheet(
      QStringLiteral("QPushButton { background-color: %1; border: none; border-radius: 4px; }")
          .arg(theme.primaryColor.name()));
  _moreButton->setCursor(Qt::PointingHandCursor);
  auto* buttonRow = new QHBoxLayout(_moreButton);
  buttonRow->setContentsMargins(16, 6, 10, 6);
  buttonRow->setSpacing(6);
  auto* buttonText = new QLabel(qTranslated("More"), _moreButton);
  buttonText->setObjectName(QStringLiteral("moreButtonText"));
  buttonText->setFont(theme.textTheme.labelLarge);
  buttonText->setStyleSheet(QStringLiteral("color: %1;").arg(onPrimary.name()));
  // Clicks on the text fall through to the button, so they still toggle the box.
  buttonText->setAttribute(Qt::WA_TransparentForMouseEvents);
  buttonRow->addWidget(buttonText);
  auto* arrow = new QLabel(_moreButton);
  arrow->setObjectName(QStringLiteral("moreButtonArrow"));
  // Clicks on the arrow also reach the button.
  arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
  buttonRow->addWidget(arrow);
  // Fixed size: the button keeps its content width instead of stretching across the column.
  _moreButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  column->addWidget(_moreButton, 0, Qt::AlignLeft);

  _detailsBox = new QFrame(this);
  _detailsBox->setObjectName(QStringLiteral("detailsBox"));
  _detailsBox->setStyleSheet(
      QStringLiteral("QFrame#detailsBox { background-color: %1; border-radius: 20px; }")
          .arg(theme.scaffoldBackgroundColor.name()));
  auto* boxLayout = new QVBoxLayout(_detailsBox);
  boxLayout->setContentsMargins(16, 12, 16, 12);
  // When a setup-help link is given, the details text is not shown, even when it is not empty.
  if (setupInstructionsUrl) {
    boxLayout->addWidget(setupInstructionsUrl->build(_detailsBox));
  } else {
    auto* detailsText = new QLabel(details, _detailsBox);
    detailsText->setObjectName(QStringLiteral("detailsText"));
    detailsText->setWordWrap(true);
    detailsText->setFont(theme.textTheme.bodyMedium);
    boxLayout->addWidget(detailsText);
  }
  column->addWidget(_detailsBox);

  connect(_moreButton, &QPushButton::clicked, this, [this] {
    _isExpanded = !_isExpanded;
    render();
  });
  // A body built without a parent is its own window() here, so this first call resizes no dialog.
  render();
}

void DynamicMessageBody::render() {
  const QColor onPrimary = ReadableTextColor::getColor(ThemeManager::current().primaryColor);
  // Looked up by object name, so the name must match the one given in the constructor, or this
  // lookup finds nothing.
  auto* arrow = _moreButton->findChild<QLabel*>(QStringLiteral("moreButtonArrow"));
  // Painted at 20 logical pixels and taken at this widget's device pixel ratio, so the arrow stays
  // sharp on high-density screens.
  arrow->setPixmap(keyboardArrowIcon(_isExpanded ? ArrowDirection::up : ArrowDirection::down, onPrimary, 20)
                       .pixmap(QSize(20, 20), devicePixelRatioF()));
  // A hidden box takes no room in the column, so the dialog can shrink back when it collapses.
  _detailsBox->setVisible(_isExpanded);
  // The dialog keeps to its content's height.
  if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->adjustSize();
}

}  // namespace vidarivoz
