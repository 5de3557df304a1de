#pragma once

#include <string>
#include <vector>

#include <QCoroTask>

#include "pelmor_connection/models/address/enums/address_sort_enum.h"
#include "pelmor_connection/models/address/model/address_counted_list_model.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_handler.h"

namespace pelmor_connection {

class ApiAddressesHandler : public ApiHandler {
 public:
  // At most 5 addresses; v0 sends only the first sort text, and fails before any request without one.
  QCoro::Task<AddressCountedListModel> getAddresses(std::string company, std::vector<AddressSort> sort) const;
};

}  // namespace pelmor_connection
