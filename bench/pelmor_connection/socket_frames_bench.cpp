// The host socket's framing, for payloads of 256 B to 4 MiB:
//  - BM_FrameEncode: the bytes of one jsonData frame around a ready payload;
//  - BM_RequestEncode: a request message (its body a text of the size) to its frame bytes: JSON text,
//    Latin-1 payload, frame;
//  - BM_FrameDecodeWhole / BM_FrameDecodeStreamed: an answer's jsonData and end frames read from one buffer,
//    and from 64 KiB blocks as the socket delivers them;
//  - BM_AnswerPath: the whole answer path of the connection: the frames from 64 KiB blocks, the answer
//    message's JSON and its "response" text (the answer body).
// Figures are payload bytes per second (MB/s, 10^6 bytes); the goal for the answer path is 200 MB/s or more
// at every size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/allocator_tuning.h"
#include "foundation/json_value.h"
#include "pelmor_connection/sockets/answer_message.h"
#include "pelmor_connection/sockets/frame_reader.h"
#include "pelmor_connection/sockets/models/data_frame.h"
#include "pelmor_connection/sockets/models/outgoing_data.h"
#include "support/median_reporter.h"

namespace {

using namespace pelmor_connection;

constexpr std::size_t kBlock = 64 * 1024;
constexpr double kAnswerPathGoal = 200;  // MB/s

const MyUuid& requestId() {
  static const MyUuid id;
  return id;
}

// An answer message of about `size` bytes, as the host sends it: {"response": <a JSON list of document
// records as text>, "statusCode": 200}.
std::string answerMessage(std::size_t size) {
  std::string records = "[";
  std::size_t checkAt = 0;  // the records' length at which the message is written next
  for (int i = 0;; ++i) {
    if (i > 0) records += ',';
    records += R"({"documentNumber":"D)" + std::to_string(1'000'000 + i) +
               R"(","addressName":"Müller & Söhne","regard":"Wartung \"Heizung\"","totalValue":1234.5})";
    if (records.size() < checkAt) continue;
    std::string message = foundation::toJsonText(foundation::Json{{"response", records + "]"}, {"statusCode", 200}});
    if (message.size() >= size) return message;
    checkAt = records.size() + (size - message.size()) / 2;
  }
}

const std::string& payloadOf(const benchmark::State& state) {
  static std::map<int64_t, std::string> payloads;
  auto it = payloads.find(state.range(0));
  if (it == payloads.end()) it = payloads.emplace(state.range(0), answerMessage(static_cast<std::size_t>(state.range(0)))).first;
  return it->second;
}

// The answer's frames: the message, then the end of the transmission.
std::string answerBytes(const std::string& payload) {
  return frameBytes(FrameType::jsonData, requestId(), payload) +
         frameBytes(FrameType::endTransmission, requestId(), {});
}

void countBytes(benchmark::State& state, std::size_t bytesPerIteration) {
  const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(bytesPerIteration);
  state.counters["MB/s"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsRate);
}

void BM_FrameEncode(benchmark::State& state) {
  const std::string& payload = payloadOf(state);
  for (auto _ : state) {
    std::string bytes = frameBytes(FrameType::jsonData, requestId(), payload);
    benchmark::DoNotOptimize(bytes);
  }
  countBytes(state, payloadOf(state).size());
}

void BM_RequestEncode(benchmark::State& state) {
  // A body text that makes the message about the size.
  const auto tokenLoad = std::make_shared<const TokenLoad>(TokenLoad{"L-1", "MEIER", "demo"});
  const auto body = std::make_shared<const foundation::Json>(
      foundation::Json{{"note", std::string(std::max<int64_t>(state.range(0) - 160, 1), 'x')}});
  const DataFrame frame{requestId(), FrameType::jsonData,
                        OutgoingData(tokenLoad, "PATCH", "/v1/documents/D1", {{"Content-Type", "application/json"}},
                                     body, {})};
  std::size_t size = 0;
  for (auto _ : state) {
    std::string bytes = frame.getBytes();
    size = bytes.size();
    benchmark::DoNotOptimize(bytes);
  }
  countBytes(state, size);
}

