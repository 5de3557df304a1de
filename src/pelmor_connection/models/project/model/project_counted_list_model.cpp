/*
 * Provides the out-of-line record definitions for ProjectCountedListModel through
 * WD_APP_RECORD_DEFINE.
 */
#include "pelmor_connection/models/project/model/project_counted_list_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(ProjectCountedListModel)

}  // namespace pelmor_connection
