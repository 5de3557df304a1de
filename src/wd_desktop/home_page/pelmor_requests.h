#pragma once
// The two requests of the home page's pictures, through the PelmorConnection of the service locator.

#include <functional>
#include <optional>
#include <string>

#include <QCoroTask>

namespace wd_desktop {

// A Base64 picture text, or none; throws when the request fails.
using PictureRequest = std::function<QCoro::Task<std::optional<std::string>>(std::string key)>;

// The avatar of the employee (employees.getEmployee with the avatar field).
QCoro::Task<std::optional<std::string>> requestEmployeeAvatar(std::string employeeKey);
// The logo of the company (companies.getCompany with the name and logo fields).
QCoro::Task<std::optional<std::string>> requestCompanyLogo(std::string company);

}  // namespace wd_desktop
