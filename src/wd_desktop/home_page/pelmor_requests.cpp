#include "wd_desktop/home_page/pelmor_requests.h"

#include <vector>

#include "foundation/service_locator.h"
#include "pelmor_connection/interface/pelmor_connection.h"

namespace wd_desktop {

QCoro::Task<std::optional<std::string>> requestEmployeeAvatar(std::string employeeKey) {
  const auto connection = foundation::ServiceLocator::instance().get<pelmor_connection::PelmorConnection>();
  std::vector<pelmor_connection::EmployeeField> fields;
  fields.push_back(pelmor_connection::EmployeeField::avatar);
  const pelmor_connection::EmployeeModel employee =
      co_await connection->employees.getEmployee(std::move(employeeKey), std::move(fields));
  co_return employee.avatar();
}

QCoro::Task<std::optional<std::string>> requestCompanyLogo(std::string company) {
  const auto connection = foundation::ServiceLocator::instance().get<pelmor_connection::PelmorConnection>();
  // Built before the wait: GCC 12 cannot keep a braced list alive across co_await.
  std::vector<pelmor_connection::CompanyField> fields;
  fields.push_back(pelmor_connection::CompanyField::companyName);
  fields.push_back(pelmor_connection::CompanyField::companyLogo);
  const pelmor_connection::CompanyModel model =
      co_await connection->companies.getCompany(std::move(company), std::move(fields));
  co_return model.logo();
}

}  // namespace wd_desktop
