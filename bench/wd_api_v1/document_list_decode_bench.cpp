// Decoding and encoding document pages of 10, 100, 1,000 and 10,000 documents: the model engine against the
// bare JSON library.
//
// Compare BM_DocumentListDecode (parse + fromJson) with BM_RawParse (parse alone), and BM_DocumentListEncode
// (toJson + dump) with BM_RawDump (dump alone); the argument is the number of documents.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/json_value.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/document_list_model.h"

namespace {

constexpr int kDocumentCounts[] = {10, 100, 1'000, 10'000};

// GCC 12 warns falsely on a literal plus a temporary string; append instead.
std::string withNumber(std::string prefix, int value) { return prefix.append(std::to_string(value)); }

std::string paddedNumber(std::string prefix, int value, int width) {
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width)
    prefix.append(static_cast<std::size_t>(width) - digits.size(), '0');
  return prefix.append(digits);
}

// One page of documents with every field of every document, address and fitter filled.
std::string documentListBody(int documentCount) {
  static const char* const kTypes[] = {"incomingInvoice", "outgoingInvoice", "incomingCredit",
                                       "outgoingCredit",  "serviceDocument", "other"};
  static const char* const kStates[] = {"notPrepared", "prepared", "edited", "ready", "rejected", "imported"};
  static const char* const kRealization[] = {"assigned", "read", "finished", "rejected"};
  foundation::Json documents = foundation::Json::array();
  for (int i = 0; i < documentCount; ++i) {
    const std::string n = paddedNumber("", i, 6);
    const std::string day = paddedNumber("2023-", i % 12 + 1, 2) + paddedNumber("-", i % 28 + 1, 2);
    foundation::Json fitters = foundation::Json::array();
    for (int f = 0; f < 2; ++f) {
      fitters.push_back({{"index", std::to_string(f)},
                         {"fitter",
                          {{"employeeKey", paddedNumber("MA", i % 97 + f, 4)},
                           {"leader", f == 0},
                           {"realizationState", kRealization[(i + f) % 4]}}}});
    }
    documents.push_back({
        {"key", "A" + n},
        {"date", day},
        {"documentType", kTypes[i % 6]},
        {"postAddress",
         {{"addressKey", "K" + n},
          {"line1", "Muster GmbH"},
          {"line2", "Einkauf"},
          {"line3", "Frau Berg"},
          {"street", withNumber("Hauptstraße ", i % 200 + 1)},
          {"zipCodeAndCity", "12345 Musterstadt"},
          {"phone", withNumber("+49 30 1234567-", i % 90)},
          {"fax", "+49 30 1234567-99"},
          {"email", "einkauf" + n + "@muster.example"},
          {"mobilePhone", "+49 170 1234567"},
          {"privatePhone", "+49 30 7654321"}}},
        {"deliveryAddress",
         {{"addressKey", "L" + n},
          {"line1", "Muster GmbH"},
          {"line2", "Lager Nord"},
          {"line3", "Tor 3"},
          {"street", withNumber("Industriestraße ", i % 80 + 1)},
          {"zipCodeAndCity", "54321 Lagerstadt"},
          {"phone", withNumber("+49 40 555000-", i % 50)},
          {"email", "lager" + n + "@muster.example"},
          {"mobilePhone", "+49 171 7654321"},
          {"privatePhone", "+49 40 1122334"}}},
        {"project", paddedNumber("P", i % 500, 5)},
        {"status", "offen"},
        {"totalValue", 1234.56 + i},
        {"currency", "EUR"},
        {"folder", withNumber("Rechnungen ", 2020 + i % 4)},
        {"register", "Ausgang"},
        {"editor", "Max Mustermann"},
        {"creatorEmployeeKey", paddedNumber("MA", i % 97, 4)},
        {"subject", "Wartung " + n},
        {"heading", "Rechnung Nr. " + n},
        {"keyword", withNumber("Wartung ", i % 30)},
        {"externalDocumentNumber", "EXT-" + n},
        {"lastChangeDateTime", day + "T12:38:18.123Z"},
        {"note", "Schlüssel beim Hausmeister."},
        {"paymentDate", day},
        {"alreadyPaid", 100.25 + i % 50},
        {"quickPaymentDate", day},
        {"quickPaymentDiscount", 2.5},
        {"usedQuickPaymentValue", 30.86},
        {"servicedObjectKey", "SO" + n},
        {"serviceDate", day},
        {"serviceTime", 30600.0 + i % 3600},
        {"serviceDateTime", day + "T08:30:00+02:00"},
        {"serviceDuration", 1.5},
        {"serviceInfo", "Brenner reinigen."},
        {"serviceAppointmentName", withNumber("Jahreswartung ", 2020 + i % 4)},
        {"fitters", fitters},
        {"workOrderState", kStates[i % 6]},
    });
  }
  const foundation::Json page = {
      {"documents", documents}, {"count", documentCount}, {"totalCount", documentCount * 3}};
  return page.dump();
}

// The page of state.range(0) documents, made once.
const std::string& body(const benchmark::State& state) {
  static std::map<int, std::string> texts;
  const int documents = static_cast<int>(state.range(0));
  auto it = texts.find(documents);
  if (it == texts.end()) it = texts.emplace(documents, documentListBody(documents)).first;
  return it->second;
}

void setBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(body(state).size()));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_RawParse(benchmark::State& state) {
  const std::string& text = body(state);
  for (auto _ : state) {
    auto json = nlohmann::ordered_json::parse(text);
    benchmark::DoNotOptimize(json);
  }
  setBytes(state);
}

void BM_DocumentListDecode(benchmark::State& state) {
  const std::string& text = body(state);
  for (auto _ : state) {
    auto model = wd_api_v1::DocumentListModel::fromJson(nlohmann::ordered_json::parse(text));
    benchmark::DoNotOptimize(model);
  }
  setBytes(state);
}

// The same through the type-name switch, as an answer is decoded.
void BM_DocumentListDeserialize(benchmark::State& state) {
  const std::string& text = body(state);
  for (auto _ : state) {
    auto value = wd_api_v1::deserialize(text, "DocumentListModel");
    benchmark::DoNotOptimize(value);
  }
  setBytes(state);
}

void BM_RawDump(benchmark::State& state) {
  const auto json = nlohmann::ordered_json::parse(body(state));
  for (auto _ : state) {
    auto text = json.dump();
    benchmark::DoNotOptimize(text);
  }
  setBytes(state);
}

void BM_DocumentListEncode(benchmark::State& state) {
  const auto model = wd_api_v1::DocumentListModel::fromJson(nlohmann::ordered_json::parse(body(state)));
  for (auto _ : state) {
    auto text = model->toJson().dump();
    benchmark::DoNotOptimize(text);
  }
  setBytes(state);
}

void documentCounts(benchmark::internal::Benchmark* benchmark) {
  for (const int documents : kDocumentCounts) benchmark->Arg(documents);
  benchmark->ArgName("documents")->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_RawParse)->Apply(documentCounts);
BENCHMARK(BM_DocumentListDecode)->Apply(documentCounts);
BENCHMARK(BM_DocumentListDeserialize)->Apply(documentCounts);
BENCHMARK(BM_RawDump)->Apply(documentCounts);
BENCHMARK(BM_DocumentListEncode)->Apply(documentCounts);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
