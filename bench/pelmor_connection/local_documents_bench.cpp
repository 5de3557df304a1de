// The offline document query over 100,000 documents: LocalDatabaseDocumentsHandler::getDocuments against the
// same SELECT and COUNT run by the sqlite3 command-line shell on the same file (its own ".timer" figures, so
// the shell's start-up is not counted). Prints the ratio at the end; the goal is at most 2.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "foundation/run_sync.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database_accessor.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_documents_handler.h"

namespace {

using namespace pelmor_connection;

constexpr int kDocuments = 100'000;
const std::string kCompany = "Bench";

std::string gFile;
double gHandlerSeconds = 0;
double gShellSeconds = 0;

std::string numbered(std::string prefix, int value) { return prefix.append(std::to_string(value)); }

void fillDocuments(SQLite::Database& db) {
  SQLite::Transaction transaction(db);
  SQLite::Statement insert(db,
                           "INSERT INTO db_documents (document_number, date, document_type, address_name, "
                           "post_address, project, status, total_value, currency, regard, heading, keyword, note, "
                           "last_change_date_time, service_employees) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
  static const char* types[] = {"E", "A", "F", "B", "K", "S"};
  for (int i = 0; i < kDocuments; ++i) {
    insert.bind(1, numbered("D", 1'000'000 + i));
    insert.bind(2, int64_t{1'600'000'000} + i * 60);
    insert.bind(3, types[i % 6]);
    insert.bind(4, numbered("K", i % 997));
    insert.bind(5, numbered("{\"line1\":\"Firma ", i % 997) + "\",\"street\":\"Weg 1\",\"zipCodeAndCity\":\"12345 Ort\"}");
    insert.bind(6, numbered("P", i % 131));
    insert.bind(7, "open");
    insert.bind(8, 100.0 + i);
    insert.bind(9, "EUR");
    insert.bind(10, numbered("Betreff ", i));
    insert.bind(11, "Kopf");
    insert.bind(12, "kw");
    insert.bind(13, "Eine Notiz zum Dokument");
    // Scattered change times, some missing.
    if (i % 10 == 0) {
      insert.bind(14);
    } else {
      insert.bind(14, int64_t{1'700'000'000} + (static_cast<int64_t>(i) * 7919) % 1'000'003);
    }
    insert.bind(15, "[]");
    insert.exec();
    insert.reset();
  }
  transaction.commit();
}

// The statements of getDocuments with the bound values written in.
std::string shellScript() {
  const DbDocumentsTable table;
  const auto filter = LocalDatabaseDocumentsHandler::_documentFilter(table);
  std::string select = LocalDatabaseHandler::selectStatement(
      table, filter, LocalDatabaseDocumentsHandler::_documentSortingFunctionList({DocumentSort::lastChangeDateTimeDsc}),
      true);
  std::string sql;
  std::size_t parameter = 0;
  for (const char c : select) {
    if (c != '?') {
      sql += c;
    } else if (parameter < filter.parameters.size()) {
      sql += "'" + filter.parameters[parameter++] + "'";
    } else {
      sql += parameter++ == filter.parameters.size() ? "5" : "0";
    }
  }
  return sql + ";\nSELECT COUNT(*) FROM \"db_documents\";\n";
}

void BM_GetDocuments(benchmark::State& state) {
  LocalDatabaseDocumentsHandler handler;
  for (auto _ : state) {
    auto list = foundation::runSync(handler.getDocuments(kCompany, {DocumentSort::lastChangeDateTimeDsc}));
    if (list.count() != 5 || list.totalCount() != kDocuments) state.SkipWithError("wrong answer");
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_GetDocuments)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Runs the script `repeats` times in one shell and sums the shell's own real times.
double shellRun(int repeats) {
  QTemporaryDir dir;
  const std::string scriptPath = dir.filePath("script.sql").toStdString();
  {
    FILE* script = std::fopen(scriptPath.c_str(), "w");
    std::fputs(".timer on\n", script);
    const std::string body = shellScript();
    for (int i = 0; i < repeats; ++i) std::fputs(body.c_str(), script);
    std::fclose(script);
  }
  const std::string command = "sqlite3 '" + gFile + "' < '" + scriptPath + "'";
  FILE* output = popen(command.c_str(), "r");
  if (!output) return -1;
  double total = 0;
  char line[4096];
  while (std::fgets(line, sizeof line, output)) {
    double real = 0;
    if (std::sscanf(line, "Run Time: real %lf", &real) == 1) total += real;
  }
  return pclose(output) == 0 ? total : -1;
}

void BM_Sqlite3Shell(benchmark::State& state) {
  for (auto _ : state) {
    const double seconds = shellRun(1);
    if (seconds < 0) {
      state.SkipWithError("sqlite3 shell failed");
      break;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_Sqlite3Shell)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_name.function_name == "BM_GetDocuments") gHandlerSeconds = run.GetAdjustedRealTime() / 1000;
      if (run.run_name.function_name == "BM_Sqlite3Shell") gShellSeconds = run.GetAdjustedRealTime() / 1000;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString();
  auto& locator = foundation::ServiceLocator::instance();
  locator.registerSingleton<LocalDatabaseAccessor>(
      std::make_shared<LocalDatabaseAccessor>([path]() -> std::optional<std::string> { return path; }));
  locator.registerSingleton<SorvaneApiClient>(std::make_shared<SorvaneApiClient>(SorvaneApiClientCallbacks{}));
  fillDocuments(LocalDatabaseHandler::getLocalDatabase(kCompany).database());
  gFile = dir.filePath(QString::fromStdString("wdApp" + kCompany + ".sqlite")).toStdString();

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (gHandlerSeconds > 0 && gShellSeconds > 0) {
    std::cout << "getDocuments / sqlite3 shell: " << gHandlerSeconds / gShellSeconds << " (goal: at most 2)\n";
  }
  locator.reset();
  return 0;
}
