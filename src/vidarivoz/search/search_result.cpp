/*
 * Turns a search hit into a result row of one of four kinds, chosen by which part the hit carries,
 * and builds each kind's three display lines. Every line is built the same way: fields are
 * gathered into a vector, addIfNotNull drops absent or empty texts, and getLine joins what remains
 * with " - ". Dates go through DateFormatter, totals through CurrencyFormatter, and fixed labels
 * and status names through translated. Each kind reads its part through part(), which dereferences
 * that part of the stored hit, so a kind must only be built for a hit that holds that part, as
 * fromValue ensures.
 */
#include "vidarivoz/search/search_result.h"

#include <algorithm>

#include <QString>

#include "pelmor_connection/models/address/enums/address_type_enum.h"
#include "pelmor_connection/models/document/enums/document_type_enum_type_converter.h"
#include "pelmor_connection/models/project/enums/project_status_enum.h"
#include "pelmor_connection/models/serviced_object/enums/serviced_object_type_enum.h"
#include "vidarivoz/search/currency_formatter.h"
#include "vidarivoz/search/date_formatter.h"
#include "vidarivoz/translations/translator.h"

namespace vidarivoz {

using pelmor_connection::SearchDatabases;

namespace {

// Gives none for an absent value; otherwise the enumeration text of the value, which
// recordTypeName returns.
template <class E>
std::optional<std::string> enumTextOf(const std::optional<E>& value) {
  if (!value) return std::nullopt;
  return foundation::model::enumText(*value);
}

std::optional<std::string> dateText(const std::optional<foundation::DateTime>& date) {
  return DateFormatter::getDateForDisplay(date);
}

// Each comparison against the optional is false when it is empty, so an absent or unlisted status
// keeps the "Undefined" key. QString upper-cases letters beyond ASCII as well, so a translated
// "Active" shows as "ACTIVE".
std::string projectStatusText(const std::optional<pelmor_connection::ProjectStatus>& status) {
  using pelmor_connection::ProjectStatus;
  std::string key = "Undefined";
  if (status == ProjectStatus::active) key = "Active";
  if (status == ProjectStatus::pending) key = "Pending";
  if (status == ProjectStatus::closed) key = "Closed";
  return QString::fromStdString(translated(key)).toUpper().toStdString();
}

// Templates share the label of their kind: object and objectTemplate read as Service_object,
// contract and contractTemplate as Service_contract, and an absent or other type falls to
// Undefined.
std::string servicedObjectTypeText(const std::optional<pelmor_connection::ServicedObjectsType>& type) {
  using pelmor_connection::ServicedObjectsType;
  if (type == ServicedObjectsType::object || type == ServicedObjectsType::objectTemplate) {
    return translated("Service_object");
  }
  if (type == ServicedObjectsType::contract || type == ServicedObjectsType::contractTemplate) {
    return translated("Service_contract");
  }
  return translated("Undefined");
}

}  // namespace

// The checks run in a fixed order, so a hit carrying more than one part becomes the first kind
// matched; for example, a hit with both a document and a project part becomes a
// DocumentSearchResult.
std::unique_ptr<SearchResult> SearchResult::fromValue(const pelmor_connection::SearchModelValue& value) {
  if (value.address()) return std::make_unique<AddressSearchResult>(value);
  if (value.document()) return std::make_unique<DocumentSearchResult>(value);
  if (value.project()) return std::make_unique<ProjectSearchResult>(value);
  if (value.servicedObject()) return std::make_unique<ServicedObjectSearchResult>(value);
  return nullptr;
}

// A missing key, record type or date prints as "null"; the database is the enumeration text of the
// kind's fixed database.
std::string SearchResult::toString() const {
  const std::optional<foundation::DateTime> when = date();
  return "SearchAllModelValue[key=" + key().value_or("null") +
         ", database=" + foundation::model::enumText(database()) +
         ", recordType=" + recordTypeName().value_or("null") +
         ", date=" + (when ? when->toString() : std::string("null")) + ", line1=" + line1() +
         ", line2=" + line2() + ", line3=" + line3() + ", ]";
}

// Empty fields are skipped before the separator is added, so no doubled or trailing " - " appears;
// {"Address", "", "Main St 1"} gives "Address - Main St 1", and an all-empty vector gives an empty
// string.
std::string SearchResult::getLine(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields) {
    if (field.empty()) continue;
    if (!line.empty()) line += " - ";
    line += field;
  }
  return line;
}

