/*
 * Runs the command words (list, add, remove, groups, use-group) without a window or any question.
 * runCommand builds a parser with the options of the one command named, checks how many arguments
 * it got, applies --prefix, finds the game folder and hands it to a single handler. Each handler
 * returns kDone, or calls refuse(), which prints the cause on standard error and returns kRefused;
 * argument faults return kUsage. The handlers that change the game refuse while it runs, and
 * addCar waits for a package to unpack in a local event loop before it adds the car.
 */
#include "app/commands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/cars.h"
#include "core/groups.h"
#include "core/groupswitch.h"
#include "install/installation.h"
#include "platform/environment.h"
#include "platform/filesystem.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/wineprefix.h"
#include "ui/cars/addcardialog.h"
#include "ui/common/installfailure.h"
#include "ui/common/messages.h"
#include "ui/common/paths.h"
#include "ui/setup/prefixchooser.h"
#include "ui/cars/trash.h"

namespace app {

namespace {

namespace messages = ui::messages;

// Exit statuses, the same three that commands.h and the program's help text promise.
constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kUsage = 2;

// isCommand matches argv[1] against these exactly. runCommand's last branch takes "use-group", the
// one word it does not test by name.
const QStringList kCommands{"list", "add", "remove", "groups", "use-group"};

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Written in the terminal's encoding.
void print(std::FILE* stream, const QString& text) {
  // The newline is added before conversion, so each call prints one whole line.
  const QByteArray bytes = (text + "\n").toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

int refuse(const QString& cause) {
  print(stderr, "pitwright: " + cause);
  return kRefused;
}

int usageError(const QString& command, const QString& error) {
  print(stderr, "pitwright " + command + ": " + error + "\nRun \"pitwright " + command + " --help\" to see its options.");
  return kUsage;
}

// The game folder of the prefix found as the window finds it, ending in a backslash; empty after
// telling why there is none.
std::string findGameFolder() {
  std::vector<platform::FoundPrefix> found;
  // When no prefix is settled, an empty list means no game was found. More than one means the
  // choice is ambiguous, and each candidate's path is listed on its own indented line.
  if (!ui::settlePrefixUnasked(found)) {
    if (found.empty()) {
      refuse(ui::notInstalledMessage());
    } else {
      QString text = messages::kSeveralPrefixes;
      for (const auto& one : found) text += "\n  " + QString::fromStdU16String(one.prefix.u16string());
      refuse(text);
    }
    return {};
  }
  std::string gameDir = platform::gameInstallPath();
  if (gameDir.empty()) {
    refuse(ui::notInstalledMessage());
    return {};
  }
  // The trailing backslash lets callers append file names directly, as gameRuns does with
  // "nfshs.exe".
  if (gameDir.back() != '\\') gameDir += '\\';
  return gameDir;
}

bool gameRuns(const std::string& gameDir) { return platform::gameRunsElsewhere(gameDir + "nfshs.exe"); }

int listCars(const std::string& gameDir) {
  for (const auto& code : core::installedCars(gameDir)) print(stdout, qs(code) + "\t" + qs(core::carFullName(gameDir, code)));
  return kDone;
}

int listGroups(const std::string& gameDir) {
  core::createGroups(gameDir);
  const auto groups = core::readGroups(gameDir);
  if (!groups) return refuse(messages::kGroupListFailed);
  for (std::size_t i = 0; i < groups->records.size(); ++i) {
    // Only the record whose index equals activePosition gets "*". If that position is out of
    // range, no line is marked.
    const bool active = static_cast<long long>(i) == groups->activePosition;
    print(stdout, QString(active ? "*" : "") + "\t" + qs(groups->records[i].displayName));
  }
  return kDone;
}

int useGroup(const std::string& gameDir, const QString& name) {
  if (gameRuns(gameDir)) return refuse(messages::kQuitGameFirst);
  core::createGroups(gameDir);
  const auto groups = core::readGroups(gameDir);
  if (!groups) return refuse(messages::kGroupListFailed);
  long long chosen = -1;
  // The loop does not stop at a match, so if two groups share a display name the later one is
  // chosen.
  for (std::size_t i = 0; i < groups->records.size(); ++i) {
    if (qs(groups->records[i].displayName) == name) chosen = static_cast<long long>(i);
  }
  if (chosen < 0) return refuse(QString(messages::kSetGroupFailed) + "\n" + QString(messages::kNoSuchGroup).arg(name));
  const long long active = groups->activePosition;
  const auto count = static_cast<long long>(groups->records.size());
  // This guard keeps folder(active) from indexing past the records.
  if (active < 0 || active >= count) return refuse(messages::kSetGroupFailed);
  if (chosen == active) return kDone;
  const auto folder = [&](long long i) { return groups->records[static_cast<std::size_t>(i)].folderName; };
  // The window asks here; a script cannot answer, so the game is not left unable to start.
  if (core::groupLacksTraffic(gameDir, folder(chosen))) {
    return refuse(QString(messages::kSetGroupFailed) + "\n" + messages::kNoTrafficFolderRefused);
  }
  // The position is passed counted from one: the third record, index 2, goes as 3.
  if (!core::switchGroup(gameDir, folder(active), folder(chosen), chosen + 1)) return refuse(messages::kSetGroupFailed);
  return kDone;
}

int removeCars(const std::string& gameDir, const QStringList& codes, bool deleteRefused) {
  if (gameRuns(gameDir)) return refuse(messages::kQuitGameFirst);
  const std::vector<std::string> installed = core::installedCars(gameDir);
  // Every code is checked before anything moves, so one unknown code leaves all the cars in place.
  for (const QString& code : codes) {
    const std::string name = code.toStdString();
    if (std::find(installed.begin(), installed.end(), name) == installed.end()) {
      return refuse(QString(messages::kRemoveCarFailed) + "\n" + QString(messages::kNoSuchCar).arg(code));
    }
  }
  // Cars move in the order given. A failure stops at that car, and the cars before it stay in the
  // trash.
  for (const QString& code : codes) {
    const std::string name = code.toStdString();
    switch (ui::moveCarToTrash(gameDir, name)) {
      case ui::Trashed::Moved: break;
      case ui::Trashed::Partly:
        return refuse(QString(messages::kRemoveCarFailed) + "\n" + QString(messages::kTrashedPartly).arg(code));
      case ui::Trashed::Missing: return refuse(messages::kRemoveCarFailed);
      case ui::Trashed::Refused:
        // Only with --delete is a car the trash refuses removed for good. Without it, the command
        // stops here.
        if (!deleteRefused) return refuse(QString(messages::kTrashRefusedGiveDelete).arg(code));
        if (!core::removeCar(gameDir, name)) return refuse(messages::kRemoveCarFailed);
        break;
    }
  }
  return kDone;
}

// Unpacks the car package `package` (a path text) as a drop does, into `job`: the message that
// says why not, or nothing.
std::optional<QString> unpack(install::Installation& job, const QString& shown, const std::string& package) {
  // A failure to begin or copy is reported with the package's shown path before any unpacking
  // starts.
  if (!job.begin() || !job.copyFrom(package)) return ui::packageFailure(job.failure(), shown);
  // Blocks until the job emits finished, whose flag says whether unpacking succeeded.
  QEventLoop loop;
  bool ok = false;
  QObject::connect(&job, &install::Installation::finished, &loop, [&](bool done) {
    ok = done;
    loop.quit();
  });
  job.unpack();
  loop.exec();
  if (!ok) return ui::packageFailure(job.failure(), shown);
  return std::nullopt;
}

std::string pathTextOfFile(const QString& file) {
  // Relative names resolve against the current folder before conversion to the platform's path
  // text.
  return platform::fs::pathText(std::filesystem::path(QFileInfo(file).absoluteFilePath().toStdU16String()));
}

int addCar(const std::string& gameDir, const QString& file, const QString& code, const QString& name,
           bool nameGiven, const QString& vidwall) {
  const QFileInfo info(file);
  const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
  const QString type = info.suffix().toLower();
  // The checks on the file come before those on the game. The suffix is lowered first, so
  // "CAR.ZIP" passes as "zip".
  if (info.isDir()) return refuse(QString(messages::kDroppedFolder).arg(shown));
  if (!info.exists()) return refuse(QString(messages::kCarFileMissing).arg(shown));
  if (type != "viv" && type != "zip") return refuse(QString(messages::kNotACarFile).arg(shown));
  if (gameRuns(gameDir)) return refuse(messages::kQuitGameFirst);
  if (core::carLimitReached(static_cast<int>(core::installedCars(gameDir).size()))) return refuse(messages::kMaxCars);

  // With no --vidwall, the picture path stays empty rather than resolving to the current folder.
  core::CarToAdd car{name.toStdString(), code.toStdString(), pathTextOfFile(file),
                     vidwall.isEmpty() ? std::string() : pathTextOfFile(vidwall)};
  // Its folder, holding the car file, goes once the car is added or refused.
  install::Installation job;
  if (type == "zip") {
    // For a package, vivFile first holds the package path for copying, then the unpacked car file
    // replaces it.
    if (const auto failed = unpack(job, shown, car.vivFile)) return refuse(*failed);
    car.vivFile = job.carFile();
    // The package's own full name, or else its file name.
    if (!nameGiven) car.fullName = job.carName(info.completeBaseName().toStdString());
  }
  car.setAside = ui::setAsidePicture(car.vidwallFile);
  const core::AddCarResult added = core::addCar(gameDir, car);
  // AddCarDialog::cause turns the failed result into the same explanation the window gives.
  if (!added) return refuse(QString(messages::kAddCarFailed) + "\n" + ui::AddCarDialog::cause(added, code));
  return kDone;
}

}  // namespace

bool isCommand(int argc, char* argv[]) { return argc > 1 && kCommands.contains(QString::fromLocal8Bit(argv[1])); }

int runCommand(int argc, char* argv[]) {
  // A QCoreApplication only: commands need no display.
  const QCoreApplication app(argc, argv);
  QStringList arguments = QCoreApplication::arguments();
  // isCommand has already guaranteed that index 1 holds the command word. Removing it leaves the
  // parser with the program name followed by the options.
  const QString command = arguments.at(1);
  arguments.removeAt(1);

  QCommandLineParser options;
  const QCommandLineOption help({"h", "help"}, "Displays this help.");
  const QCommandLineOption prefix("prefix", "The Wine prefix the game is installed in (POSIX only).", "DIR");
  const QCommandLineOption code("code", "The car's four-character code name.", "CODE");
  const QCommandLineOption name("name", "The car's full name; for a package, its id.txt's by default.", "NAME");
  const QCommandLineOption vidwall("vidwall", "The car's video-wall picture (.qfs).", "FILE");
  const QCommandLineOption deleteRefused("delete", "Delete a car the trash cannot take, for good.");
  options.addOption(help);
  options.addOption(prefix);
  if (command == "list") {
    options.setApplicationDescription("Lists the installed cars: one a line, its code name, a tab, its full name.");
  } else if (command == "add") {
    options.setApplicationDescription("Installs a car from a car file (.viv) or a car package (.zip).");
    options.addPositionalArgument("FILE", "The car file or car package.", "FILE");
    options.addOption(code);
    options.addOption(name);
    options.addOption(vidwall);
  } else if (command == "remove") {
    options.setApplicationDescription("Moves the cars to the trash.");
    options.addPositionalArgument("CODE", "The code names of the cars.", "CODE...");
    options.addOption(deleteRefused);
  } else if (command == "groups") {
    options.setApplicationDescription("Lists the car groups: one a line, \"*\" for the active one, a tab, its name.");
  } else {
    options.setApplicationDescription("Makes the group NAME the active one.");
    options.addPositionalArgument("NAME", "The group's name.", "NAME");
  }
  if (!options.parse(arguments)) return usageError(command, options.errorText());
  if (options.isSet(help)) {
    // The usage line names the command.
    print(stdout, options.helpText().replace(QCoreApplication::arguments().first() + " [options]",
                                             QCoreApplication::arguments().first() + " " + command + " [options]"));
    return kDone;
  }
  const QStringList positional = options.positionalArguments();
  // remove needs at least one argument, add and use-group exactly one, list and groups none. For
  // example, "list x" has 1 > 0 and gets "Too many arguments.", while "remove" alone gets "Missing
  // arguments.".
  const qsizetype wanted = command == "add" || command == "use-group" ? 1 : 0;
  if (command == "remove" ? positional.isEmpty() : positional.size() != wanted) {
    return usageError(command, positional.size() > wanted && command != "remove" ? "Too many arguments." : "Missing arguments.");
  }
  if (command == "add" && !options.isSet(code)) return usageError(command, "Give the car's code name with --code.");

  // The prefix is made absolute before it is set, so it does not depend on the folder the command
  // was started in.
  if (options.isSet(prefix)) platform::setWinePrefix(std::filesystem::absolute(options.value(prefix).toStdString()));
  const std::string gameDir = findGameFolder();
  // findGameFolder has already printed why there is no folder.
  if (gameDir.empty()) return kRefused;
  if (command == "list") return listCars(gameDir);
  if (command == "groups") return listGroups(gameDir);
  if (command == "use-group") return useGroup(gameDir, positional.first());
  if (command == "remove") return removeCars(gameDir, positional, options.isSet(deleteRefused));
  // isSet(name) separates a given --name, even an empty one, from none. Only when none is given
  // can a package's own name replace it.
  return addCar(gameDir, positional.first(), options.value(code), options.value(name), options.isSet(name),
                options.value(vidwall));
}

}  // namespace app
