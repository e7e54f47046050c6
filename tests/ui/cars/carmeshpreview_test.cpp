#include "ui/cars/carmeshpreview.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <limits>

#include "gameprefix.h"
#include "support/carfile.h"
#include "testmain.h"
#include "ui/common/look.h"
#include "ui/main/mainwindow.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;
using testsupport::cubePart;
using testsupport::makeBigf;
using testsupport::makeFce;
using testsupport::makeTree;
using uitest::GamePrefix;

constexpr std::uint32_t kLeftColour = 0xE02020;   // the texture's left half
constexpr std::uint32_t kRightColour = 0x2020E0;  // and its right half

// A cube of side 2 whose every face shows the two-colour texture upright.
std::string cubeCar(bool textured = true) {
  std::vector<testsupport::BigfEntry> entries{{"car.fce", makeFce({cubePart(":HB")})}, {"carp.txt", "cube\r\n"}};
  if (textured) {
    entries.push_back({"CAR00.TGA", testsupport::makeTga(64, 64, [](int x, int) { return x < 32 ? kLeftColour : kRightColour; })});
  }
  return makeBigf(entries);
}

QColor at(const ui::CarMeshPreview& window, int x, int y) { return window.picture().pixelColor(x, y); }

// Waits for the window to show the picture of its present view.
[[nodiscard]] bool drawn(const ui::CarMeshPreview& window) {
  return QTest::qWaitFor([&] { return window.pictureIsCurrent(); }, 10000);
}

// The background's colour in row `y` of the picture, 360 rows high.
QColor background(int y) {
  const auto mix = [y](int shift) {
    const int top = (ui::kBackgroundTop >> shift) & 0xFF, bottom = (ui::kBackgroundBottom >> shift) & 0xFF;
    return static_cast<int>(top + (bottom - top) * y / 359.0 + 0.5);
  };
  return QColor(mix(16), mix(8), mix(0));
}

int luma(const QColor& c) { return (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000; }

// A colour lit evenly: each channel of the texel scaled by one factor.
bool litAs(const QColor& seen, std::uint32_t texel) {
  const double r = (texel >> 16) & 0xFF, g = (texel >> 8) & 0xFF, b = texel & 0xFF;
  // The factor from the strongest channel, where rounding weighs least.
  const double scale = r >= g && r >= b ? seen.red() / r : g >= b ? seen.green() / g : seen.blue() / b;
  return scale > 0.3 && std::abs(seen.red() - r * scale) <= 1 && std::abs(seen.green() - g * scale) <= 1 &&
         std::abs(seen.blue() - b * scale) <= 1;
}

}  // namespace

class CarMeshTest : public QObject {
  Q_OBJECT

  GamePrefix game;

  std::string carFile(const char* code) const {
    return testsupport::gameDirText(game.game) + "Data\\Cars\\" + code + "\\car.viv";
  }

 private slots:
  void init() {
    fs::remove_all(game.game / "Data" / "Cars");
    fs::create_directories(game.game / "Data" / "Cars");
  }

  void showsTheFrontFaceTexturedOnTheBackground() {
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", cubeCar()}});
    ui::CarMeshPreview window(nullptr, "Cube", carFile("CUBE"));
    QVERIFY(drawn(window));
    QCOMPARE(window.windowTitle(), QString("Car Mesh Preview - Cube"));
    QCOMPARE(window.size(), QSize(480, 360));
    QVERIFY(!uitest::find<QLabel>(window, "lblcause")->isVisible());
    QCOMPARE(window.picture().size(), QSize(480, 360));
    // Facing the viewer: the front face's left half in the texture's left colour, its right half
    // in the right one, both lit alike; the corners are background.
    const QColor left = at(window, 240 - 50, 180);
    const QColor right = at(window, 240 + 50, 180);
    QVERIFY2(litAs(left, kLeftColour), qPrintable(left.name()));
    QVERIFY2(litAs(right, kRightColour), qPrintable(right.name()));
    QCOMPARE(left.red(), right.blue());
    QCOMPARE(left.blue(), right.red());
    for (const QPoint corner : {QPoint(0, 0), QPoint(479, 0), QPoint(0, 359), QPoint(479, 359)}) {
      QCOMPARE(at(window, corner.x(), corner.y()), background(corner.y()));
    }
    // The texture's rows stand upright: the top and bottom of the face show the same colour.
    QCOMPARE(at(window, 240 - 50, 180 - 80), left);
    QCOMPARE(at(window, 240 - 50, 180 + 80), left);
  }