void BM_FrameDecodeWhole(benchmark::State& state) {
  const std::string bytes = answerBytes(payloadOf(state));
  for (auto _ : state) {
    FrameReadResult read = readFrames(bytes);
    if (read.frames.size() != 2) state.SkipWithError("wrong frames");
    benchmark::DoNotOptimize(read);
  }
  countBytes(state, payloadOf(state).size());
}

// The frames of the bytes pushed in blocks; the answer's message payload.
std::vector<IncommingData> streamed(FrameAssembler& assembler, std::string_view bytes) {
  std::vector<IncommingData> frames;
  for (std::size_t at = 0; at < bytes.size(); at += kBlock) {
    FrameAssembler::Frames read = assembler.push(bytes.substr(at, kBlock));
    for (auto& frame : read.frames) frames.push_back(std::move(frame));
  }
  return frames;
}

void BM_FrameDecodeStreamed(benchmark::State& state) {
  const std::string bytes = answerBytes(payloadOf(state));
  for (auto _ : state) {
    FrameAssembler assembler;
    std::vector<IncommingData> frames = streamed(assembler, bytes);
    if (frames.size() != 2) state.SkipWithError("wrong frames");
    benchmark::DoNotOptimize(frames);
  }
  countBytes(state, payloadOf(state).size());
}

void BM_AnswerPath(benchmark::State& state) {
  const std::string bytes = answerBytes(payloadOf(state));
  const std::size_t expected = nlohmann::json::parse(payloadOf(state))["response"].get<std::string>().size();
  for (auto _ : state) {
    FrameAssembler assembler;
    std::vector<IncommingData> frames = streamed(assembler, bytes);
    std::optional<AnswerMessage> answer = decodeAnswerMessage(frames.at(0).data);
    if (!answer || !answer->response || answer->response->size() != expected || answer->statusCode != 200) {
      state.SkipWithError("wrong answer");
    }
    std::string body = std::move(*answer->response);
    benchmark::DoNotOptimize(body);
  }
  countBytes(state, payloadOf(state).size());
}

void payloadSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->RangeMultiplier(4)->Range(256, 4 << 20)->ArgName("bytes")->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_FrameEncode)->Apply(payloadSizes);
BENCHMARK(BM_RequestEncode)->Apply(payloadSizes);
BENCHMARK(BM_FrameDecodeWhole)->Apply(payloadSizes);
BENCHMARK(BM_FrameDecodeStreamed)->Apply(payloadSizes);
BENCHMARK(BM_AnswerPath)->Apply(payloadSizes);

// The answer path's MB/s per size against the goal.
void printAnswerPathSummary(const MedianReporter& reporter) {
  bool any = false;
  for (int64_t size = 256; size <= (4 << 20); size *= 4) {
    const std::optional<double> rate = reporter.value("BM_AnswerPath", "bytes:" + std::to_string(size));
    if (!rate) continue;
    if (!any) {
      std::printf("\nanswer path (frames from 64 KiB blocks + message JSON + response text), goal >= %.0f MB/s:\n",
                  kAnswerPathGoal);
      any = true;
    }
    std::printf("  %8lld B: %7.1f MB/s %s\n", static_cast<long long>(size), *rate,
                *rate >= kAnswerPathGoal ? "" : "(below the goal)");
  }
}

}  // namespace

int main(int argc, char** argv) {
  // As the program does at its start.
  foundation::keepLargeBuffersInTheHeap();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MedianReporter reporter([](const benchmark::BenchmarkReporter::Run& run) -> std::optional<double> {
    const auto rate = run.counters.find("MB/s");
    if (run.run_name.function_name != "BM_AnswerPath" || rate == run.counters.end()) return std::nullopt;
    return rate->second.value;
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printAnswerPathSummary(reporter);
  benchmark::Shutdown();
  return 0;
}
