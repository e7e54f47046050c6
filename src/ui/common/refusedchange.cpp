/*
 * Words a failed change to the game folder for the player. refusalReport adds a line naming the
 * refused place, picked by whether elevation could help and by platform. reportFailedChange shows
 * that as an error, or asks, then restarts as administrator and ends this run.
 */
#include "ui/common/refusedchange.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

#include "platform/environment.h"
#include "platform/process.h"
#include "ui/common/controls.h"
#include "ui/common/errorwindow.h"
#include "ui/common/messages.h"
#include "ui/common/paths.h"

namespace ui {

RefusalReport refusalReport(const QString& failed, const std::string& refused, bool mayElevate) {
  // Empty refused text means the refusal was not the cause: the change's own message stands alone,
  // with no offer.
  if (refused.empty()) return {failed, false};
  const QString place = shownPath(refused);
  if (mayElevate) return {failed + "\n" + messages::text(messages::kChangeNeedsAdministrator).arg(place), true};
#ifdef _WIN32
  return {failed + "\n" + messages::text(messages::kChangeRefusedWindows).arg(place), false};
#else
  return {failed + "\n" + messages::text(messages::kChangeRefused).arg(place), false};
#endif
}

void reportFailedChange(QWidget* owner, const QString& failed, const std::string& refused) {
  const RefusalReport report = refusalReport(failed, refused, platform::mayRunAsAdministrator());
  if (!report.offersAdministrator) {
    showError(report.text);
    return;
  }
  if (!askYesNo(owner, report.text)) return;
  std::vector<std::string> arguments;
  // mid(1) drops the program's own path, passing on only this run's arguments.
  for (const QString& argument : QCoreApplication::arguments().mid(1)) arguments.push_back(argument.toStdString());
  // The run that may change the game takes over; two would each hold a car list of their own.
  if (platform::restartAsAdministrator(arguments)) QCoreApplication::exit(0);
}

}  // namespace ui
