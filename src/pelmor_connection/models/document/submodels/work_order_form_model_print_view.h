/*
 * Describes a printable page as a record: ten optional measures of margins, unprintable areas and
 * size, plus an optional list of sections that in turn hold rows and fields. The values come in
 * whole through Fields and leave through const getters, and nothing here computes one measure from
 * the others.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/document/submodels/work_order_form_model_print_view_section.h"

namespace pelmor_connection {

// The printable page of a work-order form; measures in the layout's own units.
class WorkOrderFormModelPrintView {
 public:
  struct Fields {
    // Each horizontal measure has a vertical counterpart further down: left, right and width come
    // first, then top, bottom and height.
    std::optional<int64_t> viewLeftMargin;
    std::optional<int64_t> viewUnprintableLeftArea;
    std::optional<int64_t> viewRightMargin;
    std::optional<int64_t> viewUnprintableRightArea;
    std::optional<int64_t> viewWidth;
    std::optional<int64_t> viewTopMargin;
    std::optional<int64_t> viewUnprintableTopArea;
    std::optional<int64_t> viewBottomMargin;
    std::optional<int64_t> viewUnprintableBottomArea;
    std::optional<int64_t> viewHeight;
    // Root of the nested layout: the section, row and field records each declare their own
    // fieldTable and reader, so one print view holds the whole tree.
    std::optional<std::vector<WorkOrderFormModelPrintViewSection>> sections;

    static constexpr std::string_view className = "WorkOrderFormModelPrintView";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      // All eleven entries use fm::optional, unlike the image's encodedImage, so no key in this
      // table is marked required.
      return std::tuple{fm::optional("viewLeftMargin", &Fields::viewLeftMargin),
                        fm::optional("viewUnprintableLeftArea", &Fields::viewUnprintableLeftArea),
                        fm::optional("viewRightMargin", &Fields::viewRightMargin),
                        fm::optional("viewUnprintableRightArea", &Fields::viewUnprintableRightArea),
                        fm::optional("viewWidth", &Fields::viewWidth),
                        fm::optional("viewTopMargin", &Fields::viewTopMargin),
                        fm::optional("viewUnprintableTopArea", &Fields::viewUnprintableTopArea),
                        fm::optional("viewBottomMargin", &Fields::viewBottomMargin),
                        fm::optional("viewUnprintableBottomArea", &Fields::viewUnprintableBottomArea),
                        fm::optional("viewHeight", &Fields::viewHeight),
                        fm::optional("sections", &Fields::sections)};
    }
  };

  // Takes Fields by value and moves it, so passing a temporary aggregate does not copy the
  // sections tree.
  explicit WorkOrderFormModelPrintView(Fields fields) : _fields(std::move(fields)) {}

  // Getters return references into _fields, which stay valid only while this print view lives.
  const std::optional<int64_t>& viewLeftMargin() const { return _fields.viewLeftMargin; }
  const std::optional<int64_t>& viewUnprintableLeftArea() const { return _fields.viewUnprintableLeftArea; }
  const std::optional<int64_t>& viewRightMargin() const { return _fields.viewRightMargin; }
  const std::optional<int64_t>& viewUnprintableRightArea() const { return _fields.viewUnprintableRightArea; }
  const std::optional<int64_t>& viewWidth() const { return _fields.viewWidth; }
  const std::optional<int64_t>& viewTopMargin() const { return _fields.viewTopMargin; }
  const std::optional<int64_t>& viewUnprintableTopArea() const { return _fields.viewUnprintableTopArea; }
  const std::optional<int64_t>& viewBottomMargin() const { return _fields.viewBottomMargin; }
  const std::optional<int64_t>& viewUnprintableBottomArea() const {
    return _fields.viewUnprintableBottomArea;
  }
  const std::optional<int64_t>& viewHeight() const { return _fields.viewHeight; }
  // Returns the optional list itself, so callers can still tell nothing apart from an empty list.
  const std::optional<std::vector<WorkOrderFormModelPrintViewSection>>& sections() const {
    return _fields.sections;
  }

  WD_APP_RECORD_OPERATIONS(WorkOrderFormModelPrintView)
  WD_APP_RECORD_READER(WorkOrderFormModelPrintView)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
