#include "ui/cars/meshrender.h"

#include <QImage>
#include <QList>
#include <QtTest>

#include <condition_variable>
#include <limits>
#include <mutex>
#include <vector>

#include "testmain.h"
#include "ui/cars/meshpainter.h"

namespace {

constexpr std::uint32_t kColours[3] = {0xFFE02020, 0xFF20E020, 0xFF2020E0};

// A texture of three texels side by side, one of each colour.
core::Picture threeColours() { return {3, 1, {kColours[0], kColours[1], kColours[2]}}; }
// The middle of texel `i` of that texture.
float texelU(int i) { return (static_cast<float>(i) + 0.5f) / 3; }

struct Frame {
  explicit Frame(int width, int height)
      : pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)), width(width), height(height) {}
  ui::Canvas canvas() { return {pixels.data(), width, height, width}; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::vector<std::uint32_t> pixels;
  int width, height;
};

// The background's colour in row `y` of `height`.
std::uint32_t background(int y, int height) {
  const auto mix = [&](int shift) {
    const int top = (ui::kBackgroundTop >> shift) & 0xFF, bottom = (ui::kBackgroundBottom >> shift) & 0xFF;
    return static_cast<std::uint32_t>(top + (bottom - top) * y / static_cast<double>(height - 1) + 0.5) << shift;
  };
  return 0xFF000000u | mix(16) | mix(8) | mix(0);
}

// A colour lit evenly: each channel of the texel scaled by one factor.
bool litAs(std::uint32_t seen, std::uint32_t texel) {
  const auto channel = [](std::uint32_t c, int shift) { return static_cast<double>((c >> shift) & 0xFF); };
  double strongest = 0;
  int shift = 0;
  for (int s : {16, 8, 0}) {
    if (channel(texel, s) > strongest) strongest = channel(texel, s), shift = s;
  }
  const double scale = channel(seen, shift) / strongest;
  for (int s : {16, 8, 0}) {
    if (std::abs(channel(seen, s) - channel(texel, s) * scale) > 1) return false;
  }
  return scale > 0.3;
}

core::MeshTriangle triangle(std::array<std::uint32_t, 3> corners, std::array<float, 3> u, std::array<float, 3> v) {
  core::MeshTriangle t;
  t.corners = corners;
  t.u = u;
  t.v = v;
  t.flags = 4;  // both faces drawn
  return t;
}

core::Mesh onePart(std::vector<core::Vec3> vertices, std::vector<core::MeshTriangle> triangles) {
  core::Mesh mesh;
  mesh.parts.push_back({":HB", {}, 0, static_cast<std::uint32_t>(vertices.size()), 0,
                        static_cast<std::uint32_t>(triangles.size())});
  mesh.vertices = std::move(vertices);
  mesh.triangles = std::move(triangles);
  return mesh;
}

}  // namespace

class MeshRenderTest : public QObject {
  Q_OBJECT

