#pragma once
// The pictures of the home page: the two requests through the PelmorConnection of the service locator
// and their decoding.

#include <functional>
#include <optional>
#include <string>

#include <QCoroTask>
#include <QImage>

namespace wd_desktop {

// A Base64 picture text, or none; throws when the request fails.
using PictureRequest = std::function<QCoro::Task<std::optional<std::string>>(std::string key)>;

// The avatar of the employee (employees.getEmployee with the avatar field).
QCoro::Task<std::optional<std::string>> requestEmployeeAvatar(std::string employeeKey);
// The logo of the company (companies.getCompany with the name and logo fields).
QCoro::Task<std::optional<std::string>> requestCompanyLogo(std::string company);

// The picture of a Base64 text; null when the text is no picture.
QImage decodeBase64Picture(const std::string& base64);

// Asks for the key's picture and decodes it; a null picture when the request fails (not reported) or
// answers none.
QCoro::Task<QImage> loadPicture(PictureRequest request, std::string key);

}  // namespace wd_desktop
