#pragma once
// The error dialog's body with the "More" expander: the message, then a button that shows or hides a
// rounded box with the details (or, without details, the setup-help link).

#include <optional>

#include <QString>
#include <QWidget>

#include "vidarivoz/messages/setup_instructions_url.h"

class QFrame;
class QLabel;
class QPushButton;

namespace vidarivoz {

class DynamicMessageBody : public QWidget {
  Q_OBJECT

 public:
  DynamicMessageBody(QString message, QString details,
                     std::optional<SetupInstructionsUrl> setupInstructionsUrl, QWidget* parent = nullptr);

  bool isExpanded() const { return _isExpanded; }

 private:
  void render();

  bool _isExpanded = false;
  QPushButton* _moreButton;
  QFrame* _detailsBox;
};

}  // namespace vidarivoz
