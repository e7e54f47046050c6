// pitwright-site: builds and checks the car sites the program downloads cars from.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <ctime>
#include <iostream>

#include "build.h"
#include "check.h"

namespace {

// Reads the command line and hands it to site::build or site::check, turning their results into
// the exit status. The first argument picks the command. build gathers two folders and --base-url
// into a BuildRequest, fixes the time zone, then builds. check takes exactly one argument and
// exits Done on true, Failed otherwise. Any malformed command goes through usage, which exits
// BadCommand.
constexpr const char* kUsage =
    "Usage: pitwright-site build CARS_FOLDER OUT_FOLDER --base-url URL\n"
    "       pitwright-site check URL_OR_FILE\n"
    "\n"
    "build  Lays out a car site in OUT_FOLDER from CARS_FOLDER, which holds one folder per car with\n"
    "       car.viv, id.txt (the full name on its first line) and, if there is one, shot.gif,\n"
    "       shot.png or shot.jpg. URL is the address OUT_FOLDER is served at. A name written\n"
    "       as UTF-8 is put into the ANSI code page (on Linux, that of the Wine prefix in\n"
    "       WINEPREFIX or ~/.wine; 1252 without one).\n"
    "check  Reports what Pitwright would do with a site index file, or with the car site at URL\n"
    "       (its screenshots and packages fetched too). Exit status 0 when it would list every\n"
    "       car and install it, 1 otherwise.\n";

// A null problem means help was asked for, so the text goes to stdout and the status is Done;
// otherwise stderr and BadCommand.
int usage(const char* problem) {
  if (problem) std::cerr << "pitwright-site: " << problem << "\n";
  (problem ? std::cerr : std::cout) << kUsage;
  return problem ? site::BadCommand : site::Done;
}

int build(const QStringList& arguments) {
  site::BuildRequest request;
  QStringList folders;
  // Options and folders may come in any order, and a repeated --base-url keeps the last one; "a
  // --base-url U b" gives cars a and out b.
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == "--base-url") {
      if (i + 1 >= arguments.size()) return usage("an address must follow --base-url");
      request.baseUrl = arguments[++i].toStdString();
    } else if (argument.startsWith("--")) {
      return usage("unknown option");
    } else {
      folders << argument;
    }
  }
  // An empty address given after --base-url counts as missing.
  if (folders.size() != 2 || request.baseUrl.empty()) return usage("build takes CARS_FOLDER, OUT_FOLDER and --base-url");
  request.cars = folders[0].toStdString();
  request.out = folders[1].toStdString();
  // Zip entries carry local time: one zone for every run keeps the packages byte-identical.
  qputenv("TZ", "UTC0");
  // tzset makes the C library reread TZ now, so later local-time conversions during the build use
  // UTC.
  tzset();
  return site::build(request, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  // mid(1) drops the program's own name.
  QStringList arguments = app.arguments().mid(1);
  if (arguments.isEmpty()) return usage("no command given");
  const QString command = arguments.takeFirst();
  if (command == "--help" || command == "-h") return usage(nullptr);
  if (command == "build") return build(arguments);
  if (command == "check") {
    if (arguments.size() != 1) return usage("check takes one URL or file");
    return site::check(arguments[0].toStdString(), std::cout) ? site::Done : site::Failed;
  }
  return usage("unknown command");
}