 private slots:
  // The drawing takes a mesh from anywhere, not only from the file reader: whatever numbers it
  // holds, every pixel is the background or a texel, lit, and nothing is read outside the texture.
  void anyNumbersDrawOnlyTexelsAndBackground_data() {
    QTest::addColumn<float>("number");
    QTest::newRow("near the largest float") << 3e38f;
    QTest::newRow("near the lowest float") << -3e38f;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("beyond the texture") << 1e6f;
  }
  void anyNumbersDrawOnlyTexelsAndBackground() {
    QFETCH(float, number);
    // A centimetre-wide triangle with the number for texture coordinates, one with it for a
    // corner, and a sliver a pixel thin across the picture.
    const core::Mesh mesh = onePart({{0, 0, 0}, {0.01f, 0, 0}, {0, -0.01f, 0}, {number, 0.005f, 0}, {-0.02f, 0, 0},
                                     {0.02f, 1e-7f, 0}},
                                    {triangle({0, 1, 2}, {number, -number, number}, {number, number, -number}),
                                     triangle({0, 3, 1}, {0.5f, number, 0}, {number, 0.5f, 1}),
                                     triangle({4, 5, 0}, {-number, number, 0.5f}, {0.5f, -number, number})});
    ui::MeshRenderer renderer(mesh, threeColours());
    for (const float yaw : {0.0f, 30.0f, 90.0f}) {
      Frame frame(96, 72);
      renderer.draw(frame.canvas(), {yaw, 10, 4});
      for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
          const std::uint32_t seen = frame.at(x, y);
          if (seen == background(y, frame.height)) continue;
          QVERIFY2(litAs(seen, kColours[0]) || litAs(seen, kColours[1]) || litAs(seen, kColours[2]),
                   qPrintable(QString::number(seen, 16)));
        }
      }
    }
  }

  // A frame tests at most kWorkPerPixel pixels for each of the picture's: of many squares each
  // covering the whole picture, each nearer than the one before, the last drawn shows.
  void aFramesWorkIsBounded() {
    constexpr int kSquares = 5000;  // two triangles each
    const int drawn = static_cast<int>(ui::MeshRenderer::kWorkPerPixel) / 2;
    std::vector<core::Vec3> vertices;
    std::vector<core::MeshTriangle> triangles;
    for (int i = 0; i < kSquares; ++i) {
      const float z = -0.0001f * static_cast<float>(i);
      const auto first = static_cast<std::uint32_t>(vertices.size());
      for (const auto& [x, y] : {std::pair{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}) {
        vertices.push_back({static_cast<float>(x), static_cast<float>(y), z});
      }
      // The last square the bound lets through in the middle colour, those before and after it not.
      const float u = texelU(i < drawn - 1 ? 0 : i == drawn - 1 ? 1 : 2);
      triangles.push_back(triangle({first, first + 1, first + 2}, {u, u, u}, {0.5f, 0.5f, 0.5f}));
      triangles.push_back(triangle({first, first + 2, first + 3}, {u, u, u}, {0.5f, 0.5f, 0.5f}));
    }
    ui::MeshRenderer renderer(onePart(std::move(vertices), std::move(triangles)), threeColours());
    Frame frame(64, 48);
    // Enlarged, every square covers the picture.
    renderer.draw(frame.canvas(), {0, 0, 4});
    for (const auto& [x, y] : {std::pair{5, 5}, {58, 42}, {32, 24}}) {
      QVERIFY2(litAs(frame.at(x, y), kColours[1]), qPrintable(QString::number(frame.at(x, y), 16)));
    }
  }

  // The window's thread only asks: a frame is drawn on the painter's thread while the window's goes
  // on, views asked for meanwhile give way to the newest, and the frames come in the order drawn.
  void painterDrawsTheNewestViewAndDropsTheRest() {
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool released = false;
    std::vector<float> drawnYaws;
    ui::MeshPainter painter(QSize(8, 6), [&](QImage& frame, const ui::MeshView& view) {
      std::unique_lock lock(mutex);
      drawnYaws.push_back(view.yaw);
      started = true;
      changed.notify_all();
      changed.wait(lock, [&] { return released; });
      frame.fill(static_cast<uint>(view.yaw));
    });
    QList<float> shown;
    QList<uint> pixels;
    connect(&painter, &ui::MeshPainter::drawn, this, [&](const QImage& frame, const ui::MeshView& view) {
      shown << view.yaw;
      pixels << (frame.pixel(0, 0) & 0xFFFFFFu);
    });
    painter.request({1, 0, 1});
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return started; });
    }
    // The first frame is being drawn, and waits for this thread to let it finish.
    painter.request({2, 0, 1});
    painter.request({3, 0, 1});
    {
      const std::lock_guard lock(mutex);
      released = true;
    }
    changed.notify_all();
    QTRY_COMPARE(shown, (QList<float>{1, 3}));
    QCOMPARE(pixels, (QList<uint>{1, 3}));
    const std::lock_guard lock(mutex);
    QCOMPARE(drawnYaws, (std::vector<float>{1, 3}));
  }
};

PITWRIGHT_WINDOW_TEST(MeshRenderTest)

#include "meshrender_test.moc"
