/*
 * Holds one form image as a Fields aggregate that is built once and then read through const
 * getters. fieldTable ties each member to its key for the record reader, with encodedImage marked
 * required and the rest optional.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// An image placed on a work-order form page; position and size are fractions of the page.
class WorkOrderFormModelImage {
 public:
  // A plain aggregate, so callers can build it with designated initializers and hand it to the
  // constructor, which moves it in.
  struct Fields {
    foundation::Required<std::string> encodedImage;
    std::optional<double> positionX;
    std::optional<double> positionY;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<int64_t> page;

    static constexpr std::string_view className = "WorkOrderFormModelImage";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      // The keys here follow the members above in order; changing a key string changes what is
      // read, not the member it lands in.
      return std::tuple{fm::required("encodedImage", &Fields::encodedImage),
                        fm::optional("positionX", &Fields::positionX),
                        fm::optional("positionY", &Fields::positionY),
                        fm::optional("width", &Fields::width),
                        fm::optional("height", &Fields::height),
                        fm::optional("page", &Fields::page)};
    }
  };

  explicit WorkOrderFormModelImage(Fields fields) : _fields(std::move(fields)) {}

  // Dereferences the Required wrapper; every other getter returns its optional as stored.
  const std::string& encodedImage() const { return *_fields.encodedImage; }
  const std::optional<double>& positionX() const { return _fields.positionX; }
  const std::optional<double>& positionY() const { return _fields.positionY; }
  const std::optional<double>& width() const { return _fields.width; }
  const std::optional<double>& height() const { return _fields.height; }
  const std::optional<int64_t>& page() const { return _fields.page; }

  WD_APP_RECORD_OPERATIONS(WorkOrderFormModelImage)
  WD_APP_RECORD_READER(WorkOrderFormModelImage)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
