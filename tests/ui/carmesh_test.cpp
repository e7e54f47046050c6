#include "ui/carmesh.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include "gameprefix.h"
#include "support/carfile.h"
#include "testmain.h"
#include "ui/look.h"
#include "ui/main.h"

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

QColor at(const ui::carmesh& window, int x, int y) { return window.picture().pixelColor(x, y); }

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

  void showsTheFrontFaceTexturedOnBlack() {
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", cubeCar()}});
    ui::carmesh window(nullptr, "Cube", carFile("CUBE"));
    QCOMPARE(window.windowTitle(), QString("Car Mesh Preview - Cube"));
    QCOMPARE(window.size(), QSize(480, 360));
    QVERIFY(!window.causeLabel->isVisible());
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
      QCOMPARE(at(window, corner.x(), corner.y()), QColor(Qt::black));
    }
    // The texture's rows stand upright: the top and bottom of the face show the same colour.
    QCOMPARE(at(window, 240 - 50, 180 - 80), left);
    QCOMPARE(at(window, 240 - 50, 180 + 80), left);
  }

  void untexturedBodyIsLitGrey() {
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", cubeCar(false)}});
    ui::carmesh window(nullptr, "Cube", carFile("CUBE"));
    const QColor front = at(window, 240, 180);
    QVERIFY2(litAs(front, 0xC0C0C0), qPrintable(front.name()));
    QCOMPARE(at(window, 5, 5), QColor(Qt::black));
  }

  void dragTurnsTheModel() {
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", cubeCar()}});
    ui::carmesh window(nullptr, "Cube", carFile("CUBE"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.spinTimer->stop();
    const float yaw = window.view().yaw;
    // Just left of the middle: the front face's left half.
    QVERIFY(litAs(at(window, 230, 180), kLeftColour));
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(100, 180));
    for (int x = 110; x <= 190; x += 10) QTest::mouseMove(&window, QPoint(x, 180));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(190, 180));
    // 90 pixels to the right turned the front 45 degrees to the right: the left face has come
    // round, and just left of the middle shows its right half.
    QCOMPARE(window.view().yaw, std::fmod(yaw - 90 * ui::carmesh::kDragStep, 360.0f));
    const QColor turned = at(window, 230, 180);
    QVERIFY2(litAs(turned, kRightColour), qPrintable(turned.name()));
    // The two faces now meet the light at different angles.
    QVERIFY(at(window, 240 - 40, 180).blue() != at(window, 240 + 40, 180).red());
  }

  void wheelZooms() {
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", cubeCar()}});
    ui::carmesh window(nullptr, "Cube", carFile("CUBE"));
    // Beyond the face's edge at first, inside it once zoomed in.
    QCOMPARE(at(window, 240 - 150, 180), QColor(Qt::black));
    QWheelEvent wheel(QPointF(240, 180), QPointF(240, 180), {}, QPoint(0, 120 * 4), Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&window, &wheel);
    QVERIFY(window.view().zoom > 1.4f);
    QVERIFY(litAs(at(window, 240 - 150, 180), kLeftColour));
  }

  void spinsOnlyWhileSeenAndEscapeCloses() {
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", cubeCar()}});
    QPointer<ui::carmesh> window = new ui::carmesh(nullptr, "Cube", carFile("CUBE"));
    QVERIFY(!window->spinTimer->isActive());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->spinTimer->isActive());
    const float yaw = window->view().yaw;
    QTRY_VERIFY(window->view().yaw != yaw);
    window->hide();
    QVERIFY(!window->spinTimer->isActive());
    window->show();
    QVERIFY(window->spinTimer->isActive());
    window->setWindowState(Qt::WindowMinimized);
    QVERIFY(!window->spinTimer->isActive());
    window->setWindowState(Qt::WindowNoState);
    window->show();
    QVERIFY(window->spinTimer->isActive());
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
    ui::carmesh window(nullptr, "Bad", carFile("BAD1"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.causeLabel->isVisible());
    QCOMPARE(window.causeLabel->text(), cause);
    QVERIFY(window.picture().isNull());
    QVERIFY(!window.spinTimer->isActive());
  }

  // The View menu's entry: enabled with a car selected, it opens the selected car's preview.
  void menuEntryOpensTheSelectedCar() {
    makeTree(game.game, {{"Data/Cars/CUBE/car.viv", cubeCar()}, {"Data/Cars/CUBE/id.txt", "Cube Special\r\n"}});
    ui::main window;
    QVERIFY(window.load());
    QVERIFY(window.carMeshAction->isEnabled());
    window.carMeshAction->trigger();
    auto* preview = window.findChild<ui::carmesh*>();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->windowTitle(), QString("Car Mesh Preview - Cube Special"));
    QVERIFY(litAs(preview->picture().pixelColor(240 - 50, 180), kLeftColour));
    // Opening it again replaces it.
    window.carMeshAction->trigger();
    QTRY_COMPARE(window.findChildren<ui::carmesh*>().size(), 1);
    // Nothing selected: the entry is disabled.
    window.carList->clearSelection();
    QVERIFY(!window.carMeshAction->isEnabled());
    fs::remove_all(game.game / "Data" / "Cars" / "CUBE");
    window.reloadCars();
    QVERIFY(!window.carMeshAction->isEnabled());
  }
};

PITWRIGHT_WINDOW_TEST(CarMeshTest)

#include "carmesh_test.moc"