  void untexturedBodyIsLitGrey() {
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", cubeCar(false)}});
    ui::CarMeshPreview window(nullptr, "Cube", carFile("CUBE"));
    QVERIFY(drawn(window));
    const QColor front = at(window, 240, 180);
    QVERIFY2(litAs(front, 0xC0C0C0), qPrintable(front.name()));
    QCOMPARE(at(window, 5, 5), background(5));
  }

  // A black car and a white one both stand out from what is around them.
  void darkAndLightCarsStandOut_data() {
    QTest::addColumn<uint>("colour");
    QTest::newRow("black") << 0x000000u;
    QTest::newRow("white") << 0xFFFFFFu;
  }
  void darkAndLightCarsStandOut() {
    QFETCH(uint, colour);
    const std::string car = makeBigf({{"car.fce", makeFce({cubePart(":HB")})},
                                      {"car00.tga", testsupport::makeTga(4, 4, [colour](int, int) { return colour; })}});
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", car}});
    ui::CarMeshPreview window(nullptr, "Cube", carFile("CUBE"));
    QVERIFY(drawn(window));
    for (const int y : {120, 180, 240}) {
      const QColor body = at(window, 240, y), beside = at(window, 240 - 150, y);
      QCOMPARE(beside, background(y));
      QVERIFY2(std::abs(luma(body) - luma(beside)) >= 64, qPrintable(body.name() + " on " + beside.name()));
    }
  }

  // Opening the window draws nothing on its thread: the picture comes later, through its events.
  void drawsOffTheWindowsThread() {
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", cubeCar()}});
    ui::CarMeshPreview window(nullptr, "Cube", carFile("CUBE"));
    QVERIFY(window.picture().isNull());
    QSignalSpy shown(&window, &ui::CarMeshPreview::pictureShown);
    QVERIFY(shown.wait(10000));
    QVERIFY(window.pictureIsCurrent());
    QVERIFY(litAs(at(window, 240 - 50, 180), kLeftColour));
  }

  // A car as a crafted file may hold it: one centimetre-wide triangle whose texture coordinates
  // are near the largest float.
  void craftedNumbersDrawSafely() {
    const float huge = 3e38f;
    testsupport::FcePart part{":HB", {0, 0, 0}, {{0, 0, 0}, {0.01f, 0, 0}, {0, -0.01f, 0}}, {}};
    part.triangles.push_back({{0, 1, 2}, {huge, -huge, huge}, {huge, huge, -huge}, 4});
    const std::string car = makeBigf({{"car.fce", makeFce({part})},
                                      {"car00.tga", testsupport::makeTga(64, 64, [](int x, int) {
                                         return x < 32 ? kLeftColour : kRightColour;
                                       })}});
    makeTree(game.game, {{"Data/Cars/CRAF/car.viv", car}});
    ui::CarMeshPreview window(nullptr, "Crafted", carFile("CRAF"));
    QVERIFY(drawn(window));
    // Every pixel is the background or a texel of the car, lit.
    for (int y = 0; y < 360; ++y) {
      for (int x = 0; x < 480; ++x) {
        const QColor seen = at(window, x, y);
        if (seen == background(y)) continue;
        QVERIFY2(litAs(seen, kLeftColour) || litAs(seen, kRightColour), qPrintable(seen.name()));
      }
    }
  }

  void dragTurnsTheModel() {
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", cubeCar()}});
    ui::CarMeshPreview window(nullptr, "Cube", carFile("CUBE"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    uitest::find<QTimer>(window, "tmrspin")->stop();
    QVERIFY(drawn(window));
    const float yaw = window.view().yaw;
    // Just left of the middle: the front face's left half.
    QVERIFY(litAs(at(window, 230, 180), kLeftColour));
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(100, 180));
    for (int x = 110; x <= 190; x += 10) QTest::mouseMove(&window, QPoint(x, 180));
    // 90 pixels to the right turned the front 45 degrees to the right: the left face has come
    // round, and just left of the middle shows its right half.
    QCOMPARE(window.view().yaw, std::fmod(yaw - 90 * ui::CarMeshPreview::kDragStep, 360.0f));
    QVERIFY(drawn(window));
    const QColor turned = at(window, 230, 180);
    QVERIFY2(litAs(turned, kRightColour), qPrintable(turned.name()));
    // The two faces now meet the light at different angles.
    QVERIFY(at(window, 240 - 40, 180).blue() != at(window, 240 + 40, 180).red());
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(190, 180));
  }

