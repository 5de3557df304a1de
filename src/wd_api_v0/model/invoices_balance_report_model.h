/*
 * Reports incoming and outgoing balances for invoices and credits, a difference value, a currency
 * text and a last-update date, with every member optional. Amounts use foundation::ParsedNumber
 * and the date uses foundation::DateTime. In this table, only the date's descriptor is chained
 * with asDate().
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "foundation/parsed_number.h"

namespace wd_api_v0 {

struct InvoicesBalanceReportModel {
  std::optional<foundation::ParsedNumber> incomingInvoiceBalance;
  std::optional<foundation::ParsedNumber> outgoingInvoiceBalance;
  std::optional<foundation::ParsedNumber> incomingCreditBalance;
  std::optional<foundation::ParsedNumber> outgoingCreditBalance;
  // difference is stored as delivered, and this struct does not compute it from the four balances.
  std::optional<foundation::ParsedNumber> difference;
  std::optional<std::string> currency;
  std::optional<foundation::DateTime> lastUpdatedDate;

  static constexpr std::string_view className = "InvoicesBalanceReportModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    // asDate() is applied only to the descriptor that fm::optional returns for the DateTime
    // member. It selects how that member is treated, while the number and string members keep the
    // plain descriptor.
    return std::tuple{
        fm::optional("incomingInvoiceBalance", &InvoicesBalanceReportModel::incomingInvoiceBalance),
        fm::optional("outgoingInvoiceBalance", &InvoicesBalanceReportModel::outgoingInvoiceBalance),
        fm::optional("incomingCreditBalance", &InvoicesBalanceReportModel::incomingCreditBalance),
        fm::optional("outgoingCreditBalance", &InvoicesBalanceReportModel::outgoingCreditBalance),
        fm::optional("difference", &InvoicesBalanceReportModel::difference),
        fm::optional("currency", &InvoicesBalanceReportModel::currency),
        fm::optional("lastUpdatedDate", &InvoicesBalanceReportModel::lastUpdatedDate).asDate()};
  }

  WD_MODEL_OPERATIONS(InvoicesBalanceReportModel)
};

}  // namespace wd_api_v0
