// A car site's index of 2 million short records (14 MB, within the index's 16 MiB bound) listed
// as the download window lists it: parsed, put in the list's model and laid out by the list
// view. Beside the time, the peak memory above the size before the listing. The same index put
// into three QListWidgets, as the window once kept it, for comparison.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QListWidget>
#include <string>
#include <string_view>

#include "net/siteindex.h"
#include "platform/ansi.h"
#include "support/memory.h"
#include "ui/download/sitecarlist.h"

namespace {

constexpr int kCars = 2'000'000;

// "A\r\n\r\n\r\n": a one-letter name and two empty addresses, 7 bytes a car.
QByteArray shortIndex() {
  QByteArray index;
  index.reserve(kCars * 7);
  for (int car = 0; car < kCars; ++car) {
    index += static_cast<char>('A' + car % 26);
    index += "\r\n\r\n\r\n";
  }
  return index;
}

// The most the process has held since the last reset, above what it held then.
struct PeakAbove {
  PeakAbove() {
    testsupport::resetPeakMemory();
    before = testsupport::residentMegabytes();
  }
  double megabytes() const { return testsupport::peakMegabytes() - before; }
  double before;
};

// Lays the list out as the window shows it, and scrolls to its end.
void show(QListView& view) {
  view.resize(272, 121);
  view.show();
  QApplication::processEvents();
  view.scrollToBottom();
  QApplication::processEvents();
}

void listInTheModel(benchmark::State& state) {
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QByteArray index = shortIndex();
    const PeakAbove memory;
    state.ResumeTiming();
    {
      QListView view;
      view.setUniformItemSizes(true);
      ui::SiteCarList cars;
      view.setModel(&cars);
      if (!cars.read(std::move(index)) || cars.rowCount() != kCars) state.SkipWithError("the index was not listed");
      view.setCurrentIndex(cars.index(0));
      show(view);
      peak = memory.megabytes();
    }
  }
  state.counters["cars"] = kCars;
  state.counters["peak_MB"] = peak;
}
BENCHMARK(listInTheModel)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each line an item of one of three lists, hidden ones for the addresses.
void listInThreeListWidgets(benchmark::State& state) {
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const QByteArray index = shortIndex();
    const PeakAbove memory;
    state.ResumeTiming();
    {
      QListWidget names, screenshots, packages;
      net::parseSiteIndex(std::string_view(index.constData(), static_cast<std::size_t>(index.size())),
                          [&](net::SiteLine role, std::string_view line) {
                            QListWidget& list = role == net::SiteLine::Name         ? names
                                                : role == net::SiteLine::Screenshot ? screenshots
                                                                                    : packages;
                            list.addItem(QString::fromStdString(platform::ansiToUtf8(std::string(line))));
                          });
      names.setCurrentRow(0);
      show(names);
      peak = memory.megabytes();
    }
  }
  state.counters["cars"] = kCars;
  state.counters["peak_MB"] = peak;
}
BENCHMARK(listInThreeListWidgets)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