  void wheelZooms() {
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", cubeCar()}});
    ui::CarMeshPreview window(nullptr, "Cube", carFile("CUBE"));
    QVERIFY(drawn(window));
    // Beyond the face's edge at first, inside it once zoomed in.
    QCOMPARE(at(window, 240 - 150, 180), background(180));
    QWheelEvent wheel(QPointF(240, 180), QPointF(240, 180), {}, QPoint(0, 120 * 4), Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&window, &wheel);
    QVERIFY(window.view().zoom > 1.4f);
    QVERIFY(drawn(window));
    QVERIFY(litAs(at(window, 240 - 150, 180), kLeftColour));
  }

  void spinsOnlyWhileSeenAndEscapeCloses() {
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", cubeCar()}});
    QPointer<ui::CarMeshPreview> window = new ui::CarMeshPreview(nullptr, "Cube", carFile("CUBE"));
    QVERIFY(!uitest::find<QTimer>(window, "tmrspin")->isActive());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(uitest::find<QTimer>(window, "tmrspin")->isActive());
    const float yaw = window->view().yaw;
    QTRY_VERIFY(window->view().yaw != yaw);
    window->hide();
    QVERIFY(!uitest::find<QTimer>(window, "tmrspin")->isActive());
    window->show();
    QVERIFY(uitest::find<QTimer>(window, "tmrspin")->isActive());
    window->setWindowState(Qt::WindowMinimized);
    QVERIFY(!uitest::find<QTimer>(window, "tmrspin")->isActive());
    window->setWindowState(Qt::WindowNoState);
    window->show();
    QVERIFY(uitest::find<QTimer>(window, "tmrspin")->isActive());
    // Holding the model stops the turn, even with the mouse held still; letting go starts it again.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(200, 180));
    QVERIFY(!uitest::find<QTimer>(window, "tmrspin")->isActive());
    QTest::mouseMove(window, QPoint(210, 180));
    QVERIFY(!uitest::find<QTimer>(window, "tmrspin")->isActive());
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(210, 180));
    QVERIFY(uitest::find<QTimer>(window, "tmrspin")->isActive());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!window);  // closed and deleted
  }

  void unreadableMeshShowsItsCause_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("cause");
    std::string mesh = makeFce({cubePart(":HB")});
    mesh[0x2038 + 24 * 12 * 2 + 4] = 99;  // the first triangle's first corner
    QTest::newRow("corner past its part") << QByteArray::fromStdString(makeBigf({{"car.fce", mesh}}))
                                         << "The car's mesh cannot be read: a triangle of car.fce's part 1 (:HB) points "
                                            "past the part's vertices.";
    QTest::newRow("not a mesh") << QByteArray::fromStdString(makeBigf({{"car.fce", "text"}}))
                                << "The car's mesh cannot be read: car.fce is not a mesh of this game.";
    QTest::newRow("not a car file") << QByteArray("plain text")
                                    << "The car file is damaged: it is not a BIGF archive.";
  }
  void unreadableMeshShowsItsCause() {
    QFETCH(QByteArray, file);
    QFETCH(QString, cause);
    makeTree(game.game, {{"Data/Cars/BAD1/car.viv", file.toStdString()}});
    ui::CarMeshPreview window(nullptr, "Bad", carFile("BAD1"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(uitest::find<QLabel>(window, "lblcause")->isVisible());
    QCOMPARE(uitest::find<QLabel>(window, "lblcause")->text(), cause);
    QVERIFY(window.picture().isNull());
    QVERIFY(!uitest::find<QTimer>(window, "tmrspin")->isActive());
  }

  // The View menu's entry: enabled with a car selected, it opens the selected car's preview.
  void menuEntryOpensTheSelectedCar() {
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", cubeCar()}, {"Data/Cars/CUBE/id.txt", "Cube Special\r\n"}});
    ui::MainWindow window;
    QVERIFY(window.load());
    QVERIFY(uitest::find<QAction>(window, "mnucarmesh")->isEnabled());
    uitest::find<QAction>(window, "mnucarmesh")->trigger();
    auto* preview = window.findChild<ui::CarMeshPreview*>();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->windowTitle(), QString("Car Mesh Preview - Cube Special"));
    uitest::find<QTimer>(preview, "tmrspin")->stop();
    QVERIFY(drawn(*preview));
    QVERIFY(litAs(preview->picture().pixelColor(240 - 50, 180), kLeftColour));
    // Opening it again replaces it.
    uitest::find<QAction>(window, "mnucarmesh")->trigger();
    QTRY_COMPARE(window.findChildren<ui::CarMeshPreview*>().size(), 1);
    // Nothing selected: the entry is disabled.
    uitest::find<QListWidget>(window, "lstCars")->clearSelection();
    QVERIFY(!uitest::find<QAction>(window, "mnucarmesh")->isEnabled());
    fs::remove_all(game.game / "Data" / "Cars" / "CUBE");
    window.reloadCars();
    QVERIFY(!uitest::find<QAction>(window, "mnucarmesh")->isEnabled());
  }

  // An open preview shows the car selected in the list as the selection moves.
  void followsTheSelection() {
    const std::string green = makeBigf({{"car.fce", makeFce({cubePart(":HB")})},
                                        {"car00.tga", testsupport::makeTga(4, 4, [](int, int) { return 0x20E020u; })}});
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", cubeCar()}, {"Data/Cars/CUBE/id.txt", "Cube Special\r\n"},
                         {"Data/Cars/GREN/car.viv", green}, {"Data/Cars/GREN/id.txt", "Green Cube\r\n"}});
    ui::MainWindow window;
    QVERIFY(window.load());
    uitest::find<QListWidget>(window, "lstCars")->setCurrentRow(0);
    uitest::find<QAction>(window, "mnucarmesh")->trigger();
    QPointer<ui::CarMeshPreview> preview = window.findChild<ui::CarMeshPreview*>();
    QVERIFY(preview);
    QCOMPARE(preview->windowTitle(), QString("Car Mesh Preview - Cube Special"));
    uitest::find<QListWidget>(window, "lstCars")->setCurrentRow(1);
    QVERIFY(preview);  // the same window
    QCOMPARE(preview->windowTitle(), QString("Car Mesh Preview - Green Cube"));
    uitest::find<QTimer>(preview, "tmrspin")->stop();
    QVERIFY(drawn(*preview));
    QVERIFY(litAs(preview->picture().pixelColor(240, 180), 0x20E020));
  }

  // Beside the main window: to its right where the preview fits there, else to its left, else on
  // the side with more room, kept on the screen; level with its top, raised to stay on the screen.
  void besideTheOwner_data() {
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QPoint>("expected");
    // On a screen of 1920 x 1040, for a preview of 480 x 380.
    QTest::newRow("right") << QRect(100, 200, 476, 380) << QPoint(576, 200);
    QTest::newRow("left") << QRect(1500, 200, 400, 380) << QPoint(1020, 200);
    QTest::newRow("raised") << QRect(100, 900, 476, 100) << QPoint(576, 1040 - 380);
    QTest::newRow("wide, more room right") << QRect(100, 0, 1500, 380) << QPoint(1920 - 480, 0);
    QTest::newRow("wide, more room left") << QRect(400, 0, 1500, 380) << QPoint(0, 0);
  }
  void besideTheOwner() {
    QFETCH(QRect, owner);
    QFETCH(QPoint, expected);
    QCOMPARE(ui::CarMeshPreview::besideWindow(owner, QSize(480, 380), QRect(0, 0, 1920, 1040)), expected);
  }

  void opensBesideTheMainWindow() {
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", cubeCar()}});
    ui::MainWindow window;
    QVERIFY(window.load());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.left(), screen.top() + 40);
    QTRY_COMPARE(window.frameGeometry().topLeft(), QPoint(screen.left(), screen.top() + 40));
    uitest::find<QAction>(window, "mnucarmesh")->trigger();
    auto* preview = window.findChild<ui::CarMeshPreview*>();
    QVERIFY(preview);
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    const QPoint expected = ui::CarMeshPreview::besideWindow(window.frameGeometry(), preview->frameGeometry().size(), screen);
    QCOMPARE(preview->frameGeometry().topLeft(), expected);
    QCOMPARE(expected.y(), window.frameGeometry().top());
  }
};

PITWRIGHT_WINDOW_TEST(CarMeshTest)

#include "carmeshpreview_test.moc"
