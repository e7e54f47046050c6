/*
 * Turns an install::Failure into the words the player reads. installProblem gives a short cause,
 * and packageFailure builds the whole message for a package from disk. For kinds packageFailure
 * has no sentence of its own for, it falls back to the download error followed by that short
 * cause.
 */
#include "ui/common/installfailure.h"

#include "ui/common/messages.h"

namespace ui {

QString installProblem(const install::Failure& failure) {
  using Kind = install::Failure::Kind;
  if (failure.kind == Kind::NoCar) return messages::text(messages::kPackageHoldsNoCar);
  if (failure.kind == Kind::TimedOut) return messages::text(messages::kUnpackingTimedOut);
  // Any other kind shows the failure's own detail, as given.
  return QString::fromStdString(failure.detail);
}

QString packageFailure(const install::Failure& failure, const QString& package) {
  using Kind = install::Failure::Kind;
  if (failure.kind == Kind::Unreadable) return messages::text(messages::kPackageUnreadable).arg(package);
  if (failure.kind == Kind::NotSaved) {
    return messages::text(messages::kPackageNotSaved).arg(package, QString::fromStdString(failure.detail));
  }
  if (failure.kind == Kind::NoCar) return messages::text(messages::kPackageWithoutCar).arg(package);
  return messages::text(messages::kDownloadError) + installProblem(failure);
}

}  // namespace ui