void SearchResult::addIfNotNull(std::vector<std::string>& fields, const std::optional<std::string>& text) {
  if (text && !text->empty()) fields.push_back(*text);
}

// Address

std::optional<std::string> AddressSearchResult::key() const { return part().key(); }
SearchDatabases AddressSearchResult::database() const { return SearchDatabases::address; }
std::optional<std::string> AddressSearchResult::recordType() const {
  return pelmor_connection::AddressTypeConverter::getString(part().addressType());
}
std::optional<std::string> AddressSearchResult::recordTypeName() const { return enumTextOf(part().addressType()); }
std::optional<foundation::DateTime> AddressSearchResult::date() const { return part().date(); }

namespace {
// Only the first post address is used. When the list is absent or empty the result is none, and
// the lines then leave out the address fields.
std::optional<pelmor_connection::SearchModelAddressPostAddress> firstPostAddress(
    const pelmor_connection::SearchModelAddress& address) {
  if (!address.postAddresses() || address.postAddresses()->empty()) return std::nullopt;
  return address.postAddresses()->front();
}
}  // namespace

// The line starts with the translated "Address" label, and the first post address adds its own
// first line after it.
std::string AddressSearchResult::line1() const {
  std::vector<std::string> fields{translated("Address")};
  if (const auto post = firstPostAddress(part())) addIfNotNull(fields, post->line1());
  return getLine(fields);
}

// The order is date, street, then zip code and city; the date comes from the address itself, not
// from a post address.
std::string AddressSearchResult::line2() const {
  std::vector<std::string> fields;
  addIfNotNull(fields, dateText(part().date()));
  if (const auto post = firstPostAddress(part())) {
    addIfNotNull(fields, post->street());
    addIfNotNull(fields, post->zipCodeAndCity());
  }
  return getLine(fields);
}

std::string AddressSearchResult::line3() const {
  std::vector<std::string> fields;
  addIfNotNull(fields, part().key());
  return getLine(fields);
}

// Document

std::optional<std::string> DocumentSearchResult::key() const { return part().key(); }
SearchDatabases DocumentSearchResult::database() const { return SearchDatabases::document; }
std::optional<std::string> DocumentSearchResult::recordType() const {
  if (!part().documentType()) return std::nullopt;
  return pelmor_connection::DocumentTypeConverter::getString(*part().documentType());
}
std::optional<std::string> DocumentSearchResult::recordTypeName() const {
  return enumTextOf(part().documentType());
}
std::optional<foundation::DateTime> DocumentSearchResult::date() const { return part().date(); }

// Incoming invoices and credits get a fixed translated label and are identified by the external
// number. Every other type, an absent one included, shows its own heading. The regard follows in
// both cases.
std::string DocumentSearchResult::line1() const {
  using pelmor_connection::DocumentType;
  std::vector<std::string> fields;
  const auto type = part().documentType();
  if (type == DocumentType::incomingInvoice || type == DocumentType::incomingCredit) {
    fields.push_back(translated("Incoming_invoices"));
    addIfNotNull(fields, part().externalDocumentNumber());
  } else {
    addIfNotNull(fields, part().heading());
  }
  addIfNotNull(fields, part().regard());
  return getLine(fields);
}

// The fields run in the order date, key, total, status. The total appears only when present,
// followed by the currency after a space when that is set and not empty; if the formatter gives
// "1,250.00" and the currency is "EUR", the field is "1,250.00 EUR".
std::string DocumentSearchResult::line2() const {
  std::vector<std::string> fields;
  addIfNotNull(fields, dateText(part().date()));
  addIfNotNull(fields, part().key());
  if (part().totalValue()) {
    std::string total = CurrencyFormatter::format(*part().totalValue());
    if (part().currency() && !part().currency()->empty()) total += " " + *part().currency();
    fields.push_back(std::move(total));
  }
  addIfNotNull(fields, part().status());
  return getLine(fields);
}

