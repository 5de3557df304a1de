/*
 * Fetches Base64 pictures through the service locator's PelmorConnection and turns them into
 * images; loadPicture joins a request with the decoding and turns a failed or empty answer into a
 * null image.
 */
#include "wd_desktop/home_page/pelmor_requests.h"

#include <exception>
#include <vector>

#include <QByteArray>

#include "foundation/service_locator.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "wd_desktop/logging.h"

namespace wd_desktop {

QCoro::Task<std::optional<std::string>> requestEmployeeAvatar(std::string employeeKey) {
  // The connection is looked up on every call, so it has to be registered before the first picture
  // is asked for.
  const auto connection = foundation::ServiceLocator::instance().get<pelmor_connection::PelmorConnection>();
  std::vector<pelmor_connection::EmployeeField> fields;
  fields.push_back(pelmor_connection::EmployeeField::avatar);
  const pelmor_connection::EmployeeModel employee =
      co_await connection->employees.getEmployee(std::move(employeeKey), std::move(fields));
  // Only the avatar field was requested; an employee without one answers no picture.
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

QImage decodeBase64Picture(const std::string& base64) {
  const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(base64));
  // Text that is not Base64 gives a null image.
  if (!decoded) return {};
  QImage image;
  // Bytes in no image format Qt can read also give a null image.
  if (!image.loadFromData(*decoded)) return {};
  return image;
}

QCoro::Task<QImage> loadPicture(PictureRequest request, std::string key) {
  std::optional<std::string> picture;
  try {
    picture = co_await request(std::move(key));
  } catch (const std::exception& error) {
    // A failing request is logged only at debug level and then treated like an answer with no
    // picture.
    qCDebug(lcWdDesktop) << "no picture:" << error.what();
  }
  if (!picture) co_return QImage();
  co_return decodeBase64Picture(*picture);
}

}  // namespace wd_desktop
