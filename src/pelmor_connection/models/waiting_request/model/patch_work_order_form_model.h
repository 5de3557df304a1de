/*
 * Holds a queued work-order form update as a read-only record: company, employee and key texts
 * plus the nested WorkOrderFormModel, all required. The static field table names each member, with
 * the nested form under workFormModel. The reader macro gives the class the fromJson that
 * ParseToCompanion calls when it rebuilds a queued update. Every accessor dereferences a Required
 * wrapper.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/document/model/work_order_form_model.h"

namespace pelmor_connection {

// A queued work-order form update, as the waiting-requests table keeps it.
class PatchWorkOrderFormModel {
 public:
  struct Fields {
    foundation::Required<std::string> company;
    foundation::Required<std::string> employee;
    foundation::Required<std::string> key;
    foundation::Required<WorkOrderFormModel> workFormModel;

    static constexpr std::string_view className = "PatchWorkOrderFormModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("company", &Fields::company),
                        fm::required("employee", &Fields::employee), fm::required("key", &Fields::key),
                        fm::required("workFormModel", &Fields::workFormModel)};
    }
  };

  explicit PatchWorkOrderFormModel(Fields fields) : _fields(std::move(fields)) {}

  const std::string& company() const { return *_fields.company; }
  const std::string& employee() const { return *_fields.employee; }
  const std::string& key() const { return *_fields.key; }
  const WorkOrderFormModel& workFormModel() const { return *_fields.workFormModel; }

  WD_APP_RECORD_OPERATIONS(PatchWorkOrderFormModel)
  WD_APP_RECORD_READER(PatchWorkOrderFormModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
