#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#endif

#include "app/commands.h"
#include "core/language.h"
#include "install/package.h"
#include "platform/environment.h"
#include "platform/wineprefix.h"
#include "ui/common/language.h"
#include "ui/common/look.h"
#include "ui/main/mainwindow.h"
#include "ui/common/timing.h"

namespace {

#ifdef _WIN32
// A windows program has no console of its own: what it prints from a command prompt goes to the
// prompt's, unless its output is already sent somewhere.
void useParentConsole() {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (output && output != INVALID_HANDLE_VALUE && GetFileType(output) != FILE_TYPE_UNKNOWN) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  std::freopen("CONOUT$", "w", stdout);
  std::freopen("CONOUT$", "w", stderr);
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
#ifdef _WIN32
  if (argc > 1) useParentConsole();
#endif
  QCoreApplication::setApplicationName("Pitwright");
  QCoreApplication::setApplicationVersion(QString::fromStdString(platform::versionText()));

  // The installation folders let go on the way are removed before the program ends.
  struct RemovalsAwaited {
    ~RemovalsAwaited() { install::awaitRemovals(std::chrono::seconds(15)); }
  } removals;

  // A command runs without a display: it never makes a QApplication.
  if (app::isCommand(argc, argv)) return app::runCommand(argc, argv);

  // The options are read before QApplication exists: --help, --version and a bad option must
  // answer without a display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  QCommandLineParser options;
  options.setApplicationDescription(
      "Manages the add-on cars of Need for Speed: High Stakes.\n\n"
      "Commands, for scripts and launchers (\"pitwright COMMAND --help\" tells more):\n"
      "  list      [--prefix DIR]                   the installed cars: code name, a tab, full name\n"
      "  add       FILE --code CODE [--name NAME] [--vidwall FILE] [--prefix DIR]\n"
      "                                             installs a car file or a car package\n"
      "  remove    CODE... [--delete] [--prefix DIR] moves the cars to the trash\n"
      "  groups    [--prefix DIR]                   the car groups: \"*\" for the active one, a tab, name\n"
      "  use-group NAME [--prefix DIR]              makes the group NAME the active one\n"
      "Exit status: 0 done, 1 refused (the cause on standard error), 2 a usage error.\n"
      "A FILE named like a command opens with a path: pitwright ./list");
  // Not addHelpOption(): its --help-all lists Qt's own options, which this parser does not take.
  const QCommandLineOption help({"h", "help"}, "Displays this help.");
  options.addOption(help);
  const QCommandLineOption showVersion = options.addVersionOption();
  const QCommandLineOption prefix("prefix", "The Wine prefix the game is installed in (POSIX only).", "DIR");
  options.addOption(prefix);
  options.addPositionalArgument("FILE", "A car file (.viv) or car package (.zip) to install.", "[FILE]");
  const bool parsed = options.parse(arguments);
  if (!parsed || options.positionalArguments().size() > 1) {
    const QString error = parsed ? "Give at most one FILE." : options.errorText();
    std::fprintf(stderr, "pitwright: %s\nRun \"pitwright --help\" to see the options.\n", qPrintable(error));
    return 2;
  }
  // Printed, never shown in a message box as Qt does on Windows: scripts and prompts read them.
  if (options.isSet(help)) {
    const QCoreApplication named(argc, argv);  // the usage line names the program as it was started
    std::fputs(qPrintable(options.helpText()), stdout);
    return 0;
  }
  if (options.isSet(showVersion)) {
    std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                qPrintable(QCoreApplication::applicationVersion()));
    return 0;
  }

#ifndef _WIN32
  // The window's steady work is the moving sign: a small repaint 64 times a second. Through X
  // shared memory each repaint waits for the server's answer before the next; sent in the
  // request itself it does not, which takes a third off the idle cost. Only our own connection
  // is told: programs started from here get the environment as it was.
  const bool chosen = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
  if (!chosen) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  if (!chosen) qunsetenv("QT_XCB_NO_MITSHM");
#else
  QApplication app(argc, argv);
#endif
  // Held absolute: Wine takes no other, and the folder we were started in means nothing later.
  if (options.isSet(prefix)) platform::setWinePrefix(std::filesystem::absolute(options.value(prefix).toStdString()));

  ui::applyLook(app);
  // The windows speak the player's language; the command line and its messages stay English.
  ui::useLanguage(core::chosenLanguage());
  ui::MainWindow window;
  if (!window.load()) return 0;
  ui::reportWhenShown(window);
  window.show();
  if (!options.positionalArguments().isEmpty()) {
    // A file manager may hand over a file: address rather than a path.
    const QString given = options.positionalArguments().first();
    const QUrl address(given);
    const QString file = address.isLocalFile() ? address.toLocalFile() : given;
    QTimer::singleShot(0, &window, [&window, file] { window.openCarFile(file); });
  }
  return app.exec();
}
