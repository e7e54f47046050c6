// The site index: parsing one of 10,000 cars, and fetching and parsing it from a server on
// this machine.
#include <QEventLoop>
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <optional>
#include <string>

#include "net/httptransfer.h"
#include "net/siteindex.h"
#include "support/httpserver.h"

namespace {

// 10,000 records, 30,000 lines, about 1.5 MB.
std::string bigIndex() {
  // Each record is three CRLF lines: a name, a picture address and a package address, all carrying
  // the number i.
  std::string index;
  for (int i = 0; i < 10000; ++i) {
    const std::string n = std::to_string(i);
    index += "Demo Car Number " + n + " Special Edition\r\n";
    index += "http://cars.example.net/pitwright/shots/democar" + n + ".gif\r\n";
    index += "http://cars.example.net/pitwright/cars/democar" + n + ".zip\r\n";
  }
  return index;
}

void parseIndex(benchmark::State& state) {
  const std::string index = bigIndex();
  for (auto _ : state) {
    // The whole SiteIndex is built each iteration; DoNotOptimize on its names keeps the result
    // from being discarded.
    const net::SiteIndex parsed = net::parseSiteIndex(index);
    benchmark::DoNotOptimize(parsed.names.data());
  }
  // Iterations times index size lets the library report bytes per second.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * index.size()));
  state.counters["bytes"] = static_cast<double>(index.size());
}
BENCHMARK(parseIndex)->Unit(benchmark::kMillisecond);

// The parse alone, its lines handed to a consumer that keeps nothing.
void parseIndexLines(benchmark::State& state) {
  const std::string index = bigIndex();
  for (auto _ : state) {
    std::size_t total = 0;
    // The callback form only sums the lines' lengths, so this times the splitting without building
    // a SiteIndex.
    net::parseSiteIndex(index, [&total](net::SiteLine, std::string_view line) { total += line.size(); });
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(parseIndexLines)->Unit(benchmark::kMillisecond);

void fetchAndParseIndex(benchmark::State& state) {
  const std::string index = bigIndex();
  testsupport::HttpServer server;
  // The local server answers this path with the whole index as the body.
  server.route("/pitwright/i.d", QByteArray::fromStdString(index));
  net::HttpTransfer inet(std::chrono::seconds(60));
  const QString address = server.url("/pitwright/i.d");
  for (auto _ : state) {
    QEventLoop waiting;
    bool ok = false;
    // The lambda captures this iteration's ok and loop by reference, so it is disconnected after
    // each fetch; otherwise a later finished signal would also reach earlier lambdas whose
    // captures no longer exist.
    const auto connection = QObject::connect(&inet, &net::HttpTransfer::finished, &waiting, [&](bool done) {
      ok = done;
      waiting.quit();
    });
    // When openUrl fails, the loop is never entered, ok stays false and the benchmark stops with
    // an error.
    if (inet.openUrl(address)) waiting.exec();
    QObject::disconnect(connection);
    const std::optional<QByteArray> body = ok ? std::optional(inet.takeBody()) : std::nullopt;
    if (!body) {
      state.SkipWithError("the fetch failed");
      break;
    }
    const net::SiteIndex parsed =
        net::parseSiteIndex(std::string_view(body->constData(), static_cast<std::size_t>(body->size())));
    benchmark::DoNotOptimize(parsed.names.data());
  }
}
BENCHMARK(fetchAndParseIndex)->Unit(benchmark::kMillisecond);

}  // namespace

// A QCoreApplication must exist before the benchmarks run, because the fetch uses Qt's event loop,
// so main is written out instead of BENCHMARK_MAIN.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
