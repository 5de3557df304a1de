/*
 * Reuses the empty-data hint: the first text is translated with the name of the missing right as
 * its argument, and the second is a fixed translated text.
 */
#include "vidarivoz/dashboard/widgets/no_rights_widget.h"

#include "vidarivoz/translations/translator.h"

namespace vidarivoz {

NoRightsWidget::NoRightsWidget(const QString& rightName, QWidget* parent)
    : EmptyDataHintWidget(qTranslated("You_currently_do_not_have_necessary_right", {rightName.toStdString()}),
                          qTranslated("For_activation_contact_the_user_ADMIN"), parent) {
  setObjectName(QStringLiteral("noRightsWidget"));
}

}  // namespace vidarivoz
