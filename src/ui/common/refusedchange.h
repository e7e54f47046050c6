#pragma once
// A change to the game folder that the system would not allow (a game under Program Files, a
// read-only folder): what the player is told, and where it may help, the offer to start the
// program again as administrator.
#include <string>

#include <QString>

class QWidget;

namespace ui {

struct RefusalReport {
  QString text;
  bool offersAdministrator = false;  // the text asks whether to start again as administrator
};

// What the player is told of `failed` (the change's own message) when it failed because the
// system would not let the program change `refused` (a path text; empty text when that was not
// why). `mayElevate`: whether starting again as administrator could give the right.
RefusalReport refusalReport(const QString& failed, const std::string& refused, bool mayElevate);

// Tells the player of a failed change through the error window, as refusalReport words it; where
// it offers to start again as administrator, asks instead, and ends this run once the new one
// has started.
void reportFailedChange(QWidget* owner, const QString& failed, const std::string& refused);

}  // namespace ui
