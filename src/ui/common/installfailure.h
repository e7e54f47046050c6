#pragma once
// What the player reads when a car package could not be installed.
#include <QString>

#include "install/installation.h"

namespace ui {

// Why, in a few words, to follow "Error while downloading  -- ".
QString installProblem(const install::Failure& failure);
// The whole message for a package from the player's disk, `package` naming it as shown.
QString packageFailure(const install::Failure& failure, const QString& package);

}  // namespace ui
