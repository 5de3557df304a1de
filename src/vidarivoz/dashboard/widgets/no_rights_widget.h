#pragma once
// The hint a card shows when the user lacks the right to read its records.

#include <QString>

#include "vidarivoz/dashboard/widgets/empty_data_hint_widget.h"

namespace vidarivoz {

class NoRightsWidget : public EmptyDataHintWidget {
  Q_OBJECT

 public:
  // rightName: the missing right's name, already translated.
  explicit NoRightsWidget(const QString& rightName, QWidget* parent = nullptr);
};

}  // namespace vidarivoz
