#pragma once
// The main() of every window test program: an application with the program's look, then the
// test object's slots, as QtTest runs them.
#include <filesystem>
#include <string>

#include <QApplication>
#include <QByteArray>
#include <QtTest>

#include "support/tempdir.h"
#include "modal.h"
#include "ui/common/look.h"

namespace uitest {

// The program's configuration file for a whole test program, in place of the one CTest names,
// holding `lines` ("key=value\n" each). The program reads it once, at its first look-up, so a
// test object writes it in initTestCase, before anything reads it.
class RunConfig {
 public:
  explicit RunConfig(const std::string& lines) {
    const std::filesystem::path file = dir.path() / "pitwright.ini";
    testsupport::writeFile(file, lines);
    qputenv("PITWRIGHT_CONFIG", QByteArray::fromStdString(file.string()));
  }

 private:
  testsupport::TempDir dir;
};

template <class Test>
int runWindowTest(int argc, char** argv) {
  // The tests' own folders stay where they were, whatever TEMP the program is given.
  qputenv("TMPDIR", QByteArray::fromStdString(std::filesystem::temp_directory_path().string()));
#ifdef _WIN32
  // Qt's offscreen platform on Windows reads fonts from files, in its own folder unless told:
  // the system's, so that captions are measured in the fonts a player has.
  if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR")) qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "\\Fonts");
#endif
  QApplication app(argc, argv);
  ui::applyLook(app);
  failOnUnexpectedQuestions();
  Test test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace uitest

#define PITWRIGHT_WINDOW_TEST(Test) \
  int main(int argc, char** argv) { return uitest::runWindowTest<Test>(argc, argv); }