// The document's post-address first line, then its project; either one is dropped when empty.
std::string DocumentSearchResult::line3() const {
  std::vector<std::string> fields;
  addIfNotNull(fields, part().postAddressLine1());
  addIfNotNull(fields, part().project());
  return getLine(fields);
}

// Project

std::optional<std::string> ProjectSearchResult::key() const { return part().key(); }
SearchDatabases ProjectSearchResult::database() const { return SearchDatabases::project; }
std::optional<std::string> ProjectSearchResult::recordType() const {
  return pelmor_connection::ProjectStatusConverter::getString(part().status());
}
std::optional<std::string> ProjectSearchResult::recordTypeName() const { return enumTextOf(part().status()); }
// A project's date is its start date, which line2 also shows.
std::optional<foundation::DateTime> ProjectSearchResult::date() const { return part().startDate(); }

std::string ProjectSearchResult::line1() const {
  std::vector<std::string> fields{translated("Project")};
  addIfNotNull(fields, part().regard());
  return getLine(fields);
}

// The status text is always pushed, even for an absent status, so the line holds at least the
// upper-cased Undefined label.
std::string ProjectSearchResult::line2() const {
  std::vector<std::string> fields;
  addIfNotNull(fields, dateText(part().startDate()));
  fields.push_back(projectStatusText(part().status()));
  return getLine(fields);
}

// The address name comes before the key here, unlike the address and document rows, which show the
// key earlier.
std::string ProjectSearchResult::line3() const {
  std::vector<std::string> fields;
  addIfNotNull(fields, part().addressName());
  addIfNotNull(fields, part().key());
  return getLine(fields);
}

// Serviced object

std::optional<std::string> ServicedObjectSearchResult::key() const { return part().key(); }
SearchDatabases ServicedObjectSearchResult::database() const { return SearchDatabases::servicedObject; }
std::optional<std::string> ServicedObjectSearchResult::recordType() const {
  return pelmor_connection::ServiceRecordTypeConverter::getString(part().recordType());
}
std::optional<std::string> ServicedObjectSearchResult::recordTypeName() const {
  return enumTextOf(part().recordType());
}
// The row's date is the object's own next service date, while line2 shows the date of nextEvent;
// the two come from different fields.
std::optional<foundation::DateTime> ServicedObjectSearchResult::date() const { return part().nextServiceDate(); }

// The events are copied out of their indexed wrappers before sorting, so the part itself is not
// reordered. stable_sort keeps the source order for equal dates and among undated events. For
// example, dates [none, t2, t1] with t1 before t2 sort to [t1, t2, none], and the t1 event is
// returned.
std::optional<pelmor_connection::SearchModelServicedObjectEvent> ServicedObjectSearchResult::nextEvent() const {
  std::vector<pelmor_connection::SearchModelServicedObjectEvent> events;
  for (const auto& indexed : part().events()) events.push_back(indexed.event());
  if (events.empty()) return std::nullopt;
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
    const auto& left = a.nextServiceDate();
    const auto& right = b.nextServiceDate();
    // When either date is missing, the result is true only for a dated left against an undated
    // right, which keeps the ordering strict.
    if (!left || !right) return left.has_value() && !right.has_value();
    return left->isBefore(*right);
  });
  return events.front();
}

// The type label is always the first field, so the line keeps it even when the keyword is absent.
std::string ServicedObjectSearchResult::line1() const {
  std::vector<std::string> fields{servicedObjectTypeText(part().recordType())};
  addIfNotNull(fields, part().keyword());
  return getLine(fields);
}

// The event's date and name bracket the object key; without events only the key remains.
std::string ServicedObjectSearchResult::line2() const {
  const auto next = nextEvent();
  std::vector<std::string> fields;
  if (next) addIfNotNull(fields, dateText(next->nextServiceDate()));
  addIfNotNull(fields, part().key());
  if (next) addIfNotNull(fields, next->name());
  return getLine(fields);
}

// Without a service address the line is empty.
std::string ServicedObjectSearchResult::line3() const {
  std::vector<std::string> fields;
  if (const auto& address = part().serviceAddress()) {
    addIfNotNull(fields, address->line1());
    addIfNotNull(fields, address->zipCodeAndCity());
  }
  return getLine(fields);
}

}  // namespace vidarivoz
