// The offline document query over 1,000, 10,000 and 100,000 documents: LocalDatabaseDocumentsHandler::
// getDocuments against the same SELECT (same SQL text, same bound values, every column of every row read)
// and the same COUNT run in this process through SQLite on one connection that stays open, so both sides
// run over a warm page cache. Prints the ratio for each size at the end (the median of the repetitions
// when --benchmark_repetitions is given); the goal is at most 2.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "foundation/run_sync.h"
#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/src/local_database_source/local_database_definitions/local_database_accessor.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_documents_handler.h"
#include "support/median_reporter.h"

namespace {

using namespace pelmor_connection;

constexpr int kDocumentCounts[] = {1'000, 10'000, 100'000};

std::string companyOf(int documents) { return "Bench" + std::to_string(documents); }

// The database file of each size.
std::map<int, std::string> gFiles;

std::string numbered(std::string prefix, int value) { return prefix.append(std::to_string(value)); }

void fillDocuments(SQLite::Database& db, int documents) {
  SQLite::Transaction transaction(db);
  SQLite::Statement insert(db,
                           "INSERT INTO db_documents (document_number, date, document_type, address_name, "
                           "post_address, project, status, total_value, currency, regard, heading, keyword, note, "
                           "last_change_date_time, service_employees) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
  static const char* types[] = {"E", "A", "F", "B", "K", "S"};
  for (int i = 0; i < documents; ++i) {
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

void BM_GetDocuments(benchmark::State& state) {
  const int documents = static_cast<int>(state.range(0));
  const std::string company = companyOf(documents);
  LocalDatabaseDocumentsHandler handler;
  for (auto _ : state) {
    auto list = foundation::runSync(handler.getDocuments(company, {DocumentSort::lastChangeDateTimeDsc}));
    if (list.count() != 5 || list.totalCount() != documents) state.SkipWithError("wrong answer");
    benchmark::DoNotOptimize(list);
  }
}

// The handler's two statements, prepared, bound and stepped as the handler does, on a connection of its own
// that stays open; every column of every row is read.
void BM_SqliteInProcess(benchmark::State& state) {
  const int documents = static_cast<int>(state.range(0));
  SQLite::Database db(gFiles.at(documents), SQLite::OPEN_READONLY);
  const DbDocumentsTable table;
  const SqlTerm filter = LocalDatabaseDocumentsHandler::_documentFilter(table);
  const std::string select = LocalDatabaseHandler::selectStatement(
      table, filter, LocalDatabaseDocumentsHandler::_documentSortingFunctionList({DocumentSort::lastChangeDateTimeDsc}),
      true);
  const std::string count = "SELECT COUNT(*) FROM \"db_documents\"";
  for (auto _ : state) {
    SQLite::Statement rows(db, select);
    filter.bind(rows);
    const int next = static_cast<int>(filter.parameters.size()) + 1;
    rows.bind(next, LocalDatabaseHandler::validateLimit());
    rows.bind(next + 1, 0);
    int read = 0;
    std::size_t bytes = 0;
    while (rows.executeStep()) {
      for (int column = 0; column < rows.getColumnCount(); ++column) {
        const SQLite::Column value = rows.getColumn(column);
        if (!value.isNull()) bytes += value.getString().size();
      }
      ++read;
    }
    SQLite::Statement total(db, count);
    if (read != 5 || !total.executeStep() || total.getColumn(0).getInt64() != documents) {
      state.SkipWithError("wrong answer");
    }
    benchmark::DoNotOptimize(bytes);
  }
}

void documentCounts(benchmark::internal::Benchmark* benchmark) {
  for (const int documents : kDocumentCounts) benchmark->Arg(documents);
  benchmark->ArgName("documents")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
}

BENCHMARK(BM_GetDocuments)->Apply(documentCounts);
BENCHMARK(BM_SqliteInProcess)->Apply(documentCounts);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString();
  auto& locator = foundation::ServiceLocator::instance();
  locator.registerSingleton<LocalDatabaseAccessor>(
      std::make_shared<LocalDatabaseAccessor>([path]() -> std::optional<std::string> { return path; }));
  locator.registerSingleton<SorvaneApiClient>(std::make_shared<SorvaneApiClient>(SorvaneApiClientCallbacks{}));
  for (const int documents : kDocumentCounts) {
    const std::string company = companyOf(documents);
    fillDocuments(LocalDatabaseHandler::getLocalDatabase(company).database(), documents);
    gFiles[documents] = dir.filePath(QString::fromStdString("wdApp" + company + ".sqlite")).toStdString();
  }

  benchmark::Initialize(&argc, argv);
  MedianReporter reporter([](const benchmark::BenchmarkReporter::Run& run) -> std::optional<double> {
    return run.GetAdjustedRealTime();
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const int documents : kDocumentCounts) {
    const std::string arguments = "documents:" + std::to_string(documents);
    const std::optional<double> handler = reporter.value("BM_GetDocuments", arguments);
    const std::optional<double> sqlite = reporter.value("BM_SqliteInProcess", arguments);
    if (handler && sqlite && *sqlite > 0) {
      std::printf("%7d documents: getDocuments / in-process SQLite: %.2f (goal: at most 2)\n", documents,
                  *handler / *sqlite);
    }
  }
  locator.reset();
  return 0;
}
