#pragma once
// The console report, plus one measure of each benchmark and arguments kept for a summary: the single run's,
// or with repetitions the median's (not the mean's, the standard deviation's or the coefficient of variation's).

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  // The measure of a run; nothing for runs the summary does not need.
  using Measure = std::function<std::optional<double>(const Run&)>;

  explicit MedianReporter(Measure measure) : _measure(std::move(measure)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate;
      if (median && run.aggregate_name != "median") continue;
      const std::optional<double> value = _measure(run);
      if (!value) continue;
      Kept& kept = _kept[{run.run_name.function_name, run.run_name.args}];
      if (median || !kept.median) kept = {*value, median};
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The kept measure of the benchmark (its function name) with the arguments, e.g. "bytes:1024".
  std::optional<double> value(const std::string& function, const std::string& arguments) const {
    const auto it = _kept.find({function, arguments});
    if (it == _kept.end()) return std::nullopt;
    return it->second.value;
  }

 private:
  struct Kept {
    double value = 0;
    bool median = false;
  };
  Measure _measure;
  std::map<std::pair<std::string, std::string>, Kept> _kept;
};
