/*
 * Models one business document as an immutable value. A Fields struct holds thirty-four members,
 * two of them Required and the rest std::optional; fieldTable maps each member to its key, and
 * read-only accessors expose them. The only way to get an altered document is copyWith, which
 * takes a Changes set and returns a new DocumentModel. documentNumber, documentType and
 * addressName have no entry in Changes, so they always carry over. Nested values reuse the post
 * and delivery address submodels and the indexed service-employee list, and the work-order state
 * uses the WorkOrderState enum.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/document/enums/document_type_enum_type_converter.h"
#include "pelmor_connection/models/document/enums/work_order_state_enum_type_converter.h"
#include "pelmor_connection/models/document/submodels/document_model_delivery_address.h"
#include "pelmor_connection/models/document/submodels/document_model_post_address.h"
#include "pelmor_connection/models/document/submodels/document_model_service_employee_indexed.h"

namespace pelmor_connection {

// One business document of the host suite.
class DocumentModel {
 public:
  // A plain aggregate that the constructor takes whole. fieldTable lists the members in this same
  // order, and keeping the two lists in step is what ties each member to its key.
  struct Fields {
    // copyWith has no way to change it, since Changes lacks a documentNumber member.
    foundation::Required<std::string> documentNumber;
    std::optional<foundation::DateTime> date;
    // Required like documentNumber and likewise absent from Changes, so a copy keeps the document
    // type it was built with.
    foundation::Required<DocumentType> documentType;
    // The only optional member that Changes leaves out, so addressName also passes through
    // copyWith untouched.
    std::optional<std::string> addressName;
    std::optional<DocumentModelPostAddress> postAddress;
    std::optional<DocumentModelDeliveryAddress> deliveryAddress;
    std::optional<std::string> project;
    std::optional<std::string> status;
    std::optional<double> totalValue;
    std::optional<std::string> currency;
    std::optional<std::string> folder;
    // Named register_ because register is a C++ keyword; fieldTable still maps it to the key
    // "register".
    std::optional<std::string> register_;
    std::optional<std::string> editor;
    std::optional<std::string> creatorEmployeeKey;
    std::optional<std::string> regard;
    std::optional<std::string> heading;
    std::optional<std::string> keyword;
    std::optional<std::string> externalDocumentNumber;
    std::optional<foundation::DateTime> lastChangeDateTime;
    std::optional<std::string> note;
    std::optional<foundation::DateTime> paymentDate;
    std::optional<double> alreadyPaid;
    std::optional<foundation::DateTime> quickPaymentDate;
    std::optional<double> quickPaymentDiscount;
    std::optional<double> usedQuickPaymentValue;
    std::optional<std::string> serviceObject;
    std::optional<foundation::DateTime> serviceDate;
    std::optional<double> serviceTime;
    std::optional<foundation::DateTime> serviceDateTime;
    std::optional<double> serviceDuration;
    std::optional<std::string> serviceInfo;
    std::optional<std::string> serviceAppointmentName;
    // Holds one of the six states declared with WorkOrderState in the included converter header.
    std::optional<WorkOrderState> workOrderState;
    // Each entry pairs an optional index text with a required DocumentModelServiceEmployee.
    // Nothing here means no list was given, which is a different result from an engaged empty
    // vector.
    std::optional<std::vector<DocumentModelServiceEmployeeIndexed>> serviceEmployees;

    static constexpr std::string_view className = "DocumentModel";
    // Returns one fm::required or fm::optional entry per member, key first, so it also serves as
    // the list of key names. The two required entries match the two Required members.
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("documentNumber", &Fields::documentNumber),
                        fm::optional("date", &Fields::date),
                        fm::required("documentType", &Fields::documentType),
                        fm::optional("addressName", &Fields::addressName),
                        fm::optional("postAddress", &Fields::postAddress),
                        fm::optional("deliveryAddress", &Fields::deliveryAddress),
                        fm::optional("project", &Fields::project),
                        fm::optional("status", &Fields::status),
                        fm::optional("totalValue", &Fields::totalValue),
                        fm::optional("currency", &Fields::currency),
                        fm::optional("folder", &Fields::folder),
                        fm::optional("register", &Fields::register_),
                        fm::optional("editor", &Fields::editor),
                        fm::optional("creatorEmployeeKey", &Fields::creatorEmployeeKey),
                        fm::optional("regard", &Fields::regard),
                        fm::optional("heading", &Fields::heading),
                        fm::optional("keyword", &Fields::keyword),
                        fm::optional("externalDocumentNumber", &Fields::externalDocumentNumber),
                        fm::optional("lastChangeDateTime", &Fields::lastChangeDateTime),
                        fm::optional("note", &Fields::note),
                        fm::optional("paymentDate", &Fields::paymentDate),
                        fm::optional("alreadyPaid", &Fields::alreadyPaid),
                        fm::optional("quickPaymentDate", &Fields::quickPaymentDate),
                        fm::optional("quickPaymentDiscount", &Fields::quickPaymentDiscount),
                        fm::optional("usedQuickPaymentValue", &Fields::usedQuickPaymentValue),
                        fm::optional("serviceObject", &Fields::serviceObject),
                        fm::optional("serviceDate", &Fields::serviceDate),
                        fm::optional("serviceTime", &Fields::serviceTime),
                        fm::optional("serviceDateTime", &Fields::serviceDateTime),
                        fm::optional("serviceDuration", &Fields::serviceDuration),
                        fm::optional("serviceInfo", &Fields::serviceInfo),
                        fm::optional("serviceAppointmentName", &Fields::serviceAppointmentName),
                        fm::optional("workOrderState", &Fields::workOrderState),
                        fm::optional("serviceEmployees", &Fields::serviceEmployees)};
    }
  };

  // Lists every member that copyWith may replace, one foundation::Given per member. Each wraps the
  // same optional type as the Fields member it targets, which is the member its applyTo receives
  // in copyWith.
  struct Changes {
    foundation::Given<std::optional<foundation::DateTime>> date;
    foundation::Given<std::optional<DocumentModelPostAddress>> postAddress;
    foundation::Given<std::optional<DocumentModelDeliveryAddress>> deliveryAddress;
    foundation::Given<std::optional<std::string>> project;
    foundation::Given<std::optional<std::string>> status;
    foundation::Given<std::optional<double>> totalValue;
    foundation::Given<std::optional<std::string>> currency;
    foundation::Given<std::optional<std::string>> folder;
    // Keeps the register_ spelling of the Fields member it is applied to.
    foundation::Given<std::optional<std::string>> register_;
    foundation::Given<std::optional<std::string>> editor;
    foundation::Given<std::optional<std::string>> creatorEmployeeKey;
    foundation::Given<std::optional<std::string>> regard;
    foundation::Given<std::optional<std::string>> heading;
    foundation::Given<std::optional<std::string>> keyword;
    foundation::Given<std::optional<std::string>> externalDocumentNumber;
    foundation::Given<std::optional<foundation::DateTime>> lastChangeDateTime;
    foundation::Given<std::optional<std::string>> note;
    foundation::Given<std::optional<foundation::DateTime>> paymentDate;
    foundation::Given<std::optional<double>> alreadyPaid;
    foundation::Given<std::optional<foundation::DateTime>> quickPaymentDate;
    foundation::Given<std::optional<double>> quickPaymentDiscount;
    foundation::Given<std::optional<double>> usedQuickPaymentValue;
    foundation::Given<std::optional<std::string>> serviceObject;
    foundation::Given<std::optional<foundation::DateTime>> serviceDate;
    foundation::Given<std::optional<double>> serviceTime;
    foundation::Given<std::optional<foundation::DateTime>> serviceDateTime;
    foundation::Given<std::optional<double>> serviceDuration;
    foundation::Given<std::optional<std::string>> serviceInfo;
    foundation::Given<std::optional<std::string>> serviceAppointmentName;
    foundation::Given<std::optional<WorkOrderState>> workOrderState;
    // Replaces the whole list at once; copyWith offers no change to a single entry.
    foundation::Given<std::optional<std::vector<DocumentModelServiceEmployeeIndexed>>> serviceEmployees;
  };

  // Takes Fields by value and moves it into _fields. No member is checked here, so whatever a
  // caller sets is what the accessors return.
  explicit DocumentModel(Fields fields) : _fields(std::move(fields)) {}

  // Returns through operator* on the Required wrapper, giving a plain reference instead of an
  // optional, as documentType does below.
  const std::string& documentNumber() const { return *_fields.documentNumber; }
  const std::optional<foundation::DateTime>& date() const { return _fields.date; }
  const DocumentType& documentType() const { return *_fields.documentType; }
  // Optional members are returned as the optional itself, so callers test for presence before
  // reading the value.
  const std::optional<std::string>& addressName() const { return _fields.addressName; }
  const std::optional<DocumentModelPostAddress>& postAddress() const { return _fields.postAddress; }
  const std::optional<DocumentModelDeliveryAddress>& deliveryAddress() const {
    return _fields.deliveryAddress;
  }
  const std::optional<std::string>& project() const { return _fields.project; }
  const std::optional<std::string>& status() const { return _fields.status; }
  const std::optional<double>& totalValue() const { return _fields.totalValue; }
  const std::optional<std::string>& currency() const { return _fields.currency; }
  const std::optional<std::string>& folder() const { return _fields.folder; }
  const std::optional<std::string>& register_() const { return _fields.register_; }
  const std::optional<std::string>& editor() const { return _fields.editor; }
  const std::optional<std::string>& creatorEmployeeKey() const { return _fields.creatorEmployeeKey; }
  const std::optional<std::string>& regard() const { return _fields.regard; }
  const std::optional<std::string>& heading() const { return _fields.heading; }
  const std::optional<std::string>& keyword() const { return _fields.keyword; }
  const std::optional<std::string>& externalDocumentNumber() const { return _fields.externalDocumentNumber; }
  const std::optional<foundation::DateTime>& lastChangeDateTime() const { return _fields.lastChangeDateTime; }
  const std::optional<std::string>& note() const { return _fields.note; }
  const std::optional<foundation::DateTime>& paymentDate() const { return _fields.paymentDate; }
  const std::optional<double>& alreadyPaid() const { return _fields.alreadyPaid; }
  const std::optional<foundation::DateTime>& quickPaymentDate() const { return _fields.quickPaymentDate; }
  const std::optional<double>& quickPaymentDiscount() const { return _fields.quickPaymentDiscount; }
  const std::optional<double>& usedQuickPaymentValue() const { return _fields.usedQuickPaymentValue; }
  const std::optional<std::string>& serviceObject() const { return _fields.serviceObject; }
  const std::optional<foundation::DateTime>& serviceDate() const { return _fields.serviceDate; }
  const std::optional<double>& serviceTime() const { return _fields.serviceTime; }
  const std::optional<foundation::DateTime>& serviceDateTime() const { return _fields.serviceDateTime; }
  const std::optional<double>& serviceDuration() const { return _fields.serviceDuration; }
  const std::optional<std::string>& serviceInfo() const { return _fields.serviceInfo; }
  const std::optional<std::string>& serviceAppointmentName() const { return _fields.serviceAppointmentName; }
  const std::optional<WorkOrderState>& workOrderState() const { return _fields.workOrderState; }
  // Returns the whole optional vector, so an engaged but empty vector and nothing stay
  // distinguishable.
  const std::optional<std::vector<DocumentModelServiceEmployeeIndexed>>& serviceEmployees() const {
    return _fields.serviceEmployees;
  }

  // Returns a new model and leaves this one as it is, since the method is const and works on a
  // copy of _fields.
  DocumentModel copyWith(Changes changes) const;

  // Its definitions come from WD_APP_RECORD_DEFINE in document_model.cpp. Unlike the submodels,
  // DocumentModel has no WD_APP_RECORD_READER line.
  WD_APP_RECORD_OPERATIONS(DocumentModel)

 private:
  // Set by the constructor; the accessors and copyWith only read it.
  Fields _fields;
};

}  // namespace pelmor_connection
