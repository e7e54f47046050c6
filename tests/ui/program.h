#pragma once
// The program on a test prefix: a game folder in a Wine prefix, and the main window loaded on it
// as the program starts.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <QPointer>

#include "gameprefix.h"
#include "support/tempdir.h"
#include "ui/main/mainwindow.h"

namespace uitest {

struct Program {
  // `files` go into the game folder before the window loads (paths below it, as makeTree takes
  // them); a shown window is on the screen as the player sees it.
  explicit Program(const testsupport::Tree& files = {}, bool shown = true) {
    testsupport::makeTree(prefix.game, files);
    loaded = program.load();
    if (shown) program.show();
  }
  // The file of an installed car as the game folder holds it; nothing when it is not there.
  std::optional<std::string> installed(const char* code, const char* file = "car.viv") const {
    const std::filesystem::path path = prefix.game / "Data" / "Cars" / code / file;
    if (!std::filesystem::is_regular_file(path)) return std::nullopt;
    return testsupport::readFile(path);
  }

  GamePrefix prefix;
  ui::MainWindow program;
  bool loaded = false;
};

// For a test object whose every test runs on the program, loaded and not shown: its init starts
// one (false when the window did not load), its cleanup ends it.
class ProgramForEachTest {
 protected:
  bool startProgram() {
    prefix.emplace();
    game = &*prefix;
    return restartProgram();
  }
  // The program started again on the same prefix, as the player's next start.
  bool restartProgram() {
    window = std::make_unique<ui::MainWindow>();
    program = window.get();
    return program->load();
  }
  void endProgram() {
    window.reset();
    prefix.reset();
  }

  // The running test's prefix and main window.
  GamePrefix* game = nullptr;
  QPointer<ui::MainWindow> program;

 private:
  std::optional<GamePrefix> prefix;
  std::unique_ptr<ui::MainWindow> window;
};

}  // namespace uitest
