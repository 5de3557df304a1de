/*
 * Pairs a form image with an optional index. The table marks the nested image required and the
 * index optional, and the getters hand both back by const reference.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/document/submodels/work_order_form_model_image.h"

namespace pelmor_connection {

// A work-order form image with the server's index of it (null for an image added on the device).
class WorkOrderFormModelImageIndexed {
 public:
  struct Fields {
    std::optional<std::string> index;
    foundation::Required<WorkOrderFormModelImage> image;

    static constexpr std::string_view className = "WorkOrderFormModelImageIndexed";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("index", &Fields::index), fm::required("image", &Fields::image)};
    }
  };

  explicit WorkOrderFormModelImageIndexed(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& index() const { return _fields.index; }
  // Dereferences the Required image and returns a reference into this object, which stays valid
  // only as long as this object does.
  const WorkOrderFormModelImage& image() const { return *_fields.image; }

  WD_APP_RECORD_OPERATIONS(WorkOrderFormModelImageIndexed)
  WD_APP_RECORD_READER(WorkOrderFormModelImageIndexed)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
