#pragma once

#include <QCoroTask>
#include <string>
#include <utility>
#include <vector>

#include "pelmor_connection/data_accessor/data_accessor.h"
#include "pelmor_connection/models/address/enums/address_field_enum.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_addresses_handler.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

class AddressesDataAccessor : public DataAccessor<LocalDatabaseNotUsedHandler, ApiAddressesHandler> {
 public:
  // Builds the rights reader of AddressField (and drops it): fails when the definitions do not fit the
  // fields.
  static void checkRights();
  QCoro::Task<AddressCountedListModel> getAddresses(std::string company,
                                                    std::vector<AddressSort> sort) const {
    return apiHandler.getAddresses(std::move(company), std::move(sort));
  }
};

}  // namespace pelmor_connection
