/*
 * Defines the constructors of the three recent-records cards. They differ only in the translation
 * keys and the read right they pass to the shared base, which renders the first cell before the
 * object name is set. Only the projects card sets emptyListInOwnCell, so only its empty list shows
 * the hint in a cell of its own, without the refresh button.
 */
#include <utility>

#include "vidarivoz/dashboard/widgets/address_list_widget.h"
#include "vidarivoz/dashboard/widgets/document_list_widget.h"
#include "vidarivoz/dashboard/widgets/project_list_widget.h"

namespace vidarivoz {

using pelmor_connection::Right;

DocumentListDashboardWidget::DocumentListDashboardWidget(QWidget* buttons, QWidget* refreshButton,
                                                         OpenRecord onOpen, QWidget* parent)
    : RecentRecordsListWidgetOf({.titleKey = "Recent_documents",
                                 .right = Right::documentRead,
                                 .rightNameKey = "Documents_read_right",
                                 .hintKey1 = "document_list_widget_empty_data_hinttext1",
                                 .hintKey2 = "document_list_widget_empty_data_hinttext2"},
                                buttons, refreshButton, std::move(onOpen), parent) {
  setObjectName(QStringLiteral("documentListDashboardWidget"));
}

ProjectListDashboardWidget::ProjectListDashboardWidget(QWidget* buttons, QWidget* refreshButton,
                                                       OpenRecord onOpen, QWidget* parent)
    : RecentRecordsListWidgetOf({.titleKey = "Projects_overview",
                                 .right = Right::projectRead,
                                 .rightNameKey = "Projects_read_right",
                                 .hintKey1 = "project_list_widget_empty_data_hinttext1",
                                 .hintKey2 = "project_list_widget_empty_data_hinttext2",
                                 .emptyListInOwnCell = true},
                                buttons, refreshButton, std::move(onOpen), parent) {
  setObjectName(QStringLiteral("projectListDashboardWidget"));
}

AddressListDashboardWidget::AddressListDashboardWidget(QWidget* buttons, QWidget* refreshButton,
                                                       OpenRecord onOpen, QWidget* parent)
    : RecentRecordsListWidgetOf({.titleKey = "Recent_addresses",
                                 .right = Right::addressRead,
                                 .rightNameKey = "Addresses_read_right",
                                 .hintKey1 = "address_list_widget_empty_data_hinttext1",
                                 .hintKey2 = "address_list_widget_empty_data_hinttext2"},
                                buttons, refreshButton, std::move(onOpen), parent) {
  setObjectName(QStringLiteral("addressListDashboardWidget"));
}

}  // namespace vidarivoz
