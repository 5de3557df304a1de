/*
 * Declares the document entry of a search result. A six-value document type enum is paired with a
 * name table and a transformer alias so that it converts to and from its wire strings.
 * SearchDocumentModel lists its members in fieldTable, each under a wire name equal to the member
 * name. All eleven fields are optional: date is marked asDate, and postAddress nests
 * SearchDocumentModelPostAddress.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/search_document_model_post_address.h"

namespace wd_api_v1 {

enum class SearchDocumentModelDocumentTypeEnum { incomingInvoice, outgoingInvoice, incomingCredit, outgoingCredit, serviceDocument, other };

constexpr auto enumTable(SearchDocumentModelDocumentTypeEnum) {
  using E = SearchDocumentModelDocumentTypeEnum;
  // The 6 is the table's row count and matches the six enumerators. A new enumerator needs both a
  // row here and a higher count, or it has no wire string.
  return foundation::model::EnumTable<E, 6>{"SearchDocumentModelDocumentTypeEnum", {{
      {E::incomingInvoice, "incomingInvoice"},
      {E::outgoingInvoice, "outgoingInvoice"},
      {E::incomingCredit, "incomingCredit"},
      {E::outgoingCredit, "outgoingCredit"},
      {E::serviceDocument, "serviceDocument"},
      {E::other, "other"},
  }}};
}

using SearchDocumentModelDocumentTypeEnumTypeTransformer = foundation::model::EnumTypeTransformer<SearchDocumentModelDocumentTypeEnum>;

struct SearchDocumentModel {
  std::optional<std::string> key;
  std::optional<foundation::DateTime> date;
  std::optional<SearchDocumentModelDocumentTypeEnum> documentType;
  std::optional<std::string> externalDocumentNumber;
  // totalValue is a plain double, not the foundation::ParsedNumber used for amounts in other
  // models. The currency is kept separately as a free string.
  std::optional<double> totalValue;
  std::optional<std::string> currency;
  std::optional<std::string> status;
  std::optional<std::string> project;
  std::optional<std::string> subject;
  std::optional<std::string> heading;
  // This nested object carries only line1 of the address.
  std::optional<SearchDocumentModelPostAddress> postAddress;

  static constexpr std::string_view className = "SearchDocumentModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("key", &SearchDocumentModel::key),
        fm::optional("date", &SearchDocumentModel::date).asDate(),
        fm::optional("documentType", &SearchDocumentModel::documentType),
        fm::optional("externalDocumentNumber", &SearchDocumentModel::externalDocumentNumber),
        fm::optional("totalValue", &SearchDocumentModel::totalValue),
        fm::optional("currency", &SearchDocumentModel::currency),
        fm::optional("status", &SearchDocumentModel::status),
        fm::optional("project", &SearchDocumentModel::project),
        fm::optional("subject", &SearchDocumentModel::subject),
        fm::optional("heading", &SearchDocumentModel::heading),
        fm::optional("postAddress", &SearchDocumentModel::postAddress)};
  }

  WD_MODEL_OPERATIONS(SearchDocumentModel)
};

}  // namespace wd_api_v1
