/*
 * Reports invoice and credit balances, both incoming and outgoing, together with a difference, a
 * currency string and a last-updated date. Every member is optional. The amounts are doubles read
 * as given; nothing here computes difference from the four balances.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v1 {

struct InvoicesBalanceReportModel {
  std::optional<double> incomingInvoiceBalance;
  std::optional<double> outgoingInvoiceBalance;
  std::optional<double> incomingCreditBalance;
  std::optional<double> outgoingCreditBalance;
  std::optional<double> difference;
  // One currency string covers all five amounts; there is no currency per amount.
  std::optional<std::string> currency;
  // Registered with asDate() in fieldTable, a marker that none of the other members carry.
  std::optional<foundation::DateTime> lastUpdatedDate;

  static constexpr std::string_view className = "InvoicesBalanceReportModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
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

}  // namespace wd_api_v1
