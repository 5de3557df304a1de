#pragma once
// A search hit read as a result row: one kind per part of the hit (address, document, project, serviced
// object), each giving the key, database, record type, date and the row's three lines.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "pelmor_connection/models/search/enums/search_databases_enum.h"
#include "pelmor_connection/models/search/submodels/search_model_value.h"

namespace vidarivoz {

class SearchResult {
 public:
  explicit SearchResult(pelmor_connection::SearchModelValue value) : _value(std::move(value)) {}
  virtual ~SearchResult() = default;

  // The kind for the first part the hit holds (address, document, project, serviced object); none for a
  // hit without parts.
  static std::unique_ptr<SearchResult> fromValue(const pelmor_connection::SearchModelValue& value);

  const pelmor_connection::SearchModelValue& value() const { return _value; }

  virtual std::optional<std::string> key() const = 0;
  virtual pelmor_connection::SearchDatabases database() const = 0;
  // The converter text of the part's type ("outgoingInvoice", "customer", "closed", "contract").
  virtual std::optional<std::string> recordType() const = 0;
  // The type's enumeration text ("DocumentType.outgoingInvoice").
  virtual std::optional<std::string> recordTypeName() const = 0;
  virtual std::optional<foundation::DateTime> date() const = 0;
  virtual std::string line1() const = 0;
  virtual std::string line2() const = 0;
  virtual std::string line3() const = 0;

  // "SearchAllModelValue[key=..., database=SearchDatabases...., recordType=....Type...., ...]"
  std::string toString() const;

  // The fields joined with " - ".
  static std::string getLine(const std::vector<std::string>& fields);
  // Adds the text when it is present and not empty.
  static void addIfNotNull(std::vector<std::string>& fields, const std::optional<std::string>& text);

 private:
  pelmor_connection::SearchModelValue _value;
};

class AddressSearchResult : public SearchResult {
 public:
  using SearchResult::SearchResult;
  std::optional<std::string> key() const override;
  pelmor_connection::SearchDatabases database() const override;
  std::optional<std::string> recordType() const override;
  std::optional<std::string> recordTypeName() const override;
  std::optional<foundation::DateTime> date() const override;
  std::string line1() const override;
  std::string line2() const override;
  std::string line3() const override;

 private:
  const pelmor_connection::SearchModelAddress& part() const { return *value().address(); }
};

class DocumentSearchResult : public SearchResult {
 public:
  using SearchResult::SearchResult;
  std::optional<std::string> key() const override;
  pelmor_connection::SearchDatabases database() const override;
  std::optional<std::string> recordType() const override;
  std::optional<std::string> recordTypeName() const override;
  std::optional<foundation::DateTime> date() const override;
  std::string line1() const override;
  std::string line2() const override;
  std::string line3() const override;

 private:
  const pelmor_connection::SearchModelDocument& part() const { return *value().document(); }
};

class ProjectSearchResult : public SearchResult {
 public:
  using SearchResult::SearchResult;
  std::optional<std::string> key() const override;
  pelmor_connection::SearchDatabases database() const override;
  std::optional<std::string> recordType() const override;
  std::optional<std::string> recordTypeName() const override;
  std::optional<foundation::DateTime> date() const override;
  std::string line1() const override;
  std::string line2() const override;
  std::string line3() const override;

 private:
  const pelmor_connection::SearchModelProject& part() const { return *value().project(); }
};

class ServicedObjectSearchResult : public SearchResult {
 public:
  using SearchResult::SearchResult;
  std::optional<std::string> key() const override;
  pelmor_connection::SearchDatabases database() const override;
  std::optional<std::string> recordType() const override;
  std::optional<std::string> recordTypeName() const override;
  std::optional<foundation::DateTime> date() const override;
  std::string line1() const override;
  std::string line2() const override;
  std::string line3() const override;

  // The event with the earliest date; events without a date come after all dated ones. None without events.
  std::optional<pelmor_connection::SearchModelServicedObjectEvent> nextEvent() const;

 private:
  const pelmor_connection::SearchModelServicedObject& part() const { return *value().servicedObject(); }
};

}  // namespace vidarivoz
