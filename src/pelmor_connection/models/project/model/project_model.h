/*
 * An immutable app-side project record: every value lives in a Fields aggregate that the
 * constructor moves in, and each accessor returns a const reference into it. The v0 and v1
 * converters build Fields with designated initializers, which must follow the member order
 * declared here. fieldTable pairs each member with its text name and marks it optional or
 * required. postAddress and additionalAddresses are the only required ones, and their accessors
 * dereference the held value instead of handing back an optional.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/commons/additional_address/additional_address_model_indexed.h"
#include "pelmor_connection/models/project/enums/project_status_enum.h"
#include "pelmor_connection/models/project/submodels/project_model_delivery_address.h"
#include "pelmor_connection/models/project/submodels/project_model_post_address.h"

namespace pelmor_connection {

// A project of the host suite: a piece of work for a customer with its cost evaluation.
class ProjectModel {
 public:
  // Plain aggregate, so converters can name members in designated initializers; any optional
  // member they leave out stays std::nullopt.
  struct Fields {
    std::optional<std::string> key;
    // Empty when the v0 record type or the v1 project type gives no known status.
    std::optional<ProjectStatus> status;
    std::optional<foundation::DateTime> startDate;
    std::optional<std::string> description;
    std::optional<std::string> keyword;
    // From v0 regard or v1 subject.
    std::optional<std::string> regard;
    std::optional<std::string> mainProject;
    // Always given by both converters; v0 builds it from the flat customer members of its project.
    foundation::Required<ProjectModelPostAddress> postAddress;
    // v0 leaves this empty; v1 always sets it, with every member empty when the server sent no
    // delivery address.
    std::optional<ProjectModelDeliveryAddress> deliveryAddress;
    std::optional<std::string> currency;
    std::optional<std::string> note;
    // From v0 lastChangeDate or the same-named v1 member.
    std::optional<foundation::DateTime> lastChangeDateTime;
    // The six Offered values are the estimate; v0 turns its numbers into reals with
    // realFromV0Number, while v1 copies them directly.
    std::optional<double> totalTimeOffered;
    std::optional<double> laborCostOffered;
    std::optional<double> purchasingMaterialsCostOffered;
    std::optional<double> equipmentCostOffered;
    std::optional<double> externalServicesCostOffered;
    std::optional<double> totalCostOffered;
    // The six OfRealization values are the delivered ones; v0 fills them from its Delivered
    // members.
    std::optional<double> totalTimeOfRealization;
    std::optional<double> laborCostOfRealization;
    std::optional<double> purchasingMaterialsCostOfRealization;
    std::optional<double> equipmentCostOfRealization;
    std::optional<double> externalServicesCostOfRealization;
    std::optional<double> totalCostOfRealization;
    // From v0 updateDate or the same-named v1 member.
    std::optional<foundation::DateTime> evaluationLastUpdateDate;
    // May be an empty vector; entries built from v0 carry no index.
    foundation::Required<std::vector<AdditionalAddressModelIndexed>> additionalAddresses;

    // Record name given alongside the field table.
    static constexpr std::string_view className = "ProjectModel";
    // constexpr, so the table of names and member pointers is built at compile time; its entries
    // keep the member order above, and each text name matches its member name.
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{
          fm::optional("key", &Fields::key),
          fm::optional("status", &Fields::status),
          fm::optional("startDate", &Fields::startDate),
          fm::optional("description", &Fields::description),
          fm::optional("keyword", &Fields::keyword),
          fm::optional("regard", &Fields::regard),
          fm::optional("mainProject", &Fields::mainProject),
          fm::required("postAddress", &Fields::postAddress),
          fm::optional("deliveryAddress", &Fields::deliveryAddress),
          fm::optional("currency", &Fields::currency),
          fm::optional("note", &Fields::note),
          fm::optional("lastChangeDateTime", &Fields::lastChangeDateTime),
          fm::optional("totalTimeOffered", &Fields::totalTimeOffered),
          fm::optional("laborCostOffered", &Fields::laborCostOffered),
          fm::optional("purchasingMaterialsCostOffered", &Fields::purchasingMaterialsCostOffered),
          fm::optional("equipmentCostOffered", &Fields::equipmentCostOffered),
          fm::optional("externalServicesCostOffered", &Fields::externalServicesCostOffered),
          fm::optional("totalCostOffered", &Fields::totalCostOffered),
          fm::optional("totalTimeOfRealization", &Fields::totalTimeOfRealization),
          fm::optional("laborCostOfRealization", &Fields::laborCostOfRealization),
          fm::optional("purchasingMaterialsCostOfRealization", &Fields::purchasingMaterialsCostOfRealization),
          fm::optional("equipmentCostOfRealization", &Fields::equipmentCostOfRealization),
          fm::optional("externalServicesCostOfRealization", &Fields::externalServicesCostOfRealization),
          fm::optional("totalCostOfRealization", &Fields::totalCostOfRealization),
          fm::optional("evaluationLastUpdateDate", &Fields::evaluationLastUpdateDate),
          fm::required("additionalAddresses", &Fields::additionalAddresses)};
    }
  };

  // Takes Fields by value and moves it in, so a converter's temporary is not copied.
  explicit ProjectModel(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& key() const { return _fields.key; }
  const std::optional<ProjectStatus>& status() const { return _fields.status; }
  const std::optional<foundation::DateTime>& startDate() const { return _fields.startDate; }
  const std::optional<std::string>& description() const { return _fields.description; }
  const std::optional<std::string>& keyword() const { return _fields.keyword; }
  const std::optional<std::string>& regard() const { return _fields.regard; }
  const std::optional<std::string>& mainProject() const { return _fields.mainProject; }
  // Dereferences the Required wrapper and returns the address itself; both converters always fill
  // it.
  const ProjectModelPostAddress& postAddress() const { return *_fields.postAddress; }
  const std::optional<ProjectModelDeliveryAddress>& deliveryAddress() const {
    return _fields.deliveryAddress;
  }
  const std::optional<std::string>& currency() const { return _fields.currency; }
  const std::optional<std::string>& note() const { return _fields.note; }
  const std::optional<foundation::DateTime>& lastChangeDateTime() const { return _fields.lastChangeDateTime; }
  const std::optional<double>& totalTimeOffered() const { return _fields.totalTimeOffered; }
  const std::optional<double>& laborCostOffered() const { return _fields.laborCostOffered; }
  const std::optional<double>& purchasingMaterialsCostOffered() const {
    return _fields.purchasingMaterialsCostOffered;
  }
  const std::optional<double>& equipmentCostOffered() const { return _fields.equipmentCostOffered; }
  const std::optional<double>& externalServicesCostOffered() const {
    return _fields.externalServicesCostOffered;
  }
  const std::optional<double>& totalCostOffered() const { return _fields.totalCostOffered; }
  const std::optional<double>& totalTimeOfRealization() const { return _fields.totalTimeOfRealization; }
  const std::optional<double>& laborCostOfRealization() const { return _fields.laborCostOfRealization; }
  const std::optional<double>& purchasingMaterialsCostOfRealization() const {
    return _fields.purchasingMaterialsCostOfRealization;
  }
  const std::optional<double>& equipmentCostOfRealization() const {
    return _fields.equipmentCostOfRealization;
  }
  const std::optional<double>& externalServicesCostOfRealization() const {
    return _fields.externalServicesCostOfRealization;
  }
  const std::optional<double>& totalCostOfRealization() const { return _fields.totalCostOfRealization; }
  const std::optional<foundation::DateTime>& evaluationLastUpdateDate() const {
    return _fields.evaluationLastUpdateDate;
  }
  // Dereferences the Required wrapper; an empty list comes back as an empty vector, not as a
  // missing value.
  const std::vector<AdditionalAddressModelIndexed>& additionalAddresses() const {
    return *_fields.additionalAddresses;
  }

  // Record operations declared by the shared macro and defined in project_model.cpp.
  WD_APP_RECORD_OPERATIONS(ProjectModel)

 private:
  // Sole state; no accessor changes it after construction.
  Fields _fields;
};

}  // namespace pelmor_connection
